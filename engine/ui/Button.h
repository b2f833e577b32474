#pragma once
// A pressable control: onClick fires when the pointer goes up over the button it went down on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    GAME_COMPONENT(Button)

    UiEvent<> onClick; // JSON "onClick": [{target, component, operation}, ...]

    void VisitFields(FieldVisitor& v) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    // Fires onClick as a press would (ignored while not interactable).
    void Press();
};

} // namespace engine::ui
