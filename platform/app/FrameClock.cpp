/*
 * Turns clock readings into frame lengths, with last_ as the only time kept between calls.
 */
#include "platform/app/FrameClock.h"

namespace platform {

std::optional<float> FrameClock::Frame(double nowSeconds) {
    if (Holding()) {
        last_.reset();
        return std::nullopt;
    }
    // A reading earlier than the last also gives 1/60 s, never a negative step.
    float elapsed = last_ && nowSeconds >= *last_ ? static_cast<float>(nowSeconds - *last_) : kNominalFrame;
    last_ = nowSeconds;
    return elapsed;
}

} // namespace platform
