#pragma once
// The game without a window: frames run on a virtual clock as fast as the machine allows, in
// silence, and the last one can be drawn to a PNG with a software renderer.

#include "engine/Input.h"
#include "platform/app/CommandLine.h"

#include <functional>
#include <string>

namespace engine {
class ContentStore;
class ReplayPlayer;
class ReplayRecorder;
class World;
} // namespace engine

namespace platform {

class HeadlessApp {
public:
    static constexpr int kShotWidth = 540;
    static constexpr int kShotHeight = 960;

    HeadlessApp(engine::World& world, engine::ContentStore& content, const CommandLine& options)
        : world_(world), content_(content), options_(options) {}

    // Runs the frames asked for (or until the game quits); the exit code.
    int Run();
    // Before Run: record every frame's input, or play a recorded run to its end instead.
    void Record(engine::ReplayRecorder* recorder) { recorder_ = recorder; }
    void Replay(engine::ReplayPlayer* player) { player_ = player; }
    // Before Run: something that plays instead of a person writes into the input state each frame,
    // after the devices were read and before the recording and the tick see it. It is told whether
    // a person pressed anything this frame, and the frame's real length.
    using AutoInputFill = std::function<void(engine::InputState&, bool personActed, float frameTime)>;
    void AutoInput(AutoInputFill fill) { autoInput_ = std::move(fill); }
    // Draws the world as it stands into a PNG; false with a message when it cannot.
    bool SaveScreenshot(const std::string& file);

private:
    engine::World& world_;
    engine::ContentStore& content_;
    const CommandLine& options_;
    engine::ReplayRecorder* recorder_ = nullptr;
    engine::ReplayPlayer* player_ = nullptr;
    AutoInputFill autoInput_;
};

} // namespace platform
