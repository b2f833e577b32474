#pragma once
// A list that scrolls when dragged or under a turned mouse wheel: the content rectangle moves under
// the viewport (its own rectangle unless one is set), never past its ends, and glides on after a
// flick, on real time so lists scroll while the game is paused.

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public ComponentT<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    GAME_COMPONENT(ScrollRect)

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // null: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity left after one second of gliding

    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

    static constexpr float kWheelStep = 150; // canvas pixels per notch of the wheel

    // Shows the start of the content (its top, its left), as a list that has just opened.
    void ScrollToStart();

    // 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Canvas pixels per second, y down.
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

private:
    UiRect ViewRect() const;
    // Moves the content by a canvas offset (pixels, y down) on the enabled axes.
    void MoveContent(Vector2 canvasDelta);
    // Pulls the content back inside its limits; returns the canvas offset applied.
    Vector2 Clamp();

    Vector2 velocity_;
    Vector2 frameDrag_; // dragged this frame, for the velocity
    bool dragging_ = false;
};

} // namespace engine::ui
