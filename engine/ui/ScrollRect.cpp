/*
 * Scrolls a content rectangle behind a view by drag, wheel or code, and lets it glide on after a
 * drag. Moves go through MoveContent, which drops the axes that are switched off, and Clamp then
 * pulls the content back to the view's edges. Drag events add up the way moved in a frame;
 * LateUpdate turns that into a velocity while dragging and spends it as a glide afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Time.h"
#include "engine/World.h"

#include <cmath>

namespace engine::ui {

GAME_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::VisitFields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

UiRect ScrollRect::ViewRect() const {
    if (const RectTransform* vp = viewport.Get()) return vp->Rect();
    return RectTransform::PlacementOf(*gameObject()).CanvasRect();
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) canvasDelta.x = 0;
    if (!vertical) canvasDelta.y = 0;
    // A canvas offset in the content's parent's pixels (y up there).
    UiPlacement p = c->Placement();
    Vector3 own = c->gameObject()->LocalScale();
    // Dividing out the content's own scale leaves its parent's, the unit of anchoredPosition: with
    // placement scale 1 and own scale 0.5, a 10 pixel move adds 5. A zero scale leaves that axis
    // unmoved.
    float sx = own.x != 0 ? p.scale.x / own.x : 0;
    float sy = own.y != 0 ? p.scale.y / own.y : 0;
    if (sx != 0) c->anchoredPosition.x += canvasDelta.x / sx;
    if (sy != 0) c->anchoredPosition.y -= canvasDelta.y / sy;
}

Vector2 ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    if (!c) return {};
    UiRect view = ViewRect();
    UiRect r = c->Rect();
    Vector2 shift;
    // Content smaller than the view keeps to the top (left); larger content may not leave a gap.
    auto axis = [](float viewStart, float viewSize, float start, float size) {
        if (size <= viewSize) return viewStart - start;
        // With a view from 0 to 100 and content 300 long, a start of 20 gives -20 here, and a
        // start of -250 ends at 50, so the next line gives +50.
        if (start > viewStart) return viewStart - start;
        if (start + size < viewStart + viewSize) return viewStart + viewSize - (start + size);
        return 0.0f;
    };
    if (horizontal) shift.x = axis(view.x, view.width, r.x, r.width);
    if (vertical) shift.y = axis(view.y, view.height, r.y, r.height);
    if (shift.x != 0 || shift.y != 0) MoveContent(shift);
    return shift;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    dragging_ = true;
    velocity_ = {};
    frameDrag_ = {};
    // The way moved before the drag began counts too, so the content stays under the finger;
    // the move that began the drag follows in OnDrag.
    MoveContent(eventData.position - eventData.pressPosition - eventData.delta);
    Clamp();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!dragging_) return;
    MoveContent(eventData.delta);
    Vector2 shift = Clamp();
    // Adding the clamp's shift cancels movement the edge refused, so pulling against an end builds
    // up no speed. Several drag events may add up before LateUpdate reads the sum.
    frameDrag_ = frameDrag_ + eventData.delta + shift;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (dragging_) return; // the finger holding the list has the say
    velocity_ = {};
    MoveContent({-eventData.scrollDelta.x * kWheelStep, eventData.scrollDelta.y * kWheelStep});
    Clamp();
}

void ScrollRect::ScrollToStart() {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiRect view = ViewRect();
    const UiRect r = c->Rect();
    MoveContent({view.x - r.x, view.y - r.y});
    velocity_ = {};
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        // Smoothed so that one uneven frame does not decide the flick.
        Vector2 measured = frameDrag_ / dt;
        velocity_ = velocity_ + (measured - velocity_) * std::fmin(1.0f, dt * 10);
        frameDrag_ = {};
    } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        MoveContent(velocity_ * dt);
        // The rate is the share of speed kept after one second, so the glide slows alike at any
        // frame rate.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (velocity_.Magnitude() < 1) velocity_ = {};
    } else {
        velocity_ = {};
    }
    if (!dragging_) {
        // Runs on idle frames too, so content that was resized returns to its bounds; hitting an
        // edge ends the glide on that axis only.
        Vector2 shift = Clamp();
        if (shift.x != 0) velocity_.x = 0;
        if (shift.y != 0) velocity_.y = 0;
    }
    // A glide moves the list with no input to wake the window.
    if (velocity_.x != 0 || velocity_.y != 0) World::Current().KeepAwake();
}

float ScrollRect::VerticalNormalizedPosition() const {
    const RectTransform* c = content.Get();
    if (!c) return 1;
    UiRect view = ViewRect();
    UiRect r = c->Rect();
    float range = r.height - view.height;
    if (range <= 0) return 1;
    // 1 is the top and 0 the bottom: content 300 high in a view of 100, scrolled down by 50, gives
    // 1 - 50 / 200 = 0.75.
    return Clamp01(1 - (view.y - r.y) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    RectTransform* c = content.Get();
    if (!c) return;
    UiRect view = ViewRect();
    UiRect r = c->Rect();
    float range = r.height - view.height;
    if (range <= 0) return;
    float targetY = view.y - (1 - Clamp01(position)) * range;
    bool v = vertical;
    // MoveContent would drop the y move while vertical is off, so it is switched on for this one
    // call.
    vertical = true;
    MoveContent({0, targetY - r.y});
    vertical = v;
    velocity_ = {};
}

} // namespace engine::ui
