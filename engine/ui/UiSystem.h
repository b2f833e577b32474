#pragma once
// Runs the interface once per frame, after the world's frame: UpdateLayout places what layouts,
// fitters and sliders control (rectangles themselves are computed from the tree whenever asked),
// then CollectDrawList flattens every active canvas, back to front, into the draw list. Raycast
// finds the object under a point for the event system.

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

struct UiRaycastHit {
    GameObject* object = nullptr; // the topmost raycast target under the point
    bool interactable = true;     // false: it lies in a locked CanvasGroup and takes no events
};

class UiSystem {
public:
    static void UpdateLayout(World& world);
    // Reuses the list's items and storage, so a steady frame does not allocate.
    static void CollectDrawList(World& world, UiDrawList& list);
    static UiRaycastHit Raycast(World& world, Vector2 canvasPoint);
};

} // namespace engine::ui
