/*
 * Runs the battle's monsters from the choice of level to the win. Start loads the level and its
 * templates before it judges whether the run can be won. FixedUpdate then drives the spawn ticks,
 * and a tick settles the boss flags first because the choice of template and count reads them.
 * Track and Forget change the live list and the grid together. The win needs a dead boss and an
 * empty list, in whichever order they come. Queries ask the grid where it can answer and otherwise
 * scan the list.
 */
#include "game/manager/MonsterManager.h"

#include "engine/ContentStore.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/bullet/BossDeadBullet.h"
#include "game/manager/BackgroundManager.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/save/GameFileManager.h"
#include "game/ui/LevelProgressPanel.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace game {

GAME_REGISTER_COMPONENT(MonsterManager);

engine::Ref<MonsterManager> MonsterManager::instance;

void MonsterManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("spawnSpeed", spawnSpeed);
    v.Field("levelDataSO", levelDataSO);
    v.Field("bossWave", bossWave);
    v.Field("bossSpawned", bossSpawned);
    v.Field("waveIndex", waveIndex);
    v.Field("spawnedOver", spawnedOver);
    v.Field("waveLengthMultiplier", waveLengthMultiplier);
    v.Field("bossKilled", bossKilled);
}

void MonsterManager::Awake() {
    instance = this;
}

void MonsterManager::Start() {
    LoadLevel();
    // A run that could never end would leave a headless run waiting for ever and a player walking
    // an endless road: it says why and ends at once.
    if (const std::string why = WhyLevelCannotBeWon(); !why.empty())
        if (GameManager* gm = GameManager::instance.Get()) gm->EndForMissingContent(why);
}

// Reads the level and templates that LoadLevel filled, so it must run after it. The checks go from
// the level to its boss to the burst, and the first one that fails gives the reason. Without a
// content store there is nothing to judge by, and the answer is empty.
std::string MonsterManager::WhyLevelCannotBeWon() const {
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return {};
    if (!levelDataSO) {
        const GameFileManager* files = GameFileManager::Live();
        const std::string chosen = files ? files->currentGameFile.currentLevel : GameFile{}.currentLevel;
        return "there is no level '" + chosen + "' in " + LevelDataSO::kFolder;
    }
    const bool bossThere =
        std::any_of(monsterTemplates.begin(), monsterTemplates.end(), [&](const MonsterTemplate& t) {
            // A listed name is not enough: the reference must still lead to a live template.
            return t.name == levelDataSO->bossMonsterName && t.original.Get();
        });
    if (!bossThere)
        return "the level '" + levelDataSO->name + "' has no demon king: 'Prefab/Monster/" +
               levelDataSO->bossMonsterName + "' is not in the content";
    if (!store->FindFile(BossDeadBullet::kTemplate, {"json"}))
        return std::string("the demon king's death burst '") + BossDeadBullet::kTemplate +
               "' is not in the content";
    return {};
}

void MonsterManager::LoadLevel() {
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    const GameFileManager* files = GameFileManager::Live();
    // Without a save owner (a bare battle scene) the fresh record's level is the chosen one.
    const std::string chosen = files ? files->currentGameFile.currentLevel : GameFile{}.currentLevel;
    // If several records share the chosen name, the last one loaded wins; if none matches,
    // levelDataSO keeps what it held.
    for (auto& level : store->LoadAll<LevelDataSO>(LevelDataSO::kFolder))
        if (level->name == chosen) levelDataSO = level;
    if (BackgroundManager* bg = BackgroundManager::instance.Get()) bg->InitBg();
    if (levelDataSO) waveLengthMultiplier = levelDataSO->levelWaveLengthMultiplier;
    // Set after the level's own factor so that the debug switch wins. With 100 waves the boss is
    // then due at index 0.02 * 100 - 1 = 1, the second tick.
    if (DebugManager::On(&DebugManager::shortLevel)) waveLengthMultiplier = 0.02f;
    LoadMonsterTemplates();
}

