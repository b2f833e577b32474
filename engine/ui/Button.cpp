/*
 * Sends pointer clicks and direct calls through the same Press, so both obey the same active and
 * interactable checks.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(Button);

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("onClick", onClick.calls);
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine::ui
