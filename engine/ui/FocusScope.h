#pragma once
// Keyboard and controller navigation of the interface. A FocusScope marks a subtree (a panel, a
// screen) whose pressable objects can be reached without a pointer:
//
//   arrow keys / D-pad       move a visible focus to the nearest pressable in that direction,
//                            wrapping round at the edges; the first press only shows the focus
//   Tab / Shift+Tab          the next / previous pressable in reading order, wrapping round;
//                            the first press starts at the top (Shift+Tab: the end)
//   Return / Space / pad A   press the focused object: a pointer goes down and up at its middle
//                            through the EventSystem, exactly as a tap there would (so the
//                            object's own rules, such as a cell that is not yet choosable, hold)
//   Escape / pad B           fire onCancel, the scope's "back"; Escape is also read elsewhere
//                            (the pause key), so a scope with a way back says so in onCancel
//
// Only the topmost scope listens: the one under the highest canvas, the latest enabled among equals.
// A pressable is an active object of the subtree with a pointer-down or click handler (buttons,
// switches, list cells) that a tap at its middle would reach, so objects covered by another panel,
// shrunk to nothing or inside a locked CanvasGroup are skipped. Sliders and scroll lists (drag
// handlers) are not pressables.
//
// Use: add a FocusScope to a panel's root (in its template: {"type": "FocusScope"}), optionally
// naming the object focused first ("firstSelected") and the back action ("onCancel"). The UI
// system draws the focus as a frame around the focused object, turned with it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

class FocusScope : public Component {
public:
    GAME_COMPONENT(FocusScope)

    Ref<GameObject> firstSelected; // focused first; null: the first pressable in reading order
    UiEvent<> onCancel;            // Escape / pad B while this scope listens

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // The scope that listens now, or null.
    static FocusScope* Top(World& world);

    // The pressables of this scope, top to bottom and left to right. `out` is cleared and reused.
    void Pressables(std::vector<GameObject*>& out) const;
    // The focused object, null when none (or when it went away or can no longer be pressed).
    GameObject* Focused() const;
    bool FocusVisible() const { return visible_ && Focused(); }
    // Focuses `go` and shows the focus (null hides it).
    void Focus(GameObject* go);
    // One step in a direction of canvas pixels (y down): {0, 1} is down. Shows the focus; the first
    // step when nothing is focused focuses the first pressable instead of moving.
    void Move(Vector2 direction);
    // One step through the pressables in reading order (+1 next, -1 previous), wrapping round; the
    // first step when nothing is focused focuses the first pressable in reading order (the last for
    // -1), not firstSelected.
    void Step(int delta);
    // Presses the focused object; with nothing focused (or the focus hidden), shows the focus first.
    void Submit();
    void Cancel() { onCancel.Invoke(); }

private:
    bool IsPressable(GameObject* go) const;
    GameObject* Default() const;

    Ref<GameObject> focused_;
    bool visible_ = false;
    mutable std::vector<GameObject*> scratch_;
};

} // namespace engine::ui