void MonsterManager::LoadMonsterTemplates() {
    monsterTemplates.clear();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    for (const std::string& key : store->ListFolder("Prefab/Monster")) {
        const engine::GameObject* original = store->LoadTemplate(key);
        if (!original) continue;
        // Levels name monsters without their folder, so only the part after the last slash is
        // kept: "Prefab/Monster/Wolf" is stored as "Wolf".
        const size_t slash = key.find_last_of('/');
        monsterTemplates.push_back({slash == std::string::npos ? key : key.substr(slash + 1), original});
    }
}

void MonsterManager::FixedUpdate() {
    if (!GameManager::RunIsIdle() || spawnedOver) return;
    spawnTimer += spawnSpeed * engine::Time::DeltaTime();
    // The timer restarts from zero and drops any overshoot, so ticks come slightly further apart
    // than 1 / spawnSpeed seconds.
    if (spawnTimer > 1) {
        spawnTimer = 0;
        SpawnMonster();
    }
}

void MonsterManager::SpawnMonster() {
    bossWave = false;
    const float waveMax = levelDataSO ? static_cast<float>(levelDataSO->waveMax) : 0.0f;
    // waveIndex still counts the finished ticks here. With a factor of 1 and 100 waves the test
    // first holds at index 99, so the hundredth tick brings the boss. bossSpawned keeps the test
    // from passing again, and bossWave is true for that one tick alone.
    if (waveLengthMultiplier * waveMax - 1 <= static_cast<float>(waveIndex) && !bossSpawned) {
        bossWave = true;
        bossSpawned = true;
    }

    const engine::GameObject* original = GetMonsterPrefab();
    const int32_t n = GetSpawnCount();
    tickMonsters.clear();
    const BackgroundManager* bg = BackgroundManager::instance.Get();
    const float r = bg ? bg->roadWidthRadius : 2.5f;
    for (int32_t i = 0; i < n; ++i) {
        const engine::Camera* cam = engine::Camera::Main();
        const engine::Vector3 c = cam ? cam->gameObject()->Position() : engine::Vector3::Zero();
        // Both rolls come before the template check, so a tick uses up the same random numbers
        // whether or not its template was found.
        const float r1 = engine::Random::Range(-1.0f, 1.0f);
        const float r2 = engine::Random::Range(-1.0f, 1.0f);
        if (!original) continue;
        engine::GameObject* go = engine::World::Current().Instantiate(original, gameObject());
        // The spawn area is a square centred 10 units above the camera. With the fallback radius
        // of 2.5, x lies within 2.5 of the camera and y between 7.5 and 12.5 above it.
        go->SetPosition({c.x + r1 * r, c.y + 10 + r2 * r, 0});
        Monster* m = go->GetComponent<Monster>();
        if (!m) continue;
        Track(m);
        tickMonsters.push_back(m);
        if (bossWave) m->BecomeBoss();
    }
    // Counted even when nothing was spawned, so a missing template cannot hold back the boss. The
    // milestones below use the new value: the first elite comes on tick 30 and the first widening
    // on tick 50.
    ++waveIndex;
    if (waveIndex % 30 == 0 && !tickMonsters.empty()) tickMonsters.front()->BecomeElite();
    if (waveIndex % 50 == 0)
        if (BackgroundManager* widen = BackgroundManager::instance.Get()) widen->RoadWidening();
    if (LevelProgressPanel* progress = LevelProgressPanel::instance.Get())
        progress->UpdateSlider(static_cast<float>(waveIndex), waveLengthMultiplier * waveMax);
}

int32_t MonsterManager::SpawnCountFormula(float t, float m) {
    // A slow linear growth times a wave that swings between 0.25 and 1 and peaks about every 63
    // seconds. With m = 1, t = 0 gives 1 * 1 * 2 = 2 monsters, the dip near t = 31.4 gives 1.785 *
    // 0.25 * 2 = 0.89, rounded to 1, and the next peak near t = 62.8 gives 2.57 * 2 = 5.14,
    // rounded to 5.
    const float c = (t * 0.025f + 1) * m * (std::fabs(std::cos(t * 0.05f)) * 0.75f + 0.25f) * 2;
    return engine::RoundToInt(c);
}

