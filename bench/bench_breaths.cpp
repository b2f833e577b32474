// The cost of a fixed step of a breath build in a crowded fight: the game scene with 2,000 demons
// placed on the road (the crowd of the sample fights) and a set of breaths preset at their levels, under
// demon marks (timers five times as fast). Two cases per set: the swordsman beside the crowd (the breaths
// fire, few hits land) and in the middle of it (hits land every step).
//
// The sets come from the breath families' tables (game/breath/BreathFamily.h): one row per family
// with all its breaths at level 8, and one with every breath of the game at level 8, so a new family
// has its rows without a line here. Each row reports the damage per scaled second it deals (`dps`).
// With BENCH_BREATH_EACH=1 every breath also runs alone at level 8 in the crowd, and the end of the
// run prints each family's median damage per second over its breaths beside water's.
// BM_BossBurstStrike times the demon king's burst striking a whole crowd at once.

#include "CountingAllocator.h"

#include "engine/GameObject.h"
#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/breath/BreathFamily.h"
#include "game/bullet/BossDeadBullet.h"
#include "game/life/CharacterLife.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/scenario/SampleFight.h"
#include "game/scenario/Scenario.h"
#include "game/ui/TextEffect.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

using engine::Vector3;
using namespace game;

namespace {

constexpr int kMonsters = 2000;
constexpr int kNeverDies = 1 << 30;

struct BreathSet {
    std::string name;
    std::string family; // the family of a set of one breath; empty otherwise
    std::vector<std::pair<std::string, int32_t>> levels;
};

std::vector<BreathSet> breathSets;
// Damage per scaled second of the sets of one breath, in the crowd, by set name.
std::map<std::string, double> breathDps;

// "none" is the crowd and the scene alone, so the other rows read as what their breaths add.
void MakeSets(bool eachBreath) {
    breathSets.push_back({"none", "", {}});
    BreathSet all{"all at 8", "", {}};
    for (const BreathFamily* f : BreathFamilies()) {
        if (f->breaths.empty()) continue;
        BreathSet family{f->name + " at 8", "", {}};
        for (const BreathEntry& e : f->breaths)
            family.levels.emplace_back(std::string(e.key), 8);
        all.levels.insert(all.levels.end(), family.levels.begin(), family.levels.end());
        breathSets.push_back(std::move(family));
    }
    breathSets.push_back(std::move(all));
    if (!eachBreath) return;
    for (const BreathFamily* f : BreathFamilies())
        for (const BreathEntry& e : f->breaths)
            breathSets.push_back({std::string(e.key) + " at 8", f->name, {{std::string(e.key), 8}}});
}

// Argument 0: the breath set's row. Argument 1: 1 in the crowd, 0 beside it.
void BM_BreathsStep(benchmark::State& state) {
    const BreathSet& set = breathSets[static_cast<size_t>(state.range(0))];
    const bool inCrowd = state.range(1) != 0;
    state.SetLabel(std::string(set.name) + (inCrowd ? " in the crowd" : " beside the crowd"));
    engine::Random::Seed(1);
    engine::LaunchOptions::Current().breathLevels = set.levels;
    Scenario scenario;
    if (!scenario.Load("game")) {
        state.SkipWithError("no game scene");
        return;
    }
    engine::LaunchOptions::Current().breathLevels.clear();
    engine::World& world = scenario.World();
    scenario.RunFrames(2); // the breaths' first refreshes
    // A finished run: the spawner and the monsters hold still, the breaths and bullets go on.
    GameManager::instance->thisGameState = GameManager::GameState::Win;
    MonsterManager& mm = *MonsterManager::instance;
    Player& player = *Player::instance;
    player.scrollSpeed = 0;
    // Beside: the crowd starts 9 units up the road, beyond every breath's search radius; in the
    // crowd: the swordsman stands in the middle of it.
    CrowdOptions crowd;
    crowd.count = kMonsters;
    crowd.centre = Vector3(0, inCrowd ? 0.0f : 17.0f, 0);
    crowd.halfSize = engine::Vector2(2.5f, 8);
    crowd.clearRadius = 0;
    crowd.life = kNeverDies;
    std::vector<Monster*> placed = PlaceCrowd(crowd);
    if (placed.size() != static_cast<size_t>(kMonsters)) {
        state.SkipWithError("no crowd");
        return;
    }
    TempDataManager::instance->demonMarks = true;
    scenario.RunSeconds(2); // every breath has fired; damage numbers and flashes in steady state

    auto damageDealt = [&mm] {
        int64_t sum = 0;
        for (const Monster* m : mm.monsterList)
            sum += kNeverDies - m->characterLife->lifeCurrent;
        return sum;
    };
    // Hits knock monsters back, so the breaths soon clear the ground around the swordsman. Twice a
    // second, off the clock, the crowd is put back where it stood, so hits keep landing every step.
    std::vector<std::pair<engine::Ref<Monster>, Vector3>> standing;
    for (Monster* m : placed)
        standing.emplace_back(m, m->gameObject()->Position());
    auto putBack = [&] {
        world.tweens.KillAll();
        for (auto& [m, pos] : standing)
            if (Monster* live = m.Get()) live->gameObject()->SetPosition(pos);
    };
    putBack();
    const int64_t before = damageDealt();
    int64_t step = 0;
    bench::Allocations::PerStep allocations(state);
    bench::Allocations::Growth growth(world);
    for (auto _ : state) {
        if (inCrowd && ++step % 25 == 0) {
            state.PauseTiming();
            putBack();
            state.ResumeTiming();
            allocations.Skip();
        }
        growth.Before();
        world.Tick(engine::TimeState::kFixedDeltaTime);
        allocations.Step(growth.Grew()); // an event step: more bullets or effects at once than ever
    }
    allocations.Report();
    // Every hit shows one damage number, which lives one scaled second (50 steps).
    const TextEffect* shown = TextEffect::Current();
    const double numbers = shown ? static_cast<double>(shown->Count()) : 0;
    state.counters["hitsPerStep"] = numbers / 50.0;
    const double perStep =
        static_cast<double>(damageDealt() - before) / static_cast<double>(state.iterations());
    state.counters["damagePerStep"] = perStep;
    const double dps = perStep / static_cast<double>(engine::TimeState::kFixedDeltaTime);
    state.counters["dps"] = dps;
    if (inCrowd && !set.family.empty()) breathDps[set.name] = dps;
    state.counters["objects"] = static_cast<double>(world.LiveObjectCount());
}

// The demon king's burst at its tenth pulse, the first to strike every monster alive: 2,000 demons
// (with their own life) stand 40 units ahead, beyond that pulse's circle, so the step times the
// strike on all of them and the 50 steps after it the deaths they leave (splashes, pickups, numbers).
// The iteration time is the strike's step; the counters give the steps after it and the crowd's
// step just before it (stepBeforeMs), the part of the strike's step that is not the strike.
void BM_BossBurstStrike(benchmark::State& state) {
    constexpr int kAfter = 50;
    double laterSum = 0, laterMax = 0, beforeSum = 0, beforeMs = 0;
    int64_t runs = 0;
    uint64_t strikeAllocations = 0, laterAllocations = 0;
    for (auto _ : state) {
        engine::Random::Seed(1);
        Scenario scenario;
        if (!scenario.Load("game")) {
            state.SkipWithError("no game scene");
            return;
        }
        engine::World& world = scenario.World();
        scenario.RunFrames(2);
        MonsterManager& mm = *MonsterManager::instance;
        mm.spawnSpeed = 0;
        CrowdOptions crowd;
        crowd.count = kMonsters;
        crowd.centre = Vector3(0, 40, 0);
        crowd.halfSize = engine::Vector2(2.5f, 8);
        crowd.clearRadius = 0;
        if (PlaceCrowd(crowd).size() != static_cast<size_t>(kMonsters)) {
            state.SkipWithError("no crowd");
            return;
        }
        BossDeadBullet* burst = BossDeadBullet::NewBossDeadBullet();
        if (!burst) {
            state.SkipWithError("no burst template");
            return;
        }
        burst->gameObject()->SetPosition(Player::instance->gameObject()->Position());
        engine::Ref<BossDeadBullet> live(burst);
        auto step = [&world] { world.Tick(engine::TimeState::kFixedDeltaTime); };
        // Nine pulses pass, then the tenth comes a quarter of a second (13 steps) later.
        while (live && live->attakIndex < BossDeadBullet::kStrikeAllFrom - 1)
            step();
        using Clock = std::chrono::steady_clock;
        for (int i = 0; i < 12; ++i) {
            const auto a = Clock::now();
            step();
            // The last of these is the crowd's own step without the strike, for comparison.
            beforeMs = std::chrono::duration<double, std::milli>(Clock::now() - a).count();
        }
        beforeSum += beforeMs;
        // BENCH_SITES=N: where the strike step's allocations come from (the clock still runs).
        const char* sites = std::getenv("BENCH_SITES");
        bench::Allocations::DropSitesAfter(0);
        bench::Allocations::SetRecordSites(sites && runs == 0);
        const uint64_t a0 = bench::Allocations::Count();
        const auto t0 = Clock::now();
        step();
        const auto t1 = Clock::now();
        strikeAllocations += bench::Allocations::Count() - a0;
        bench::Allocations::SetRecordSites(false);
        if (sites && runs == 0) {
            std::fprintf(stderr, "top allocation sites of the strike step:\n");
            bench::Allocations::PrintTopSites(stderr, std::atoi(sites));
        }
        if (!live || live->attakIndex != BossDeadBullet::kStrikeAllFrom || !mm.monsterList.empty()) {
            state.SkipWithError("the strike did not come at the expected step");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        const uint64_t a1 = bench::Allocations::Count();
        for (int i = 0; i < kAfter; ++i) {
            const auto a = Clock::now();
            step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - a).count();
            laterSum += ms;
            laterMax = std::max(laterMax, ms);
        }
        laterAllocations += bench::Allocations::Count() - a1;
        ++runs;
    }
    state.counters["stepBeforeMs"] = runs ? beforeSum / static_cast<double>(runs) : 0;
    state.counters["laterStepMeanMs"] = runs ? laterSum / static_cast<double>(runs * kAfter) : 0;
    state.counters["laterStepMaxMs"] = laterMax;
    state.counters["struck"] = kMonsters;
    state.counters["allocsStrikeStep"] =
        runs ? static_cast<double>(strikeAllocations) / static_cast<double>(runs) : 0;
    state.counters["allocs/laterStep"] =
        runs ? static_cast<double>(laterAllocations) / static_cast<double>(runs * kAfter) : 0;
}
BENCHMARK(BM_BossBurstStrike)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void RegisterSets() {
    for (size_t i = 0; i < breathSets.size(); ++i)
        for (int crowd : {0, 1}) {
            if (!breathSets[i].family.empty() && crowd == 0) continue; // a breath alone: in the crowd only
            benchmark::RegisterBenchmark("BM_BreathsStep", BM_BreathsStep)
                ->Args({static_cast<int64_t>(i), crowd})
                ->Unit(benchmark::kMillisecond);
        }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each family's median damage per second over its breaths alone, beside the first family's.
void PrintFamilyMedians() {
    if (breathDps.empty()) return;
    std::printf("\nlevel 8, alone in the crowd, demon marks: damage per scaled second\n");
    std::printf("%-12s %8s %12s %10s\n", "family", "breaths", "median dps", "vs first");
    double first = 0;
    for (const BreathFamily* f : BreathFamilies()) {
        std::vector<double> values;
        for (const BreathSet& set : breathSets)
            if (set.family == f->name)
                if (auto it = breathDps.find(set.name); it != breathDps.end()) values.push_back(it->second);
        if (values.empty()) continue;
        const double median = Median(values);
        if (first == 0) first = median;
        std::printf("%-12s %8zu %12.0f %+9.0f%%\n", f->name.c_str(), values.size(), median,
                    first > 0 ? (median / first - 1) * 100 : 0);
    }
}

} // namespace

int main(int argc, char** argv) {
    const char* each = std::getenv("BENCH_BREATH_EACH");
    MakeSets(each && *each && std::string(each) != "0");
    RegisterSets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintFamilyMedians();
    return 0;
}
