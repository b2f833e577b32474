#pragma once
// Turns the input device into two axis values: the keyboard or a controller ("Pc"), or the
// on-screen joystick ("Android"). A joystick drag always wins while it is held, so a desktop
// player can also play with the mouse.

#include "engine/Component.h"

namespace game {

class InputManager : public engine::ComponentT<InputManager> {
public:
    GAME_COMPONENT(InputManager)

    enum class InputType : int32_t { Pc = 0, Android = 1 };

    static engine::Ref<InputManager> instance;

    InputType thisInputType = InputType::Pc;
    float horizontalValue = 0;
    float verticalValue = 0;
    // The on-screen joystick is the platform's (engine::Input); its snapping per axis is ours.
    bool joystickSnapHorizontal = false;
    bool joystickSnapVertical = false;

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // A joystick axis value with snapping: -1, 0 or 1.
    static float Snap(float value);
};

} // namespace game
