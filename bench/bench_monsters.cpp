// Cost of one fixed step of a crowd chasing the player: every monster's behaviour, the crowd
// separation after the frame, and 50 circle queries as the breaths and bullets make them.
//
// The crowd closes on the player as it runs, so each case times a fixed number of steps from the
// same start (kSteps, with the same seed and placement); the figure then does not depend on how
// many iterations the library would pick. Every case also counts the heap allocations per step.

#include "CountingAllocator.h"

#include "engine/ContentStore.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/life/CharacterLife.h"
#include "game/manager/DebugManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterHashGridRepel.h"
#include "game/player/Player.h"
#include "game/scenario/Scenario.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace game;
using engine::Vector3;

namespace {

constexpr int kSteps = 120; // two seconds of play

// A battle scene with `count` monsters spread around the player at about two per square unit, the
// spawner stopped and the player unhurt, so the crowd keeps its size.
struct Crowd {
    Scenario scenario;
    MonsterManager* mm = nullptr;
    std::vector<Monster*> found;

    explicit Crowd(int count) {
        engine::Random::Seed(3);
        scenario.Load("game");
        DebugManager::instance->noNormalAttack = true;
        scenario.RunSeconds(0.3);
        mm = MonsterManager::instance.Get();
        mm->spawnSpeed = 0;
        Player::instance->GetComponent<CharacterLife>()->invincible = true;
        const Vector3 p = Player::instance->gameObject()->Position();
        const float halfHeight = 13;
        const float halfWidth = static_cast<float>(count) / 2 / (4 * halfHeight);
        const engine::GameObject* original =
            scenario.Content().LoadTemplate("Prefab/Monster/m1 lesser demon");
        for (int i = 0; i < count; ++i) {
            const Vector3 at(p.x + engine::Random::Range(-halfWidth, halfWidth),
                             p.y + engine::Random::Range(-halfHeight, halfHeight), 0);
            engine::GameObject* go = scenario.World().Instantiate(original, mm->gameObject());
            go->SetPosition(at);
            mm->Track(go->GetComponent<Monster>());
        }
        found.reserve(static_cast<size_t>(count));
        scenario.RunSeconds(1); // past the first strikes and start-up work
    }

    void Queries() {
        const Vector3 p = Player::instance->gameObject()->Position();
        for (int q = 0; q < 50; ++q) {
            const float a = static_cast<float>(q) * 0.37f;
            mm->GetMonstersInCircle(p + Vector3(std::cos(a) * 3, std::sin(a) * 3, 0), 2.5f, found);
            benchmark::DoNotOptimize(found.data());
        }
    }
};

void Finish(benchmark::State& state, bench::Allocations::PerStep<benchmark::State>& allocations) {
    allocations.Report();
    state.counters["monsters"] = static_cast<double>(Monster::AllMonsters().size());
    state.counters["timePerMonster"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

void BM_MonsterStep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    bench::Allocations::PerStep allocations(state);
    bench::Allocations::Growth growth(crowd.scenario.World());
    for (auto _ : state) {
        growth.Before();
        crowd.scenario.World().Tick(engine::TimeState::kFixedDeltaTime); // one fixed step and one frame
        crowd.Queries();
        allocations.Step(growth.Grew()); // an event step: strikes or circles more than ever at once
    }
    Finish(state, allocations);
}

// The separation and the queries alone.
void BM_SeparationAndQueries(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* repel = crowd.mm->GetComponent<MonsterHashGridRepel>();
    repel->Repel(Monster::AllMonsters(), 0.02f);
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        repel->Repel(Monster::AllMonsters(), 0.02f);
        crowd.Queries();
        allocations.Step();
    }
    Finish(state, allocations);
}

void BM_Separation(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* repel = crowd.mm->GetComponent<MonsterHashGridRepel>();
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        repel->Repel(Monster::AllMonsters(), 0.02f);
        allocations.Step();
    }
    Finish(state, allocations);
}

void BM_Queries(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        crowd.Queries();
        allocations.Step();
    }
    Finish(state, allocations);
}

void Cases(benchmark::internal::Benchmark* b) {
    b->Arg(500)->Arg(2000)->Arg(10000)->Iterations(kSteps)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_MonsterStep)->Apply(Cases);
BENCHMARK(BM_SeparationAndQueries)->Apply(Cases);
BENCHMARK(BM_Separation)->Apply(Cases);
BENCHMARK(BM_Queries)->Apply(Cases);

} // namespace

BENCHMARK_MAIN();