int32_t MonsterManager::GetSpawnCount() const {
    // The order matters: on the boss's own tick both flags are set, and it must come alone. Later
    // ticks bring a fixed 6, whatever the time or level, until its death stops the spawning.
    if (bossWave) return 1;
    if (bossSpawned) return 6;
    const GameManager* gm = GameManager::instance.Get();
    const float t = gm ? gm->gameTimer : 0;
    const float m = levelDataSO ? levelDataSO->monsterCountMultiplier : 1;
    return SpawnCountFormula(t, m);
}

const engine::GameObject* MonsterManager::GetMonsterPrefab() const {
    if (!levelDataSO) return nullptr;
    std::string_view name;
    const auto& waves = levelDataSO->monsterWaveDataSOs;
    if (!waves.empty()) {
        // The last row is the default once the run has outlasted every row's time. The loop takes
        // the first row whose scaled end lies ahead, so rows are expected in rising time. With
        // ends at 60 and 120 and a factor of 0.5 the limits are 30 and 60, and t = 40 picks the
        // second row.
        name = waves.back().monsterName;
        const GameManager* gm = GameManager::instance.Get();
        const float t = gm ? gm->gameTimer : 0;
        for (const MonsterWithTimeData& row : waves)
            if (t < waveLengthMultiplier * static_cast<float>(row.timeSeconds)) {
                name = row.monsterName;
                break;
            }
    }
    if (bossWave) name = levelDataSO->bossMonsterName;
    const engine::GameObject* found = nullptr;
    // The search does not stop at a match, so of several live templates with the same name the
    // last one counts.
    for (const MonsterTemplate& t : monsterTemplates)
        if (t.name == name)
            if (const engine::GameObject* go = t.original.Get()) found = go;
    return found;
}

void MonsterManager::MonsterDead(Monster* _monster) {
    // The monster must leave the list before the test below, or the last death would still see a
    // list with one entry and the win would not be declared.
    Forget(_monster);
    if (monsterList.empty() && spawnedOver)
        if (GameManager* gm = GameManager::instance.Get()) gm->GameWin();
    if (TempDataManager* tm = TempDataManager::instance.Get())
        tm->killMonsterCount = engine::SaturatingAdd(tm->killMonsterCount, 1);
}

void MonsterManager::BossMonsterDead() {
    spawnedOver = true;
    bossKilled = true;
    // The boss's own removal came before the level was marked finished, so when it was the last
    // monster no later death will empty the list: the road is clear now.
    if (monsterList.empty())
        if (GameManager* gm = GameManager::instance.Get()) gm->GameWin();
}

// Keeps list and grid in step; a monster put into one alone would be missed or wrongly found by
// queries. Nothing here looks for an earlier entry, so a monster is to be tracked once.
void MonsterManager::Track(Monster* _monster) {
    if (!_monster) return;
    monsterList.push_back(_monster);
    grid.Add(_monster);
}

void MonsterManager::Forget(Monster* _monster) {
    auto it = std::find(monsterList.begin(), monsterList.end(), _monster);
    // An unknown or already removed monster is ignored, so a death followed by the object's
    // destruction does no harm. The erase shifts the rest down and keeps spawn order, which the
    // queries promise.
    if (it == monsterList.end()) return;
    monsterList.erase(it);
    grid.Remove(_monster);
}

// ---- target queries ----

