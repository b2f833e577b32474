// A headless run as a designer makes them, with a full road: the game scene from its start, the
// swordsman standing in the road with the normal attack, frames run on the virtual clock as the
// headless game runs them. Off the clock the run goes on until the road holds kFull live monsters;
// then ten game-minutes are timed. The counters say how full the road stayed.
//
// The player cannot die here (a benchmark-only setting, not a designer switch): the road only fills
// when the swordsman survives it. Every choice panel is skipped as its close button skips it, so the
// swordsman keeps the normal attack alone; a breath picked up would clear the road and win the run.

#include "CountingAllocator.h"

#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Session.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/life/CharacterLife.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/ui/choice/RelicChoosePanel.h"
#include "game/ui/choice/UpgradeChoosePanel.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr int kFps = 60;
constexpr int kMinutes = 10;
constexpr size_t kFull = 600;
constexpr int kMaxWarmUpMinutes = 30;

// Closes the open choice panel without taking anything. Only the level-up and relic panels can open
// here: the overall offer needs a breath at its top level, and no breath is ever taken.
void SkipChoicePanel() {
    game::GameManager* gm = game::GameManager::instance.Get();
    game::PanelBase* panel = gm ? gm->choicePanels.Current() : nullptr;
    if (!panel || panel->IsClosing()) return;
    if (auto* upgrade = dynamic_cast<game::UpgradeChoosePanel*>(panel))
        upgrade->CloseButtonClick();
    else if (auto* relic = dynamic_cast<game::RelicChoosePanel*>(panel))
        relic->CloseButtonClick();
}

bool ChoicePanelOpen() {
    game::GameManager* gm = game::GameManager::instance.Get();
    return gm && gm->choicePanels.AnyOpen();
}

void BM_HeadlessTenMinutesFullRoad(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("breathroad-road-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::Random::Seed(1);
        engine::Session session(engine::ContentStore::FindRoot(nullptr), data);
        engine::World& world = session.GetWorld();
        engine::Input::State() = {};
        engine::Time::SetTimeScale(1);
        world.LoadSceneNow("game");
        engine::HeadlessRunner runner(world, kFps);
        auto frame = [&] {
            if (game::Player* p = game::Player::instance.Get())
                if (game::CharacterLife* life = p->GetComponent<game::CharacterLife>())
                    life->invincible = true;
            SkipChoicePanel();
            runner.RunFrames(1);
            engine::ui::UiSystem::UpdateLayout(world);
            engine::Input::EndFrame();
            return game::MonsterManager::instance ? game::MonsterManager::instance->monsterList.size() : 0;
        };
        size_t live = 0;
        for (uint64_t f = 0; live < kFull && f < static_cast<uint64_t>(kMaxWarmUpMinutes) * 60 * kFps; ++f)
            live = frame();
        if (live < kFull) {
            state.SkipWithError("the road never filled");
            break;
        }
        const uint64_t frames = static_cast<uint64_t>(kMinutes) * 60 * kFps;
        size_t liveMax = 0, mostObjects = world.LiveObjectCount();
        double liveSum = 0;
        uint64_t fullFrames = 0;
        bench::Allocations::PerStep allocations(state);
        const auto start = std::chrono::steady_clock::now();
        for (uint64_t f = 0; f < frames; ++f) {
            // An event frame: a level-up or relic offer opens, stands or closes in it, or the fight
            // is bigger than ever before (a pool of clones grows: more of a template at once than
            // ever, or more live objects than ever), so lists and pools grow to a new high.
            const bool panel = ChoicePanelOpen();
            const uint64_t fresh = world.FreshClones();
            live = frame();
            const bool record = world.FreshClones() != fresh || world.LiveObjectCount() > mostObjects;
            mostObjects = std::max(mostObjects, world.LiveObjectCount());
            allocations.Step(panel || ChoicePanelOpen() || record);
            liveMax = std::max(liveMax, live);
            liveSum += static_cast<double>(live);
            if (live >= kFull) ++fullFrames;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        allocations.Report();
        state.counters["xRealTime"] = kMinutes * 60.0 / seconds;
        state.counters["usPerFrame"] = seconds * 1e6 / static_cast<double>(frames);
        state.counters["liveMax"] = static_cast<double>(liveMax);
        state.counters["liveMean"] = liveSum / static_cast<double>(frames);
        state.counters["fullFrames%"] = 100.0 * static_cast<double>(fullFrames) / static_cast<double>(frames);
        // Built anew over the whole run, against the pools' high-water marks.
        state.counters["freshClones"] = static_cast<double>(world.FreshClones());
        state.counters["cloneHighWater"] = static_cast<double>(world.CloneHighWaterTotal());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessTenMinutesFullRoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
