#pragma once
// Lets W and S and a controller's stick scroll a list (a ScrollRect on the same object) while the
// screen it is on has the keyboard, that is while its FocusScope is the one listening. The arrow
// keys and the D-pad stay with the focus, and the list scrolls to show the cell they focus.

#include "engine/Component.h"

namespace engine::ui {
class FocusScope;
class RectTransform;
} // namespace engine::ui

namespace game {

class ScrollByKeys : public engine::Component {
public:
    GAME_COMPONENT(ScrollByKeys)

    float speed = 1400; // canvas pixels a second at full tilt

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void RevealFocused(const engine::ui::FocusScope& scope, engine::ui::RectTransform& content);
};

} // namespace game