namespace {

// The cone's edge as a cosine: the smallest float c for which acos(c), in degrees as the cone has
// always measured it, is below 45. acos falls as c grows, so c passes exactly when it is at least
// this one, and the test needs no acos per monster. Found once by halving over the floats of
// [0, 1], whose bit patterns are ordered as their values.
float ConeEdgeCosine() {
    auto inside = [](float c) { return std::acos(c) * 57.29578f < 45; };
    uint32_t outsideBits = std::bit_cast<uint32_t>(0.0f), insideBits = std::bit_cast<uint32_t>(1.0f);
    // Throughout, outsideBits fails the test and insideBits passes it: acos(0) is 90 degrees and
    // acos(1) is 0. About 30 halvings leave two neighbouring floats, and the passing one, near
    // 0.7071, is the edge.
    while (insideBits - outsideBits > 1) {
        const uint32_t mid = outsideBits + (insideBits - outsideBits) / 2;
        (inside(std::bit_cast<float>(mid)) ? insideBits : outsideBits) = mid;
    }
    return std::bit_cast<float>(insideBits);
}

} // namespace

bool MonsterManager::InCircle(engine::Vector3 d, float radius) {
    // Comparing squares spares the root and makes the sign of the radius irrelevant. At radius 3
    // an offset of (3, 0, 0) fails, since 9 < 9 is false.
    return d.SqrMagnitude() < radius * radius;
}

bool MonsterManager::InRing(engine::Vector3 d, float radius, float width) {
    const float d2 = d.SqrMagnitude();
    // With radius 5 and width 2 the inner edge is 3, so squared distances strictly between 9 and
    // 25 pass.
    const float inner = radius - width;
    return d2 < radius * radius && d2 > inner * inner;
}

bool MonsterManager::InBox(engine::Vector3 d, engine::Vector2 size, float angle) {
    // Turns the offset by minus the box's angle, in radians, so that the box can be tested as if
    // it lay straight. For size (4, 2) at 90 degrees, offset (0, 1.5) becomes u = 1.5, v = 0 and
    // passes, while the unturned box would refuse it because 1.5 > 1. Depth is ignored.
    const float a = angle * -0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    const float u = d.x * c - d.y * s;
    const float v = d.x * s + d.y * c;
    return std::fabs(u) <= size.x / 2 && std::fabs(v) <= size.y / 2;
}

bool MonsterManager::InCone(engine::Vector3 d, float radius) {
    static const float edge = ConeEdgeCosine();
    if (d.SqrMagnitude() >= radius * radius) return false;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A monster on the centre has no direction and the division below would be by zero, so it
    // counts as inside. Otherwise (3, 4) gives 4 / 5 = 0.8 and passes, while (4, 3) gives 0.6 and
    // fails, given a radius above 5.
    if (len < 1e-15f) return true;
    return d.y / len >= edge; // within 45 degrees of straight up the road
}

bool MonsterManager::GridAnswers(engine::Vector3 center, float reach) const {
    // Prepare stands last, so a query refused by the cheaper tests never touches the grid.
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z) &&
           TargetGrid::Reachable(reach) && grid.Prepare(monsterList);
}

Monster* MonsterManager::GetCloestMonsterInRange(engine::Vector3 center, float radius) const {
    Monster* best = nullptr;
    float bestD2 = 0;
    const float r2 = radius * radius;
    // In list order; the earlier keeps a tie, and one no longer alive gives way to any later one.
    auto consider = [&](Monster* m, float d2) {
        if (!best || !best->IsAlive() || bestD2 > d2) {
            best = m;
            bestD2 = d2;
        }
    };
    // The squared radius ignores its sign, so the reach given to the grid has to drop it too. Both
    // branches must apply the same range test, or the answer would depend on which one ran.
    if (!GridAnswers(center, std::fabs(radius))) {
        for (Monster* m : monsterList) {
            const float d2 = (m->gameObject()->Position() - center).SqrMagnitude();
            if (!(d2 >= r2)) consider(m, d2); // as always, a distance that is not a number passes
        }
        return best;
    }
    hits.Reserve(grid.SlotCount());
    grid.ForEachNear(center, std::fabs(radius), [&](uint32_t slot, engine::Vector3 p) {
        if (!((p - center).SqrMagnitude() >= r2)) hits.Mark(slot);
    });
    // Candidates are weighed here and not while they are being marked, because the tie rule needs
    // list order and not the order in which the grid visits them.
    hits.Drain([&](uint32_t slot) {
        consider(grid.MonsterAt(slot), (grid.PositionAt(slot) - center).SqrMagnitude());
    });
    return best;
}

