#pragma once
// A world with the shipped content, ready to load a scene and run it on the virtual clock. Shared
// by tests, benchmarks and the headless game, so a situation is set up once, the same way.

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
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

    engine::World& World() { return *world_; }
    engine::ContentStore& Content() { return *content_; }
    engine::HeadlessRunner& Runner() { return runner_; }

    // Loads the scene at once; false when it is missing.
    bool Load(const std::string& scene);
    // Fixed steps and frames for `seconds` of real time at 60 frames a second.
    void RunSeconds(double seconds) { runner_.RunSeconds(seconds); }
    void RunFrames(uint64_t frames) { runner_.RunFrames(frames); }

private:
    std::unique_ptr<engine::ContentStore> content_;
    std::unique_ptr<engine::World> world_;
    engine::HeadlessRunner runner_;
    engine::ContentStore* previousContent_;
};

} // namespace game
