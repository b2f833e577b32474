#pragma once
// The run being played, kept beside the save as its recording, so that a reload, a killed app or a
// crash never loses it: the next start offers to continue it.
//
// A run's recording belongs to the run. It begins as the game scene loads (from the title, from a
// restart, or when the game starts in that scene), with the world as it stands then (the random
// source, the clocks, the save, the settings), and ends when the run is won or lost, or left for
// another scene. While the run is played it is kept every few seconds of run time (and when the
// window goes to the background) through the preference store's rule, as the save is: a new file
// replaces the old one atomically and the old one stays as the backup. A finished or left run
// leaves nothing to continue; the title's demo run is never kept.
//
// Continuing plays the kept recording again in a new world from the run's start, as fast as the
// machine goes, to its last kept frame; the same recording goes on from there, so the continued run
// is the same run, bit for bit, and is kept again as it is played.
//
//   game::KeptRun kept(driver, store, settings);
//   kept.Attach(world);                 // follows its scene loads; again for every new world
//   driver.afterFrame = [&](float dt) { kept.AfterFrame(dt); };
//   auto run = KeptRun::Find(store, digest, notice); // at a start: what there is to continue
//   kept.Continue(world, *run);         // in a new world: loads the game scene as the run began

#include "engine/replay/ReplayFile.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class FrameDriver;
class PrefStore;
class ReplayRecorder;
class World;
} // namespace engine

namespace game {

class KeptRun {
public:
    static constexpr const char* kKey = "keptRun.rep";
    static constexpr double kKeepEverySeconds = 5;

    // What a run's header says of the launch, besides what the world holds.
    struct Settings {
        std::string contentDigest;
        uint64_t seed = 0; // the process's seed, for people reading the header
        std::vector<std::string> debugSwitches;
        std::string breaths;
        std::string autoChoose;         // as resolved ("off", "first", "random", "prefer")
        std::filesystem::path recordTo; // --record: every run's recording is also written here
    };

    // `store` is the player's own folder: the demo's scratch store never holds a kept run. Without
    // a store (a recording watched) nothing is kept; the recording for --record still is.
    KeptRun(engine::FrameDriver& driver, engine::PrefStore* store, Settings settings);
    ~KeptRun();
    KeptRun(const KeptRun&) = delete;
    KeptRun& operator=(const KeptRun&) = delete;

    // The one of this process, for the title's offer (nullptr when runs are not kept: a replay).
    static KeptRun* Active();

    // Follows the scene loads of `world`: a run begins and ends with them.
    void Attach(engine::World& world);
    // No run is begun while this says so (the title's demo).
    std::function<bool()> skip;
    // Called once when the run being played ends (won, lost or left), then cleared: a continued
    // run's settings give way to the launch's.
    std::function<void()> onEnded;
    // After every frame, played or live.
    void AfterFrame(float frameTime);
    // Keeps the run as it stands now (the game is closing, or going to the background).
    void Flush();
    bool Recording() const { return recorder_ != nullptr; }

    // The kept run in `store` that this game can continue, checked against `contentDigest`. One that
    // cannot be continued (damaged, made with other content or by another format) is set aside
    // beside the save with the reason in `notice`, and its backup (the keep before) tried instead.
    static std::optional<engine::ReplayReadResult>
    Find(engine::PrefStore& store, const std::string& contentDigest, std::string& notice);
    // Lets the kept run go: the player chose to start anew.
    static void Abandon(engine::PrefStore& store);
    void LetGo();

    // Sets up `world` (new, empty) as the recorded run began and loads the game scene: the random
    // source, the clocks, the mask of the change from the title, the save (into the world's
    // current preference store; the run's settings too where that is not the player's store). The
    // caller has set the launch options of the header and plays the frames next; the run goes on
    // under the same header, kept again as it was.
    bool Start(engine::World& world, const engine::ReplayHeader& header);

    // The title's offer: continue asks for the kept run to be started before the next frame; the
    // owner of the world (main) does it. Taken once.
    void RequestContinue() { continueRequested_ = true; }
    bool TakeContinueRequest() { return std::exchange(continueRequested_, false); }

private:
    // The title has loaded: a kept run that can be continued is offered there.
    void Offer();
    void Begin(engine::World& world);
    void End();
    void Keep();
    engine::ReplayHeader Capture(const engine::World& world) const;

    engine::FrameDriver& driver_;
    engine::PrefStore* store_;
    Settings settings_;
    std::unique_ptr<engine::ReplayRecorder> recorder_;
    std::optional<engine::ReplayHeader> startWith_; // the next run start is this recorded one
    double sinceKept_ = 0;                          // run time since the run was last kept
    bool overSeen_ = false;                         // a frame has passed since the run was won or lost
    bool continueRequested_ = false;
};

// Sets the world's random source, clocks and mask as `start` says, for a run played from its start.
void RestoreRunStart(engine::World& world, const engine::RunStart& start);

} // namespace game