template <class Inside>
void MonsterManager::Collect(engine::Vector3 center, float reach, bool liveAndActiveOnly, Inside inside,
                             std::vector<Monster*>& out) const {
    out.clear();
    auto wanted = [liveAndActiveOnly](const Monster* m) {
        return !liveAndActiveOnly || (m->IsAlive() && m->gameObject()->ActiveInHierarchy());
    };
    // Both branches must give the same monsters in the same order; the scan is the plain form of
    // the rule and the grid only a shortcut to it.
    if (!GridAnswers(center, reach)) {
        for (Monster* m : monsterList)
            if (wanted(m) && inside(m->gameObject()->Position() - center)) out.push_back(m);
        return;
    }
    hits.Reserve(grid.SlotCount());
    // The reach only narrows the candidates and `inside` decides. The marks are shared by all
    // queries of this manager, so neither callback may start another query.
    grid.ForEachNear(center, reach, [&](uint32_t slot, engine::Vector3 p) {
        if (inside(p - center)) hits.Mark(slot);
    });
    hits.Drain([&](uint32_t slot) {
        if (Monster* m = grid.MonsterAt(slot); wanted(m)) out.push_back(m);
    });
}

void MonsterManager::GetMonstersInCircle(engine::Vector3 center, float radius,
                                         std::vector<Monster*>& out) const {
    Collect(
        center, std::fabs(radius), false, [radius](engine::Vector3 d) { return InCircle(d, radius); }, out);
}

// The overloads that return a list, here and below, give a fresh vector on each call and leave the
// work to the filling one.
std::vector<Monster*> MonsterManager::GetMonstersInCircle(engine::Vector3 center, float radius) const {
    std::vector<Monster*> out;
    GetMonstersInCircle(center, radius, out);
    return out;
}

void MonsterManager::GetMonstersInRing(engine::Vector3 center, float radius, float width,
                                       std::vector<Monster*>& out) const {
    // Whatever the width, a monster in the ring is inside its outer circle.
    Collect(
        center, std::fabs(radius), false,
        [radius, width](engine::Vector3 d) { return InRing(d, radius, width); }, out);
}

std::vector<Monster*> MonsterManager::GetMonstersInRing(engine::Vector3 center, float radius,
                                                        float width) const {
    std::vector<Monster*> out;
    GetMonstersInRing(center, radius, width, out);
    return out;
}

void MonsterManager::GetMonstersInBox(engine::Vector3 center, engine::Vector2 size, float angle,
                                      std::vector<Monster*>& out) const {
    // Deliberately unlike the other shapes: the box passes over monsters that are switched off or
    // on their way out, as the slashes that use it always have.
    // However it is turned, the box lies within the circle through its corners.
    const float reach = std::hypot(size.x / 2, size.y / 2);
    // A box of 6 by 8 has a reach of hypot(3, 4) = 5, its half diagonal. The `true` asks for live,
    // active monsters only.
    Collect(
        center, reach, true, [size, angle](engine::Vector3 d) { return InBox(d, size, angle); }, out);
}

std::vector<Monster*> MonsterManager::GetMonstersInBox(engine::Vector3 center, engine::Vector2 size,
                                                       float angle) const {
    std::vector<Monster*> out;
    GetMonstersInBox(center, size, angle, out);
    return out;
}

void MonsterManager::GetMonstersInCone(engine::Vector3 center, float radius,
                                       std::vector<Monster*>& out) const {
    // The grid is asked for the full circle, of which the cone is a quarter; InCone drops the
    // rest.
    Collect(
        center, std::fabs(radius), false, [radius](engine::Vector3 d) { return InCone(d, radius); }, out);
}

std::vector<Monster*> MonsterManager::GetMonstersInCone(engine::Vector3 center, float radius) const {
    std::vector<Monster*> out;
    GetMonstersInCone(center, radius, out);
    return out;
}

} // namespace game
