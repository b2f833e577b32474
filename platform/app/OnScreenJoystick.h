#pragma once
// The on-screen joystick: it appears where a drag starts, its knob follows the drag within a
// radius, and its value is the knob's offset from the centre over that radius, zero inside a small
// dead zone. Positions are canvas pixels (1080 x 1920, top left, y down); the value has y up.

#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"

namespace platform {

class OnScreenJoystick {
public:
    static constexpr float kRadius = 150;     // canvas pixels the knob may travel
    static constexpr float kDeadZone = 0.15f; // fraction of the radius that still reads as 0
    static constexpr float kBaseSize = 2 * kRadius;
    static constexpr float kKnobSize = 120;

    // Starts a drag with this pointer; ignored while another pointer holds the joystick.
    void Begin(int pointer, engine::Vector2 canvasPx);
    void Move(int pointer, engine::Vector2 canvasPx);
    void End(int pointer);
    void Cancel() { active_ = false; }

    bool Active() const { return active_; }
    engine::Vector2 Center() const { return center_; }
    engine::Vector2 Knob() const { return knob_; }
    // -1..1 per axis, y up; zero when inactive or inside the dead zone.
    engine::Vector2 Value() const;

    // The base and the knob, half transparent, on top of the interface.
    void AppendDrawItems(engine::ui::UiDrawList& list) const;

private:
    bool active_ = false;
    int pointer_ = -1;
    engine::Vector2 center_;
    engine::Vector2 knob_;
};

} // namespace platform
