#include "game/breath/BreathBase.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/breath/BreathFamily.h"
#include "game/bullet/Bullet.h"
#include "game/manager/AudioManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/monster/Monster.h"
#include "game/ui/breath/BreathPanel.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathBase);

void BreathBase::VisitFields(engine::FieldVisitor& v) {
    v.Field("breathName", breathName);
    v.Field("timer", timer);
    v.Field("speed", speed);
    v.Field("radius", radius);
    v.Field("dmg", dmg);
    v.Field("needTarget", needTarget);
    v.Field("width", width);
    v.Field("length", length);
    v.Field("workTime", workTime);
    v.Field("ringWidth", ringWidth);
    v.Field("targetCount", targetCount);
    v.Field("upgradeDataSO", upgradeDataSO);
}

void BreathBase::Awake() {
    TakeClassKey();
    // A clone of a live breath carries its original's designer numbers, not its scaled ones.
    if (!designerNumbersKept_) {
        designerNumbers_ = {speed, radius, width, length, ringWidth, dmg, workTime, targetCount};
        designerNumbersKept_ = true;
    }
    Refresh();
}

void BreathBase::TakeClassKey() {
    // A keyed class answers to its own key whatever the scene says (the content check refuses a
    // scene that says otherwise), and finds its record by it when the scene names none.
    const std::string_view key = RecordKey();
    if (key.empty()) return;
    breathName = key;
    if (upgradeDataSO) return;
    if (engine::ContentStore* store = engine::ContentStore::Current())
        upgradeDataSO = store->Load<UpgradeDataSO>(std::string(UpgradeDataSO::kFolder) + "/" + breathName);
}

void BreathBase::Refresh() {
    const UpgradeManager* um = UpgradeManager::instance.Get();
    level = um ? um->GetUpgradeLevel(breathName) : 0;
    InitData();
}

void BreathBase::InitData() {
    const Numbers& n = designerNumbers_;
    speed = n.speed;
    radius = n.radius;
    width = n.width;
    length = n.length;
    ringWidth = n.ringWidth;
    dmg = n.dmg;
    workTime = n.workTime;
    targetCount = n.targetCount;
    if (upgradeDataSO && !family_) family_ = FamilyOf(upgradeDataSO->thisBreathType);
    if (level >= 1 && !preview_) ShowHudCell();
}

BreathBase::Numbers BreathBase::NumbersAt(int32_t atLevel) const {
    std::unique_ptr<engine::Component> copy = CloneComponent();
    auto* b = static_cast<BreathBase*>(copy.get());
    b->preview_ = true;
    b->breathContainer = nullptr;
    b->level = atLevel;
    b->InitData();
    return b->CurrentNumbers();
}

void BreathBase::ShowHudCell() {
    // The first time the breath has a level it gets its cell in the HUD's breath row; every later
    // refresh shows the cell again with the new level.
    if (!breathContainer) {
        BreathPanel* panel = BreathPanel::instance.Get();
        BreathContainer* cell = panel ? panel->NewBreathContainer() : nullptr;
        if (!cell) return;
        breathContainer = cell;
        cell->SetBreathBase(this);
    }
    if (BreathContainer* cell = breathContainer.Get()) cell->ShowContainer();
}

namespace {
// A breath without a record has no type: only the all-breath modifiers apply to it.
constexpr auto kNoType = static_cast<BreathType>(-1);
} // namespace

void BreathBase::FixData() {
    const TempDataManager* tm = TempDataManager::instance.Get();
    if (!tm) return;
    const BreathType type = upgradeDataSO ? upgradeDataSO->thisBreathType : kNoType;
    dmg = ScaledDamage(dmg, tm->allBreathAdditionalDmg + tm->BreathDmgBonus(type));
    const float all = tm->allBreathAdditionalSpeed > 0 ? tm->allBreathAdditionalSpeed : 0;
    speed *= 1 + tm->BreathSpeedBonus(type) + all;
    if (const float r = tm->BreathRangeBonus(type); r > 0) {
        radius *= 1 + r;
        width *= 1 + r;
        length *= 1 + r;
    }
    if (tm->circleShapeAdditionalRange > 0) radius *= 1 + tm->circleShapeAdditionalRange;
}

