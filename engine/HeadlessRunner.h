#pragma once
// Drives a world's frame loop from a virtual clock, as fast as the machine allows.

#include <cstdint>
#include <functional>

namespace engine {

class World;

class HeadlessRunner {
public:
    explicit HeadlessRunner(World& world, float framesPerSecond = 60)
        : world_(world), frameTime_(1.0f / framesPerSecond) {}

    // Runs `frames` frames; `beforeFrame` (if set) runs ahead of each, e.g. to feed input.
    void RunFrames(uint64_t frames, const std::function<void(uint64_t frame)>& beforeFrame = {});
    // Runs frames until `seconds` of real (virtual) time have passed.
    void RunSeconds(double seconds);
    float FrameTime() const { return frameTime_; }

private:
    World& world_;
    float frameTime_;
};

} // namespace engine
