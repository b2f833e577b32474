#pragma once
// Decides, once per turn of the windowed loop, whether the world runs and for how long. While the
// window is minimised or in the background the whole game holds (no frame at all), and when it
// comes back it carries on from where it was instead of catching up on the time it was away.

#include <optional>

namespace platform {

class FrameClock {
public:
    static constexpr float kNominalFrame = 1.0f / 60;

    explicit FrameClock(bool runUnfocused) : runUnfocused_(runUnfocused) {}

    static bool ShouldHold(bool runUnfocused, bool focused, bool minimised) {
        return !runUnfocused && (minimised || !focused);
    }

    void SetFocused(bool focused) { focused_ = focused; }
    void SetMinimised(bool minimised) { minimised_ = minimised; }
    bool Holding() const { return ShouldHold(runUnfocused_, focused_, minimised_); }

    // The real seconds to give the world this turn, or nothing while holding. The first frame, and
    // the first after a hold, count as one nominal frame.
    std::optional<float> Frame(double nowSeconds);

private:
    bool runUnfocused_;
    bool focused_ = true;
    bool minimised_ = false;
    std::optional<double> last_;
};

} // namespace platform
