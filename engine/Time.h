#pragma once
// The clocks of the current world. Scaled time is real time times the global time scale; the
// fixed step is 0.02 s of scaled time.

#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr float kFixedDeltaTime = 0.02f;
    // A slow frame counts as at most this long, so a hitch cannot spiral into endless catch-up.
    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    float timeScale = 1;
    float deltaTime = 0;         // scaled length of the current frame
    float unscaledDeltaTime = 0; // real length of the current frame
    double time = 0;             // scaled seconds since the world began
    double unscaledTime = 0;     // real seconds since the world began
    double fixedTime = 0;        // scaled seconds of fixed steps run so far
    double accumulator = 0;      // scaled time not yet consumed by fixed steps
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    // Passes over the components waiting for their Start, finished so far. What is made before or
    // during a pass starts in it, so something made when this read n has started once it reads
    // more: how many small things kept in one component (the floating numbers) start as each
    // would on its own.
    uint64_t startPasses = 0;
    bool inFixedStep = false;
};

class Time {
public:
    // Inside a fixed step this is the fixed step's length, as gameplay code expects.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return TimeState::kFixedDeltaTime; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double Now();     // scaled
    static double RealNow(); // real
    static uint64_t FrameCount();
};

} // namespace engine
