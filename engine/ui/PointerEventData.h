#pragma once
// What a pointer handler is told: where the pointer is and which objects it is bound to.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;               // EventSystem::kMousePointerId for the mouse, 0 and up for touches
    Vector2 position;                // canvas pixels, origin top-left, y down
    Vector2 delta;                   // movement since the previous event of this pointer
    Vector2 pressPosition;           // where the pointer went down
    Vector2 scrollDelta;             // a wheel's turn in notches: y > 0 away from the user, x > 0 right
    Ref<GameObject> pointerEnter;    // the object under the pointer (the raycast hit)
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the object hit when the pointer went down
    Ref<GameObject> pointerDrag;     // the object being dragged, if any
    bool dragging = false;
    bool eligibleForClick = false;
};

} // namespace engine::ui
