#include "game/bullet/Bullet.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/life/CharacterLife.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace game {

GAME_REGISTER_COMPONENT(Bullet);

void Bullet::VisitFields(engine::FieldVisitor& v) {
    v.Field("radius", radius);
    v.Field("dmg", dmg);
    v.Field("workTime", workTime);
    v.Field("bulletCount", bulletCount);
    v.Field("width", width);
    v.Field("length", length);
    v.Field("lastTime", lastTime);
    v.Field("ringWidth", ringWidth);
    v.Field("targetCount", targetCount);
    v.Field("dotsAngleMin", dotsAngleMin);
    v.Field("dotsAngleMax", dotsAngleMax);
    v.Field("intervalTime", intervalTime);
    v.Field("thisBreathType", thisBreathType);
    v.Field("childBulletPrefab", childBulletPrefab);
    v.Field("rotateSpeed", rotateSpeed);
    v.Field("dealBurn", hitEffects.burn);
    v.Field("dealBleed", hitEffects.bleed);
    v.Field("dealPollen", hitEffects.pollen);
    v.Field("knockBack", hitEffects.knockBack);
    v.Field("bleedDmgBonus", hitEffects.bleedDmgBonus);
}

void Bullet::Awake() {
    if (RunStats::InScope()) statSource = RunStats::CurrentSource();
}

void Bullet::Start() {
    engine::GameObject* go = gameObject();
    // The delay is read here, so a subclass that wants its own lifetime sets lastTime before
    // calling this.
    engine::World::Current().Destroy(go, lastTime);
    // Reused from bullet to bullet: nothing below starts another bullet.
    static std::vector<engine::SpriteRenderer*> sprites;
    sprites.clear();
    go->GetComponentsInChildren(sprites);
    for (engine::SpriteRenderer* sr : sprites) {
        sr->color = engine::Color(1, 1, 1, 0.35f);
        sr->sortingOrder = 55;
    }
    FixData();
}

void Bullet::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* go = gameObject();
    // Ride the road with the player so the bullet keeps its place relative to them.
    if (const Player* player = Player::instance.Get())
        go->SetPosition(go->Position() + engine::Vector3(0, dt * player->scrollSpeed, 0));
    if (rotateSpeed != 0) go->SetRotation(go->Rotation() + rotateSpeed);
}

// The three shares add up rather than multiply: 0.1, 0.2 and 0.05 give 0.35. Without a
// TempDataManager the result is 0.
float Bullet::DamageBonusFraction() const {
    const TempDataManager* tm = TempDataManager::instance.Get();
    if (!tm) return 0;
    return tm->BulletDmgBonus(thisBreathType) + tm->allBreathAdditionalDmg +
           tm->cirmsonBladeFragmentAdditionalDmg;
}

// Changes dmg in place, so a second call on the same bullet would stack the bonuses again.
void Bullet::FixData() {
    const TempDataManager* tm = TempDataManager::instance.Get();
    if (!tm) return;
    float c = DamageBonusFraction();
    // Life is checked at this moment only: a player who falls below half later does not strengthen
    // this bullet. A missing player or CharacterLife counts as no bonus.
    if (tm->belowHalfLifeAdditionalDmg > 0) {
        const Player* player = Player::instance.Get();
        const CharacterLife* life = player ? player->GetComponent<CharacterLife>() : nullptr;
        if (life && life->BelowHalfLife()) c += tm->belowHalfLifeAdditionalDmg;
    }
    if (c > 0) {
        // A fractional bonus is paid out as one more point with that probability.
        const float x = c * static_cast<float>(dmg);
        // With dmg 10 and c 0.25, x is 2.5: dmg becomes 12, then 13 with a chance of one half.
        const float whole = std::floor(x);
        dmg += static_cast<int32_t>(whole);
        if (engine::Random::Value() < x - whole) dmg += 1;
    }
    // Flat points come last, so the fraction above does not enlarge them.
    if (tm->allBreathAdditionalTrueDmgValue > 0) dmg += tm->allBreathAdditionalTrueDmgValue;
}

