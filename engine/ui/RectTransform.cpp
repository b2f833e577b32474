/*
 * Turns anchors, pivots and offsets into a rectangle on the canvas. PlacementOf climbs from an
 * object to its topmost canvas, then applies UiPlacement::Child once per level on the way down;
 * Rect, Size and Contains read the result. Nothing is cached, so a setter sees the tree as it
 * stands and each query costs a walk up it. Origins are kept y up and flipped as points enter or
 * leave.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine::ui {

GAME_REGISTER_COMPONENT(RectTransform);

namespace {
// Counter-clockwise in the canvas's y-up frame.
Vector2 Turn(Vector2 v, float degrees) {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
} // namespace

void RectTransform::VisitFields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
}

UiPlacement UiPlacement::Root() {
    return {{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f}, {1, 1}, {kCanvasWidth, kCanvasHeight}, {0.5f, 0.5f}};
}

UiPlacement UiPlacement::Child(const GameObject& go, const RectTransform* rt, const UiPlacement& parent) {
    // The parent's lower-left corner seen from its pivot: a parent 200 wide with pivot 0.5 starts
    // at -100.
    Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    UiPlacement p;
    Vector2 local;
    if (rt) {
        Vector2 aMin{parentMin.x + rt->anchorMin.x * parent.size.x,
                     parentMin.y + rt->anchorMin.y * parent.size.y};
        Vector2 aMax{parentMin.x + rt->anchorMax.x * parent.size.x,
                     parentMin.y + rt->anchorMax.y * parent.size.y};
        // Anchors at one point span nothing, so sizeDelta is the size itself; anchors at 0 and 1
        // in a parent 200 wide with a sizeDelta of -20 give 180.
        p.size = (aMax - aMin) + rt->sizeDelta;
        p.pivot = rt->pivot;
        local = {aMin.x + (aMax.x - aMin.x) * rt->pivot.x, aMin.y + (aMax.y - aMin.y) * rt->pivot.y};
        local = local + rt->anchoredPosition;
    } else {
        // Sharing the parent's pivot as well as its size makes the two rectangles coincide before
        // the object's own position, scale and turn.
        p.size = parent.size;
        p.pivot = parent.pivot;
    }
    local = local + Vector2(go.LocalPosition().x, go.LocalPosition().y);
    Vector2 offset{parent.scale.x * local.x, parent.scale.y * local.y};
    if (parent.rotation != 0) offset = Turn(offset, parent.rotation);
    p.origin = parent.origin + offset;
    p.scale = {parent.scale.x * go.LocalScale().x, parent.scale.y * go.LocalScale().y};
    p.rotation = parent.rotation + go.LocalRotation();
    return p;
}

Vector2 UiPlacement::PivotPoint() const {
    return {origin.x, kCanvasHeight - origin.y};
}

Vector2 UiPlacement::CenterPoint() const {
    Vector2 toCenter{scale.x * (0.5f - pivot.x) * size.x, scale.y * (0.5f - pivot.y) * size.y};
    if (rotation != 0) toCenter = Turn(toCenter, rotation);
    return {origin.x + toCenter.x, kCanvasHeight - (origin.y + toCenter.y)};
}

Vector2 UiPlacement::Unturn(Vector2 canvasPoint) const {
    if (rotation == 0) return canvasPoint;
    // Flipped to y up first, because Turn is counter-clockwise only in that frame, and flipped
    // back on return.
    Vector2 fromPivot{canvasPoint.x - origin.x, (kCanvasHeight - canvasPoint.y) - origin.y};
    Vector2 unturned = Turn(fromPivot, -rotation);
    return {origin.x + unturned.x, kCanvasHeight - (origin.y + unturned.y)};
}

bool UiPlacement::Contains(Vector2 canvasPoint) const {
    UiRect r = CanvasRect();
    Vector2 q = Unturn(canvasPoint);
    // The right and bottom edges are left out, so two rectangles that touch do not both take a
    // point on their border.
    return q.x >= r.x && q.x < r.x + r.width && q.y >= r.y && q.y < r.y + r.height;
}

UiRect UiPlacement::CanvasRect() const {
    float x0 = origin.x - scale.x * pivot.x * size.x;
    float y0 = origin.y - scale.y * pivot.y * size.y;
    float x1 = x0 + scale.x * size.x;
    float y1 = y0 + scale.y * size.y;
    // A negative scale swaps the edges: origin 200, scale -1, pivot 0.5 and width 100 give x0 =
    // 250 and x1 = 150, so left is 150 and the width stays positive.
    float left = std::fmin(x0, x1), right = std::fmax(x0, x1);
    float bottom = std::fmin(y0, y1), top = std::fmax(y0, y1);
    return {left, kCanvasHeight - top, right - left, top - bottom};
}

UiPlacement RectTransform::PlacementOf(const GameObject& go) {
    // The chain from the topmost canvas (or the top of the tree) down to `go`.
    constexpr int kMaxDepth = 64;
    const GameObject* chain[kMaxDepth];
    int depth = 0;
    int rootAt = -1;
    for (const GameObject* g = &go; g; g = g->Parent()) {
        GAME_ASSERT(depth < kMaxDepth, "UI tree too deep");
        // Overwritten by each canvas further up, so the topmost one wins over nested ones.
        if (g->GetComponent<Canvas>()) rootAt = depth;
        chain[depth++] = g;
    }
    if (rootAt < 0) rootAt = depth - 1;
    UiPlacement p = UiPlacement::Root();
    // Starts below the root, which stands for the full canvas whatever its own fields say; asked
    // about the root itself, the loop does not run.
    for (int i = rootAt - 1; i >= 0; --i)
        p = UiPlacement::Child(*chain[i], chain[i]->GetComponent<RectTransform>(), p);
    return p;
}

UiPlacement RectTransform::Placement() const {
    return PlacementOf(*gameObject());
}

UiRect RectTransform::Rect() const {
    return Placement().CanvasRect();
}

Vector2 RectTransform::Size() const {
    return Placement().size;
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 current = Size();
    // The anchors' span cancels out: with a span of 200 and sizeDelta -20 the size is 180, and
    // asking for 150 makes sizeDelta -50.
    sizeDelta = sizeDelta + (size - current);
}

void RectTransform::SetCanvasPosition(Vector2 canvasPoint) {
    UiPlacement p = Placement();
    Vector2 target{canvasPoint.x, kCanvasHeight - canvasPoint.y};
    // The parent's scale turns a canvas offset into the parent's pixels.
    float sx = gameObject()->LocalScale().x != 0 ? p.scale.x / gameObject()->LocalScale().x : 0;
    float sy = gameObject()->LocalScale().y != 0 ? p.scale.y / gameObject()->LocalScale().y : 0;
    // An axis with zero scale cannot be solved for, so it keeps its position.
    if (sx != 0) anchoredPosition.x += (target.x - p.origin.x) / sx;
    if (sy != 0) anchoredPosition.y += (target.y - p.origin.y) / sy;
}

bool RectTransform::Contains(Vector2 canvasPoint) const {
    return Placement().Contains(canvasPoint);
}

} // namespace engine::ui
