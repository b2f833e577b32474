// The long soak: an hour of game time played by the automatic player, run after run (each ended
// run restarts through the game's own restart, scene change and all), twice with one seed. It
// checks that both hours end in the same summary line and the same save text, that resident
// memory stops growing once the first ten minutes have warmed every pool and cache, and how many
// heap allocations a steady fixed step makes, with the call stacks behind them.
//
// The fight's frames are steady frames or event frames. An event frame is one in which a choice
// panel opens, stands or closes (the game waits on it), or the fight grows bigger than ever before
// in this run's world: a template has more clones at once than ever, or the world more objects, so
// a pool or a list grows to a new high. Event frames are counted apart, per ten game-minutes, to
// show that what they allocate dies away as the pools fill.
//
//   build/release/bench/bench_soak [minutes=60] [seed=1]
//
// The player cannot die here (a benchmark-only setting, not a designer switch): an hour of
// fighting needs a player who survives it.

#include "CountingAllocator.h"

#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "engine/Session.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/life/CharacterLife.h"
#include "game/manager/GameManager.h"
#include "game/player/Player.h"
#include "game/save/GameFileManager.h"
#include "game/scenario/RunSummary.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFps = 60;
constexpr double kRestartAfter = 3; // real seconds an ended run stays on screen

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Pass {
    std::string summary;
    std::string save;
    int runs = 0;
    std::vector<double> rssAtTenMinutes; // after each ten game-minutes
    uint64_t steadySteps = 0;
    uint64_t steadyAllocations = 0;
    uint64_t steadyFrames = 0, worstSteadyFrame = 0;
    uint64_t eventSteps = 0, eventFrames = 0, eventAllocations = 0, worstEventFrame = 0;
    std::vector<uint64_t> eventAllocationsPerTenMinutes;
    uint64_t freshClones = 0, cloneHighWater = 0; // of the world at the end
};

bool ChoicePanelOpen() {
    game::GameManager* gm = game::GameManager::instance.Get();
    return gm && gm->choicePanels.AnyOpen();
}

Pass Soak(int minutes, uint64_t seed, bool recordEventSites) {
    Pass pass;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("breathroad-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        engine::Random::Seed(seed);
        engine::Session session(engine::ContentStore::FindRoot(nullptr), data);
        engine::World& world = session.GetWorld();
        engine::Input::State() = {};
        engine::Time::SetTimeScale(1);
        // Level-ups and relics are answered as the automatic player likes, or the hour stalls.
        engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Prefer;
        world.LoadSceneNow("game");
        engine::HeadlessRunner runner(world, kFps);
        game::AutoPlayer autoplay;
        const uint64_t frames = static_cast<uint64_t>(minutes) * 60 * kFps;
        uint64_t endedAt = 0;                    // frame the current run ended on; 0 while it goes on
        uint64_t loadedAt = 0;                   // frame of the last scene load
        engine::Ref<game::GameManager> endedRun; // reads null once its scene is gone
        size_t mostObjects = 0;                  // live objects at once, the most so far
        uint64_t window = 0;                     // event allocations in these ten minutes
        for (uint64_t f = 1; f <= frames; ++f) {
            autoplay.Fill(engine::Input::State());
            if (game::Player* p = game::Player::instance.Get())
                if (game::CharacterLife* life = p->GetComponent<game::CharacterLife>())
                    life->invincible = true;

            // A fight under way, away from scene loads and the ends of runs.
            const bool fight = !endedAt && f > loadedAt + 10 * kFps && f > 10 * 60 * kFps;
            const uint64_t stepsBefore = world.time.fixedStepCount;
            const uint64_t allocationsBefore = bench::Allocations::Count();
            const size_t sitesBefore = bench::Allocations::SitesRecorded();
            const bool panelBefore = ChoicePanelOpen();
            const uint64_t freshBefore = world.FreshClones();
            if (fight) bench::Allocations::SetRecordSites(true);
            runner.RunFrames(1);
            engine::ui::UiSystem::UpdateLayout(world);
            bench::Allocations::SetRecordSites(false);
            const bool record = world.FreshClones() != freshBefore || world.LiveObjectCount() > mostObjects;
            mostObjects = std::max(mostObjects, world.LiveObjectCount());
            if (fight) {
                const bool event = panelBefore || ChoicePanelOpen() || record;
                const uint64_t steps = world.time.fixedStepCount - stepsBefore;
                const uint64_t allocations = bench::Allocations::Count() - allocationsBefore;
                if (event) {
                    pass.eventSteps += steps;
                    ++pass.eventFrames;
                    pass.eventAllocations += allocations;
                    pass.worstEventFrame = std::max(pass.worstEventFrame, allocations);
                    window += allocations;
                } else {
                    pass.steadySteps += steps;
                    ++pass.steadyFrames;
                    pass.steadyAllocations += allocations;
                    pass.worstSteadyFrame = std::max(pass.worstSteadyFrame, allocations);
                }
                // One pass keeps the call stacks of the steady frames, the other those of the events.
                if (event != recordEventSites) bench::Allocations::DropSitesAfter(sitesBefore);
            }
            engine::Input::EndFrame();

            game::GameManager* gm = game::GameManager::instance.Get();
            if (gm && !game::GameManager::RunIsIdle() && !endedAt) {
                endedAt = f;
                endedRun = gm;
            }
            if (endedAt && f == endedAt + static_cast<uint64_t>(kRestartAfter * kFps)) {
                // As a player pressing Restart on the end panel would.
                engine::Time::SetTimeScale(1);
                if (gm) gm->RestartGame();
                ++pass.runs;
            }
            if (endedAt && !endedRun.Get() && gm && game::GameManager::RunIsIdle()) {
                endedAt = 0;
                loadedAt = f;
            }
            if (f % (10 * 60 * kFps) == 0) {
                pass.rssAtTenMinutes.push_back(ResidentMegabytes());
                if (f > 10 * 60 * kFps) pass.eventAllocationsPerTenMinutes.push_back(window);
                window = 0;
            }
        }
        pass.freshClones = world.FreshClones();
        pass.cloneHighWater = world.CloneHighWaterTotal();
        pass.summary = game::RunSummaryLine();
        if (session.Prefs()) pass.save = session.Prefs()->GetString("gameFile").value_or("");
    }
    std::filesystem::remove_all(data);
    return pass;
}

} // namespace

