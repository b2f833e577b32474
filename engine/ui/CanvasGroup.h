#pragma once
// Fades and locks a whole subtree: alpha multiplies down the tree; a group that is not interactable
// swallows presses (its objects still block what lies below, but get no events); a group that does
// not block raycasts lets the pointer through to what lies below.

#include "engine/Component.h"

namespace engine::ui {

class CanvasGroup : public ComponentT<CanvasGroup> {
public:
    GAME_COMPONENT(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false; // start afresh instead of combining with the groups above

    void VisitFields(FieldVisitor& v) override;
};

} // namespace engine::ui
