#pragma once
// Turns pointer input into UI events. The platform calls PointerDown/Move/Up with canvas pixels
// (origin top-left, y down); the mouse uses kMousePointerId, touches their finger ids (0 and up).
// Each event goes to the topmost raycast target under the pointer and bubbles up the tree to the
// nearest object with a handler for it. Enter and exit go to every object on the way from the old
// hovered object to the new one. A click fires when the pointer goes up over the object that took
// the press; a drag that starts on another handler (a scroll list) cancels the click.

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine::ui {

class EventSystem {
public:
    static constexpr int kMousePointerId = -1;
    // The pointer of presses made without one: keyboard and controller focus, automatic choices.
    static constexpr int kNavigationPointerId = -2;
    // Canvas pixels a pointer must move while down before a drag starts.
    static constexpr float kDragThreshold = 16;

    static void PointerDown(int pointerId, Vector2 position);
    static void PointerMove(int pointerId, Vector2 position);
    static void PointerUp(int pointerId, Vector2 position);
    // A wheel turned by `notches` with the pointer at `position`: goes to the nearest scroll
    // handler (a list) up the tree from what lies there.
    static void Scroll(int pointerId, Vector2 position, Vector2 notches);
    // A press and release at one point, as a quick tap there: down, up and the click.
    static void Tap(int pointerId, Vector2 position);
    // True when a UI object takes (or swallows) a press there, so the joystick should not start.
    static bool IsPointerOverUi(Vector2 position);
    // The object that would take an event at that point (null over nothing or a locked group).
    static GameObject* ObjectAt(Vector2 position);
    // The object under a pointer, for hover styling; null when none.
    static GameObject* HoveredObject(int pointerId);
    // Forgets every pointer without sending events (a new scene, a lost window focus).
    static void Reset();
};

} // namespace engine::ui
