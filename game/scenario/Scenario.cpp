/*
 * Wraps a session and its frame runner for one headless run, and adapts process-wide state to it.
 * The constructor may set the auto-choose option and clears the input; the destructor puts back
 * the option alone, so two scenarios should not overlap unless one is nested in the other.
 */
#include "game/scenario/Scenario.h"

#include "engine/Input.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace game {

namespace {
std::filesystem::path ShippedContent() {
    return engine::ContentStore::FindRoot(nullptr);
}
} // namespace

// runner_ is built from the world of session_, so session_ must stay declared before it. The old
// option is read here, before the body can change it.
Scenario::Scenario(std::filesystem::path contentRoot)
    : session_(contentRoot.empty() ? ShippedContent() : contentRoot), runner_(session_.GetWorld()),
      previousAutoChoose_(engine::LaunchOptions::Current().autoChoose) {
    if (previousAutoChoose_ == engine::AutoChoose::Unset)
        engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Random;
    // Input is process-wide: a scenario starts with nothing held, whatever ran before it.
    engine::Input::State() = {};
}

Scenario::~Scenario() {
    engine::LaunchOptions::Current().autoChoose = previousAutoChoose_;
}

void Scenario::RunFrames(uint64_t frames) {
    runner_.RunFrames(frames, [this](uint64_t) { engine::ui::UiSystem::UpdateLayout(World()); });
}

void Scenario::RunSeconds(double seconds) {
    // Rounded to the nearest whole frame: at 60 frames a second, 0.11 s is 6.6 frames and runs 7.
    RunFrames(static_cast<uint64_t>(std::llround(seconds / runner_.FrameTime())));
}

bool Scenario::Load(const std::string& scene) {
    return World().LoadSceneNow(scene);
}

} // namespace game
