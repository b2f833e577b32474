#pragma once
// The game without a window: frames run on a virtual clock as fast as the machine allows, in
// silence, and the last one can be drawn to a PNG with a software renderer.

#include "engine/Input.h"
#include "platform/app/CommandLine.h"

#include <memory>
#include <string>

namespace engine {
class ContentStore;
class FrameDriver;
class World;
} // namespace engine

namespace platform {

class HeadlessApp {
public:
    static constexpr int kShotWidth = 540;
    static constexpr int kShotHeight = 960;

    static constexpr float kFrameTime = 1.0f / 60;

    // The driver plays every frame (a recording's, or live ones of kFrameTime).
    HeadlessApp(engine::FrameDriver& driver, engine::ContentStore& content, const CommandLine& options)
        : driver_(driver), content_(content), options_(options) {}
    // With a driver of its own over `world` (tests).
    HeadlessApp(engine::World& world, engine::ContentStore& content, const CommandLine& options);
    engine::FrameDriver& Driver() { return driver_; }

    // Runs the frames asked for (or until the game quits, or a watched recording ends); the exit
    // code.
    int Run();
    // Draws the world as it stands into a PNG; false with a message when it cannot.
    bool SaveScreenshot(const std::string& file);

private:
    std::unique_ptr<engine::FrameDriver> ownDriver_;
    engine::FrameDriver& driver_;
    engine::ContentStore& content_;
    const CommandLine& options_;
};

} // namespace platform
