/*
 * Every query and the platform's writes reach one InputState in the current context, so nothing is
 * cached here.
 */
#include "engine/Input.h"

#include "engine/Context.h"

namespace engine {

namespace {
InputState& state() {
    return TheContext().input;
}
} // namespace

InputState& Input::State() {
    return state();
}

float Input::GetAxis(std::string_view axis) {
    if (axis == "Horizontal") return state().horizontal;
    if (axis == "Vertical") return state().vertical;
    // An unrecognised axis name reads as 0, as if nothing were pushed.
    return 0;
}

bool Input::GetKey(Key k) {
    return state().held[static_cast<int>(k)];
}
bool Input::GetKeyDown(Key k) {
    return state().pressed[static_cast<int>(k)];
}
bool Input::JoystickActive() {
    return state().joystickActive;
}
Vector2 Input::JoystickValue() {
    return state().joystickValue;
}

bool Input::AnyHeld() {
    const InputState& s = state();
    if (s.horizontal != 0 || s.vertical != 0 || s.joystickActive) return true;
    for (bool held : s.held)
        if (held) return true;
    return false;
}

// Only the presses are cleared: held keys, axes and the joystick keep their values until State()
// is written again.
void Input::EndFrame() {
    for (bool& p : state().pressed)
        p = false;
}

} // namespace engine