int32_t BreathBase::ScaledDamage(int32_t dmg, float f) {
    const float scaled = (1 + f) * static_cast<float>(dmg);
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(scaled)));
}

float BreathBase::TimerStep(float dt, float speed, bool demonMarks, float additionalAttackSpeed) {
    const float s = demonMarks ? speed * 5 : speed;
    return dt * s * (1 + additionalAttackSpeed);
}

void BreathBase::FixedUpdate() {
    if (level <= 0) return;
    const TempDataManager* tm = TempDataManager::instance.Get();
    timer +=
        TimerStep(engine::Time::DeltaTime(), speed, tm && tm->demonMarks, tm ? tm->additionalAttackSpeed : 0);
    if (timer < 1) return;
    if (needTarget) {
        const MonsterManager* mm = MonsterManager::instance.Get();
        targetMonster = mm ? mm->GetCloestMonsterInRange(Position(), radius) : nullptr;
        // The timer stays full and the search repeats every step until a monster comes within range.
        if (!targetMonster) {
            timer = 1;
            return;
        }
    }
    fastCooldown_ = false;
    if (statSource_ == RunStats::kUnknown)
        if (RunStats* stats = RunStats::Current()) statSource_ = stats->SourceFor(breathName, upgradeDataSO);
    RunStats::SourceScope scope(statSource_);
    Work();
    // Leftover progress beyond 1 is dropped; a fast cooldown needs only a fifth of the cycle.
    timer = fastCooldown_ ? 0.8f : 0;
}

void BreathBase::Work() {
    TempDataManager* tm = TempDataManager::instance.Get();
    if (!tm) return;
    if (tm->fastCDChance > 0 && engine::Random::Value() < tm->fastCDChance) fastCooldown_ = true;
    tm->UseBreath();
}

Prefab& BreathBase::BulletPrefab() const {
    static Prefab none{""};
    return none;
}

Bullet* BreathBase::Fire(const Shot& shot, uint8_t copy) {
    engine::Vector3 d = shot.dir;
    if (shot.aim == Shot::Aim::Up) d = engine::Vector3(0, 1, 0);
    if (shot.aim == Shot::Aim::Target) {
        // Aimed: without the monster the search found, there is nothing to fire at.
        if (!TargetExists()) return nullptr;
        d = DirectionToTarget();
    }
    BreathBase::Work();
    Bullet* b = BulletPrefab().Clone<Bullet>();
    if (!b) return nullptr;
    engine::GameObject* go = b->gameObject();
    go->SetPosition(Position() + d * shot.ahead);
    if (shot.turn == Shot::Turn::Upright) go->SetRotation(0);
    if (shot.turn == Shot::Turn::AlongAim && d != engine::Vector3::Zero())
        go->SetRotation(engine::RotationFromUp(d));
    if (copy & Copy::Dmg) b->dmg = dmg;
    if (copy & Copy::Radius) b->radius = radius;
    if (copy & Copy::Width) b->width = width;
    if (copy & Copy::Length) b->length = length;
    if (copy & Copy::WorkTime) b->workTime = workTime;
    if (copy & Copy::RingWidth) b->ringWidth = ringWidth;
    if (copy & Copy::TargetCount) b->targetCount = targetCount;
    if (family_ && !family_->fireSound.empty()) AudioManager::PlayRandomClip(family_->fireSound);
    return b;
}

engine::Vector3 BreathBase::Position() const {
    return gameObject()->Position();
}

bool BreathBase::TargetExists() const {
    return targetMonster.Get() != nullptr;
}

engine::Vector3 BreathBase::DirectionToTarget() const {
    const Monster* m = targetMonster.Get();
    if (!m) return engine::Vector3::Zero();
    const engine::Vector3 d = m->gameObject()->Position() - Position();
    return d.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : d.Normalized();
}

} // namespace game
