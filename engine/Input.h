#pragma once
// What the player does this frame, filled in by the platform before every frame and read by the
// game: the "Horizontal" and "Vertical" axes (keys, a controller's left stick), key presses and the
// on-screen joystick.

#include "engine/Math.h"

#include <string_view>

namespace engine {

// Keyboard keys, then a controller's buttons (any connected controller; the Start button counts as
// Escape). The D-pad also drives the axes; its Pad keys are for stepping through the interface.
enum class Key {
    A,
    D,
    S,
    W,
    F,
    G,
    P,
    Escape,
    Space,
    Return,
    Up,
    Down,
    Left,
    Right,
    F11,
    R,
    Tab,
    Shift, // either shift key
    PadA,
    PadB,
    PadX,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    // Not a key: the window went to the background. Pressed for the one frame the platform still
    // runs before it holds the game, never held.
    Away,
    Count
};

struct InputState {
    float horizontal = 0; // -1 to 1
    float vertical = 0;   // -1 to 1
    bool held[static_cast<int>(Key::Count)] = {};
    bool pressed[static_cast<int>(Key::Count)] = {}; // went down this frame
    // The on-screen joystick: active while a drag is held; value is -1 to 1 on each axis, 0 inside
    // the dead zone.
    bool joystickActive = false;
    Vector2 joystickValue;
    Vector2 joystickCenter; // logical canvas pixels, origin bottom left
};

class Input {
public:
    static float GetAxis(std::string_view axis); // "Horizontal" or "Vertical"
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool JoystickActive();
    static Vector2 JoystickValue();

    // Platform side: the state being filled for the coming frame.
    static InputState& State();
    // Something is held (a key, an axis, the joystick): what it drives moves every frame, so the
    // window must not wait for the next event.
    static bool AnyHeld();
    // Clears the this-frame presses once a frame has used them.
    static void EndFrame();
};

} // namespace engine
