#include "engine/Time.h"

#include "engine/World.h"

#include <cmath>

namespace engine {

// The clock of the current world.
float Time::DeltaTime() {
    World& w = World::Current();
    return w.time.inFixedStep ? TimeState::kFixedDeltaTime : w.time.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return World::Current().time.unscaledDeltaTime;
}
float Time::TimeScale() {
    return World::Current().time.timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative or not finite stops the clock rather than running it backwards or without bound.
    World::Current().time.timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
}
double Time::Now() {
    return World::Current().time.time;
}
double Time::RealNow() {
    return World::Current().time.unscaledTime;
}
uint64_t Time::FrameCount() {
    return World::Current().time.frameCount;
}

} // namespace engine
