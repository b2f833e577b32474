// A fight under way allocates nothing on the heap outside its events. The program counts every
// allocation (the benchmarks' counting allocator replaces operator new here), plays the game scene
// as the automatic player, and after a warm-up that fills the pools counts what the steady frames
// allocate. An event frame is one in which a choice panel opens, stands or closes, or the fight is
// bigger than ever before (a pool of clones or the world's object count at a new high).
//
// A few lists still grow to a new high in steady frames now and then (the crowd spreading wider
// than before, a feather's save written), so the bound is one allocation per hundred frames: what a
// hit, a sound, a spawn or a death that allocated would exceed many times over.

#include "../../bench/CountingAllocator.h"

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

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kFps = 60;

bool ChoicePanelOpen() {
    game::GameManager* gm = game::GameManager::instance.Get();
    return gm && gm->choicePanels.AnyOpen();
}

} // namespace

TEST(SteadyFight, AllocatesNothingOutsideItsEvents) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("breathroad-steady-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    uint64_t steadyFrames = 0, steadyAllocations = 0, eventFrames = 0;
    {
        engine::Random::Seed(1);
        engine::Session session(engine::ContentStore::FindRoot(nullptr), data);
        engine::World& world = session.GetWorld();
        engine::Input::State() = {};
        engine::Time::SetTimeScale(1);
        engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Prefer;
        ASSERT_TRUE(world.LoadSceneNow("game"));
        engine::HeadlessRunner runner(world, kFps);
        game::AutoPlayer autoplay;
        auto frame = [&] {
            autoplay.Fill(engine::Input::State());
            if (game::Player* p = game::Player::instance.Get())
                if (game::CharacterLife* life = p->GetComponent<game::CharacterLife>())
                    life->invincible = true; // the fight must go on for the whole count
            runner.RunFrames(1);
            engine::ui::UiSystem::UpdateLayout(world);
            engine::Input::EndFrame();
        };
        for (int f = 0; f < 3 * 60 * kFps; ++f)
            frame();
        size_t mostObjects = world.LiveObjectCount();
        bench::Allocations::DropSitesAfter(0);
        for (int f = 0; f < 2 * 60 * kFps && game::GameManager::RunIsIdle(); ++f) {
            const bool panel = ChoicePanelOpen();
            const uint64_t fresh = world.FreshClones();
            const uint64_t before = bench::Allocations::Count();
            const size_t sites = bench::Allocations::SitesRecorded();
            bench::Allocations::SetRecordSites(true);
            frame();
            bench::Allocations::SetRecordSites(false);
            const bool event = panel || ChoicePanelOpen() || world.FreshClones() != fresh ||
                               world.LiveObjectCount() > mostObjects;
            mostObjects = std::max(mostObjects, world.LiveObjectCount());
            if (event) {
                ++eventFrames;
                bench::Allocations::DropSitesAfter(sites);
            } else {
                ++steadyFrames;
                steadyAllocations += bench::Allocations::Count() - before;
            }
        }
    }
    std::filesystem::remove_all(data);
    EXPECT_GT(steadyFrames, 5000u);
    EXPECT_LE(steadyAllocations, steadyFrames / 100) << "over " << steadyFrames << " steady frames ("
                                                     << eventFrames << " event frames); see the sites below";
    if (steadyAllocations > steadyFrames / 100) bench::Allocations::PrintTopSites(stderr, 10);
    std::printf("steady frames: %llu, allocations in them: %llu; event frames: %llu\n",
                static_cast<unsigned long long>(steadyFrames),
                static_cast<unsigned long long>(steadyAllocations),
                static_cast<unsigned long long>(eventFrames));
}
