/*
 * Adds an on/off state to a selectable: a click goes through SetIsOn, which stores the state,
 * updates the graphic and then notifies.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(Toggle);

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", isOn);
    v.Field("graphic", graphic);
    v.Field("onValueChanged", onValueChanged.calls);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on) {
    // Setting the same state again stops here, so listeners hear real changes only.
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

} // namespace engine::ui
