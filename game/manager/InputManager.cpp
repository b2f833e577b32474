/*
 * Writes the two axis values once per Update from either the joystick or the keyboard axes, never
 * a mix of both. Snapping applies to the joystick alone and is chosen per axis.
 */
#include "game/manager/InputManager.h"

#include "engine/Input.h"

namespace game {

GAME_REGISTER_COMPONENT(InputManager);

engine::Ref<InputManager> InputManager::instance;

void InputManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("thisInputType", thisInputType);
    v.Field("joystickSnapHorizontal", joystickSnapHorizontal);
    v.Field("joystickSnapVertical", joystickSnapVertical);
}

void InputManager::Awake() {
    instance = this;
}

// Both bounds are strict: 0.6 gives 1, while 0.5 and -0.5 still give 0.
float InputManager::Snap(float value) {
    if (value > 0.5f) return 1;
    if (value < -0.5f) return -1;
    return 0;
}

void InputManager::Update() {
    // In Android mode this holds even without a drag, so the named axes are not read there.
    const bool joystick = thisInputType == InputType::Android || engine::Input::JoystickActive();
    if (joystick) {
        const engine::Vector2 v = engine::Input::JoystickValue();
        horizontalValue = joystickSnapHorizontal ? Snap(v.x) : v.x;
        verticalValue = joystickSnapVertical ? Snap(v.y) : v.y;
    } else if (thisInputType == InputType::Pc) {
        horizontalValue = engine::Input::GetAxis("Horizontal");
        verticalValue = engine::Input::GetAxis("Vertical");
    }
}

} // namespace game