int main(int argc, char** argv) {
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 60;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::printf("soak: %d game-minutes, seed %llu, twice\n", minutes, static_cast<unsigned long long>(seed));
    bench::Allocations::DropSitesAfter(0);
    const Pass a = Soak(minutes, seed, /*recordEventSites=*/false);
    if (bench::Allocations::SitesRecorded() > 0) {
        std::printf("top allocation sites in steady frames:\n");
        bench::Allocations::PrintTopSites(stdout, 8);
    }
    bench::Allocations::DropSitesAfter(0);
    const Pass b = Soak(minutes, seed, /*recordEventSites=*/true);
    if (bench::Allocations::SitesRecorded() > 0) {
        std::printf("top allocation sites in event frames:\n");
        bench::Allocations::PrintTopSites(stdout, 8);
    }

    std::printf("final line: %s\n", a.summary.c_str());
    std::printf("runs restarted: %d\n", a.runs);
    const bool sameLine = a.summary == b.summary, sameSave = a.save == b.save;
    std::printf("same final line both times: %s; same save text: %s\n", sameLine ? "yes" : "NO",
                sameSave ? "yes" : "NO");
    std::printf("resident MB after each 10 game-minutes:");
    for (double mb : a.rssAtTenMinutes)
        std::printf(" %.1f", mb);
    std::printf("\n");
    if (a.rssAtTenMinutes.size() > 1) {
        const double growth = (a.rssAtTenMinutes.back() - a.rssAtTenMinutes.front()) /
                              static_cast<double>(a.rssAtTenMinutes.size() - 1);
        std::printf("growth after the first 10 minutes: %.2f MB per 10 game-minutes\n", growth);
    }
    auto perStep = [](uint64_t allocations, uint64_t steps) {
        return steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
    };
    auto u = [](uint64_t n) { return static_cast<unsigned long long>(n); };
    std::printf("heap allocations per steady fixed step: %.3f (%llu over %llu steps in %llu frames; "
                "worst frame %llu)\n",
                perStep(a.steadyAllocations, a.steadySteps), u(a.steadyAllocations), u(a.steadySteps),
                u(a.steadyFrames), u(a.worstSteadyFrame));
    std::printf("event frames: %llu, %llu allocations (%.1f per frame, worst %llu), %llu fixed steps\n",
                u(a.eventFrames), u(a.eventAllocations),
                a.eventFrames ? static_cast<double>(a.eventAllocations) / static_cast<double>(a.eventFrames)
                              : 0,
                u(a.worstEventFrame), u(a.eventSteps));
    std::printf("event allocations per 10 game-minutes after the first:");
    for (uint64_t n : a.eventAllocationsPerTenMinutes)
        std::printf(" %llu", u(n));
    std::printf("\n");
    std::printf("per fixed step of the fight, both kinds of frame: %.3f\n",
                perStep(a.steadyAllocations + a.eventAllocations, a.steadySteps + a.eventSteps));
    std::printf("clones built anew: %llu, against the pools' high-water marks: %llu\n", u(a.freshClones),
                u(a.cloneHighWater));
    return sameLine && sameSave ? 0 : 1;
}
