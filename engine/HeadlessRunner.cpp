/*
 * Steps a world by a fixed frame time, without waiting between frames.
 */
#include "engine/HeadlessRunner.h"

#include "engine/World.h"

#include <cmath>

namespace engine {

void HeadlessRunner::RunFrames(uint64_t frames, const std::function<void(uint64_t)>& beforeFrame) {
    for (uint64_t i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame(i);
        world_.Tick(frameTime_);
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.51 seconds at 60 frames a second is 30.6, so 31 frames
    // run.
    RunFrames(static_cast<uint64_t>(std::llround(seconds / frameTime_)));
}

} // namespace engine
