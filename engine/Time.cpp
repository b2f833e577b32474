/*
 * Reads and sets the clock state that the current world keeps for itself and World::Tick moves on.
 */
#include "engine/Time.h"

#include "engine/World.h"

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
// A negative scale becomes 0. Tick has already worked out this frame's deltaTime, so a change
// shows from the next Tick.
void Time::SetTimeScale(float scale) {
    World::Current().time.timeScale = scale < 0 ? 0 : scale;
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