namespace {
// Query results for the shape ticks. A tick walks its own copy of the list, because a hit may kill
// a monster and take it off the live list; the copies are reused so a steady tick does not allocate.
class ScratchList {
public:
    ScratchList() : list(Take()) {}
    ~ScratchList() { --depth; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<Monster*>& list;

private:
    // Lends the list at the current depth and grows the pool only when nesting goes deeper than
    // before. The unique_ptr keeps each list at a fixed address, so a reference held further out
    // survives push_back.
    static std::vector<Monster*>& Take() {
        static std::vector<std::unique_ptr<std::vector<Monster*>>> pool;
        if (depth == pool.size()) pool.push_back(std::make_unique<std::vector<Monster*>>());
        std::vector<Monster*>& l = *pool[depth++];
        l.clear();
        return l;
    }
    // Lists in use now. Borrowers must finish in reverse order, or Take would hand out a list
    // still being read.
    static inline size_t depth = 0;
};
} // namespace

void Bullet::HitAll(const std::vector<Monster*>& monsters) const {
    const bool effects = hitEffects.Any();
    for (Monster* m : monsters) {
        if (!m || !m->IsAlive()) continue;
        if (effects)
            HitWithEffects(*m);
        else
            m->Hitted(dmg, statSource);
    }
}

void HitEffects::ApplyTo(Bullet* bullet) const {
    if (bullet) bullet->hitEffects = *this;
}

void Bullet::HitWithEffects(Monster& m) const {
    const HitEffects& e = hitEffects;
    CharacterLife* life = m.characterLife.Get();
    int32_t hit = dmg;
    // The bleeding the monster carried before this hit, so a hit never feeds on its own stacks.
    if (e.bleedDmgBonus > 0 && life && life->bleedCount > 0) {
        const int32_t stacks = std::min(life->bleedCount, HitEffects::kBleedStacksCounted);
        hit += static_cast<int32_t>(
            std::floor(static_cast<float>(dmg) * e.bleedDmgBonus * static_cast<float>(stacks)));
    }
    m.Hitted(hit, statSource);
    if (!life || life->IsDead()) return;
    if (e.burn > 0) life->Burn(e.burn);
    if (e.bleed > 0) life->Bleed(e.bleed);
    if (e.pollen > 0) life->Pollen(e.pollen);
    if (e.knockBack > 0) {
        const Player* player = Player::instance.Get();
        const engine::Vector3 away = m.gameObject()->Position() -
                                     (player ? player->gameObject()->Position() : gameObject()->Position());
        // The later push of the same hit wins, so the shove replaces the short one Hitted gave.
        if (away.Magnitude() > 0.00001f) m.Pushed(away.Normalized(), 0.2f, e.knockBack);
    }
}

void Bullet::CircleAttack() {
    CircleAttack(gameObject()->Position());
}

void Bullet::CircleAttack(engine::Vector3 pos) {
    StartCoroutine(CircleAttackIE(pos));
}

// pos is held by value, so the circle stays put while the bullet drifts. A workTime of 3 gives
// three strikes 0.1 s apart, 0 gives none.
engine::Co Bullet::CircleAttackIE(engine::Vector3 pos) {
    for (int32_t i = 0; i < workTime; ++i) {
        if (MonsterManager* mm = MonsterManager::instance.Get()) {
            // This block ends before co_await, so the list is given back before the coroutine
            // suspends and other ticks can borrow it.
            ScratchList hits;
            mm->GetMonstersInCircle(pos, radius, hits.list);
            HitAll(hits.list);
        }
        co_await engine::WaitRealSeconds(0.1f);
    }
}

void Bullet::RingAttack() {
    RingAttack(gameObject()->Position(), radius, ringWidth);
}

void Bullet::RingAttack(engine::Vector3 pos, float raidusA, float _ringWidth) {
    if (MonsterManager* mm = MonsterManager::instance.Get()) {
        // Into a kept list, as the timed shapes do: a ring in a crowd should not touch the heap.
        ScratchList hits;
        mm->GetMonstersInRing(pos, raidusA, _ringWidth, hits.list);
        HitAll(hits.list);
    }
}

void Bullet::BoxAttack() {
    StartCoroutine(BoxAttackIE(engine::Vector2(width, length), gameObject()->Rotation()));
}

void Bullet::BoxAttack(engine::Vector3, engine::Vector2 size, float angle) {
    // The box always follows the bullet, wherever the caller thought it was.
    StartCoroutine(BoxAttackIE(size, angle));
}

// size and angle are fixed at the start while the position is read every tick: the box travels
// with the bullet but does not turn with its spin.
engine::Co Bullet::BoxAttackIE(engine::Vector2 size, float angle) {
    for (int32_t i = 0; i < workTime; ++i) {
        if (MonsterManager* mm = MonsterManager::instance.Get()) {
            ScratchList hits;
            mm->GetMonstersInBox(gameObject()->Position(), size, angle, hits.list);
            HitAll(hits.list);
        }
        co_await engine::WaitRealSeconds(0.15f);
    }
    engine::World::Current().Destroy(gameObject(), 0.5f);
}

Bullet* Bullet::SpawnChild(engine::Vector3 pos, engine::Vector3 up) const {
    return SpawnCopy(childBulletPrefab.Get(), pos, up, dmg);
}

Bullet* Bullet::SpawnCopy(const Bullet* tpl, engine::Vector3 pos, engine::Vector3 up, int32_t dmg) const {
    if (!tpl) return nullptr;
    // Without an aim the clone keeps the hidden template's turn in the world, parent's spin included.
    const float rotation =
        up == engine::Vector3::Zero() ? tpl->gameObject()->Rotation() : engine::RotationFromUp(up);
    engine::GameObject* go = engine::World::Current().Instantiate(tpl->gameObject(), pos, rotation);
    Bullet* child = go ? go->GetComponent<Bullet>() : nullptr;
    if (!child) return nullptr;
    child->dmg = dmg;
    child->statSource = statSource;
    // What the breath set on this bullet's hits passes to the children that do its hitting.
    if (hitEffects.Any()) child->hitEffects = hitEffects;
    go->SetActive(true);
    return child;
}

void Bullet::DotsAttack() {
    StartCoroutine(DotsAttackIE());
}

engine::Co Bullet::DotsAttackIE() {
    lastTime = 10;
    if (Bullet* tpl = childBulletPrefab.Get()) tpl->gameObject()->SetActive(false);
    for (int32_t i = 0; i < workTime; ++i) {
        co_await engine::WaitRealSeconds(intervalTime);
        // A draw of 0.5 becomes pi/2 and puts the dot straight above at distance radius. The
        // offset also serves as the up direction, so each dot points outward.
        const float a = engine::Random::Range(dotsAngleMin, dotsAngleMax) * std::numbers::pi_v<float>;
        const engine::Vector3 v = engine::Vector3(std::cos(a), std::sin(a), 0) * radius;
        SpawnChild(gameObject()->Position() + v, v);
    }
    engine::World::Current().Destroy(gameObject(), lastTime);
}

void Bullet::AttackRandomEnemiesPos() {
    MonsterManager* mm = MonsterManager::instance.Get();
    // Reused lists, as the shape ticks use: a steady step of a breath that picks targets allocates
    // nothing.
    ScratchList candidateList, chosenList;
    std::vector<Monster*>& candidates = candidateList.list;
    std::vector<Monster*>& chosen = chosenList.list;
    if (mm) mm->GetMonstersInCircle(gameObject()->Position(), radius, candidates);
    for (int32_t i = 0; i < targetCount; ++i) {
        if (candidates.empty()) continue;
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        chosen.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
    if (Bullet* tpl = childBulletPrefab.Get()) tpl->gameObject()->SetActive(false);
    for (Monster* m : chosen)
        if (m && m->IsAlive()) SpawnChild(m->gameObject()->Position(), engine::Vector3::Zero());
}

void Bullet::ConeAttack() {
    StartCoroutine(ConeAttackIE());
}

engine::Co Bullet::ConeAttackIE() {
    for (int32_t i = 0; i < workTime; ++i) {
        if (MonsterManager* mm = MonsterManager::instance.Get()) {
            ScratchList hits;
            // The centre is read every tick, so the cone moves with the bullet, unlike the circle.
            // The bullet's rotation is not passed on.
            mm->GetMonstersInCone(gameObject()->Position(), radius, hits.list);
            HitAll(hits.list);
        }
        co_await engine::WaitRealSeconds(0.1f);
    }
}

} // namespace game
