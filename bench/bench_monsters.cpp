// Cost of one fixed step of a crowd chasing the player: every monster's behaviour, the crowd
// separation after the frame, and 50 circle queries as the breaths and bullets make them.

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

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<uint64_t> allocations{0};
} // namespace

// Counting every heap allocation shows whether a steady step touches the heap.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace game;
using engine::Vector3;

namespace {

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
            mm->monsterList.push_back(go->GetComponent<Monster>());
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

void BM_MonsterStep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        crowd.scenario.World().Tick(engine::TimeState::kFixedDeltaTime); // one fixed step and one frame
        crowd.Queries();
    }
    state.counters["monsters"] = static_cast<double>(Monster::AllMonsters().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MonsterStep)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

// The separation and the queries alone, with the heap allocations they make per step.
void BM_SeparationAndQueries(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* repel = crowd.mm->GetComponent<MonsterHashGridRepel>();
    repel->Repel(Monster::AllMonsters(), 0.02f);
    const uint64_t before = allocations.load();
    for (auto _ : state) {
        repel->Repel(Monster::AllMonsters(), 0.02f);
        crowd.Queries();
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SeparationAndQueries)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_Separation(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* repel = crowd.mm->GetComponent<MonsterHashGridRepel>();
    for (auto _ : state)
        repel->Repel(Monster::AllMonsters(), 0.02f);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Separation)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Queries(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state)
        crowd.Queries();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Queries)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
