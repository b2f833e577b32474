// The long soak: an hour of game time played by the automatic player, run after run (each ended
// run restarts through the game's own restart, scene change and all), twice with one seed. It
// checks that both hours end in the same summary line and the same save text, that resident
// memory stops growing once the first ten minutes have warmed every pool and cache, and how many
// heap allocations a steady fixed step makes, with the call stacks behind them.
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
};

Pass Soak(int minutes, uint64_t seed, bool recordSites) {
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
        for (uint64_t f = 1; f <= frames; ++f) {
            autoplay.Fill(engine::Input::State());
            if (game::Player* p = game::Player::instance.Get())
                if (game::CharacterLife* life = p->GetComponent<game::CharacterLife>())
                    life->invincible = true;

            // Steady: a fight under way, away from scene loads and the ends of runs.
            const bool steady = !endedAt && f > loadedAt + 10 * kFps && f > 10 * 60 * kFps;
            const uint64_t stepsBefore = world.time.fixedStepCount;
            const uint64_t allocationsBefore = bench::Allocations::Count();
            if (steady && recordSites) bench::Allocations::SetRecordSites(true);
            runner.RunFrames(1);
            engine::ui::UiSystem::UpdateLayout(world);
            bench::Allocations::SetRecordSites(false);
            if (steady) {
                pass.steadySteps += world.time.fixedStepCount - stepsBefore;
                pass.steadyAllocations += bench::Allocations::Count() - allocationsBefore;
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
            if (f % (10 * 60 * kFps) == 0) pass.rssAtTenMinutes.push_back(ResidentMegabytes());
        }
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
    const Pass a = Soak(minutes, seed, /*recordSites=*/true);
    const Pass b = Soak(minutes, seed, /*recordSites=*/false);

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
    const double perStep =
        a.steadySteps ? static_cast<double>(a.steadyAllocations) / static_cast<double>(a.steadySteps) : 0;
    std::printf("heap allocations per steady fixed step: %.3f (%llu over %llu steps)\n", perStep,
                static_cast<unsigned long long>(a.steadyAllocations),
                static_cast<unsigned long long>(a.steadySteps));
    if (a.steadyAllocations) {
        std::printf("top allocation sites in steady steps:\n");
        bench::Allocations::PrintTopSites(stdout, 8);
    }
    return sameLine && sameSave ? 0 : 1;
}
