/*
 * Combines three runtime flags (pointer inside, pointer down, allowed by the groups above) with
 * the saved settings into one tint on the target graphic. Pointer events and group changes store
 * their flag and call UpdateTint, which picks the colour afresh from the current state, so no
 * handler needs to know what the others did.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"

namespace engine::ui {

void ColorBlock::VisitFields(FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("highlightedColor", highlightedColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
}

// The three runtime flags are left out and start at their defaults, so a copy taken while the
// original is held down starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerEnterHandler(other), IPointerExitHandler(other), IPointerDownHandler(other),
      IPointerUpHandler(other), interactable(other.interactable), targetGraphic(other.targetGraphic),
      transition(other.transition), colors(other.colors) {}

// Assignment runs no member initialisers, so the flags are reset by hand. The tint itself changes
// at the next UpdateTint.
Selectable& Selectable::operator=(const Selectable& other) {
    Component::operator=(other);
    interactable = other.interactable;
    targetGraphic = other.targetGraphic;
    transition = other.transition;
    colors = other.colors;
    groupsAllowInteraction_ = true;
    pointerInside_ = false;
    pointerDown_ = false;
    return *this;
}

void Selectable::VisitFields(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("targetGraphic", targetGraphic);
    v.Field("transition", transition);
    v.Field("colors", colors);
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::OnEnable() {
    UpdateTint();
}

// Both flags are cleared before the tint is chosen, so a control disabled while held does not come
// back looking pressed.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    UpdateTint();
}
void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    UpdateTint();
}
void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    UpdateTint();
}
void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    UpdateTint();
}

void Selectable::SetGroupsAllowInteraction(bool allow) {
    groupsAllowInteraction_ = allow;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // White is written on each call here, which clears a tint left from an earlier ColorTint
    // setting.
    if (transition != Transition::ColorTint) {
        g->tint = Color::White();
        return;
    }
    // The order is the precedence: disabled beats pressed, pressed beats highlighted. A press
    // dragged off the control shows normalColor, and pressedColor again once the pointer returns.
    if (!IsInteractable())
        g->tint = colors.disabledColor;
    else if (pointerDown_ && pointerInside_)
        g->tint = colors.pressedColor;
    else if (pointerInside_)
        g->tint = colors.highlightedColor;
    else
        g->tint = colors.normalColor;
}

} // namespace engine::ui
