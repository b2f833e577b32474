#pragma once
// A session with the shipped content (set up as the game sets itself up), ready to load a scene and
// run it on the virtual clock. Shared by tests and benchmarks.

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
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
    // Fixed steps and frames for `seconds` of real time at 60 frames a second.
    void RunSeconds(double seconds) { runner_.RunSeconds(seconds); }
    void RunFrames(uint64_t frames) { runner_.RunFrames(frames); }

private:
    engine::Session session_;
    engine::HeadlessRunner runner_;
};

} // namespace game
