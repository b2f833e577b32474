/*
 * Answers input queries from the one InputState in the engine's context, which State() also hands
 * out for writing.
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
    // An unknown axis name reads as 0, like an axis at rest.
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

// Held keys, axes and the joystick keep their values until they are next written.
void Input::EndFrame() {
    for (bool& p : state().pressed)
        p = false;
}

} // namespace engine
