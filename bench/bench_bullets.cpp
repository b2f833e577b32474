// The cost of a fixed step in a crowded fight: 2,000 live monsters on the road and 300 live bullets
// whose shapes keep ticking (box, circle and cone queries with hits), on the shipped content.
//
// Hits leave damage numbers and flashes behind, so the fight's object count grows as it runs: each
// case times a fixed number of steps (kSteps) from the same seeded start, and the figure does not
// depend on how many iterations the library would pick.

#include "CountingAllocator.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/bullet/BulletNormal.h"
#include "game/life/CharacterLife.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/scenario/Scenario.h"

#include <benchmark/benchmark.h>

using engine::Vector3;
using namespace game;

namespace {

constexpr int kSteps = 120; // two seconds of play
constexpr int kMonsters = 2000;
constexpr int kBullets = 300;
constexpr int kNeverDies = 1 << 30;

void AddMonster(engine::World& world, MonsterManager& mm, Vector3 pos) {
    engine::GameObject* go = world.CreateGameObject("monster");
    go->SetPosition(pos);
    CharacterLife* life = go->AddComponent<CharacterLife>();
    Monster* m = go->AddComponent<Monster>();
    m->lifeMax = kNeverDies;
    m->scrollSpeed = 0;
    life->lifeMax = kNeverDies;
    life->lifeCurrent = kNeverDies;
    mm.Track(m);
}

void AddBullet(engine::World& world, Vector3 pos, int kind) {
    using Shape = BulletNormal::BulletShapeType;
    engine::GameObject* go = world.CreateGameObject("bullet");
    go->SetPosition(pos);
    go->SetRotation(engine::Random::Range(0.0f, 360.0f));
    BulletNormal* b = go->AddComponent<BulletNormal>();
    const Shape shapes[] = {Shape::Box, Shape::Circle, Shape::Cone};
    b->thisBulletShapeType = shapes[kind % 3];
    // Every bullet starts a new shape about every 0.2 s and each shape ticks 3 times.
    b->thisDamageTimeType = BulletNormal::DamageTimeType::Continues;
    b->workTime = 3;
    b->radius = 1;
    b->width = 0.5f;
    b->length = 2;
    b->lastTime = 1e6f;
}

// Argument 1: the bullets sit over the crowd and every tick lands hits (damage numbers, flashes,
// knock-back). Argument 0: the bullets sit beside the crowd, so only the shape queries are timed.
// Argument 2: as 1, but the knock-back never clears the ground: twice a second, off the clock, the
// crowd is put back where it stood, so the steps keep landing hits instead of timing mostly what the
// first second's hits left behind.
void BM_FixedStepWithMonstersAndBullets(benchmark::State& state) {
    const bool overCrowd = state.range(0) != 0;
    const bool keptInPlace = state.range(0) == 2;
    engine::Random::Seed(1);
    Scenario scenario;
    engine::World& world = scenario.World();
    engine::GameObject* managers = world.CreateGameObject("Managers");
    // A finished run: monsters hold still so the crowd stays put and only the bullets' work is timed.
    managers->AddComponent<GameManager>()->thisGameState = GameManager::GameState::Win;
    managers->AddComponent<TempDataManager>();
    MonsterManager* mm = managers->AddComponent<MonsterManager>();
    world.CreateGameObject("Player")->AddComponent<Player>()->scrollSpeed = 0;
    for (int i = 0; i < kMonsters; ++i)
        AddMonster(world, *mm,
                   Vector3(engine::Random::Range(-2.5f, 2.5f), engine::Random::Range(-8.0f, 8.0f), 0));
    for (int i = 0; i < kBullets; ++i)
        AddBullet(world,
                  Vector3(engine::Random::Range(-2.5f, 2.5f),
                          engine::Random::Range(-8.0f, 8.0f) + (overCrowd ? 0 : 20), 0),
                  i);
    std::vector<std::pair<engine::Ref<Monster>, Vector3>> standing;
    for (Monster* m : mm->monsterList)
        standing.emplace_back(m, m->gameObject()->Position());
    auto putBack = [&] {
        world.tweens.KillAll();
        for (auto& [m, pos] : standing)
            if (Monster* live = m.Get()) live->gameObject()->SetPosition(pos);
    };
    scenario.RunSeconds(1); // every shape started, hit numbers and flashes in steady state
    if (keptInPlace) putBack();

    auto damageDealt = [mm] {
        int64_t sum = 0;
        for (const Monster* m : mm->monsterList)
            sum += kNeverDies - m->characterLife->lifeCurrent;
        return sum;
    };
    const int64_t before = damageDealt();
    bench::Allocations::PerStep allocations(state);
    bench::Allocations::Growth growth(world);
    int64_t step = 0;
    for (auto _ : state) {
        if (keptInPlace && ++step % 25 == 0) {
            state.PauseTiming();
            putBack();
            state.ResumeTiming();
            allocations.Skip();
        }
        growth.Before();
        world.Tick(engine::TimeState::kFixedDeltaTime);
        allocations.Step(growth.Grew()); // an event step: more damage numbers or flashes than ever
    }
    allocations.Report();
    state.counters["hitsPerStep"] =
        static_cast<double>(damageDealt() - before) / static_cast<double>(state.iterations());
    state.counters["monsters"] = static_cast<double>(mm->monsterList.size());
    state.counters["objects"] = static_cast<double>(world.LiveObjectCount());
}
BENCHMARK(BM_FixedStepWithMonstersAndBullets)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
