/*
 * Hands the group's settings to a FieldVisitor by name, and does no fading or blocking itself.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::VisitFields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

} // namespace engine::ui
