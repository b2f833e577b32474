#pragma once
// A session with the shipped content (set up as the game sets itself up), ready to load a scene and
// run it on the virtual clock. Shared by tests and benchmarks. Like any run without a player it
// answers the choice panels itself (a seeded random cell) unless the launch options already say
// how; a test that presses cells itself sets AutoChoose::Off.

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/LaunchOptions.h"
#include "engine/Session.h"
#include "engine/World.h"

#include <filesystem>
#include <memory>
#include <string>

namespace game {

class Scenario {
public:
    // contentRoot empty: the shipped content folder.
    explicit Scenario(std::filesystem::path contentRoot = {});
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    engine::World& World() { return session_.GetWorld(); }
    engine::ContentStore& Content() { return session_.Content(); }
    engine::HeadlessRunner& Runner() { return runner_; }

    // Loads the scene at once; false when it is missing.
    bool Load(const std::string& scene);
    // Fixed steps and frames for `seconds` of real time at 60 frames a second. Each frame starts
    // with the interface laid out, as in the headless game, so presses land where cells are shown.
    void RunSeconds(double seconds);
    void RunFrames(uint64_t frames);

private:
    engine::Session session_;
    engine::HeadlessRunner runner_;
    engine::AutoChoose previousAutoChoose_;
};

} // namespace game
