#pragma once
// An on/off switch: a click flips isOn; `graphic` (the check mark) is shown only while on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Toggle : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
public:
    GAME_COMPONENT(Toggle)

    bool isOn = true;
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged; // JSON "onValueChanged": [{target, component, operation}, ...]

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnPointerClick(const PointerEventData& eventData) override;

    // Sets the state and tells onValueChanged when it changed.
    void SetIsOn(bool on);
    // Sets the state without telling anyone (showing a stored setting).
    void SetIsOnWithoutNotify(bool on);
    // Shows or hides the graphic to match isOn.
    void UpdateGraphic();
};

} // namespace engine::ui
