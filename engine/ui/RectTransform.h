#pragma once
// The rectangle of a UI object, as designers know it: anchors in the parent's rectangle (0 to 1),
// a pivot in the own rectangle, the pivot's offset from the anchors and the size beyond the anchors'
// span. Inside a canvas y points up; Rect() gives canvas pixels with the origin top-left and y down,
// as the draw list wants them. Scale comes from the object's localScale about the pivot, and the
// object's localPosition (x, y) adds to anchoredPosition, so position tweens move UI objects too.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class RectTransform;

// Where an object's rectangle lies on the canvas: its pivot's canvas position (y up), the scale
// from its local pixels to canvas pixels and its local size.
struct UiPlacement {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};

    // The whole canvas, the parent of every root canvas's children.
    static UiPlacement Root();
    // The placement of `go` inside `parent`; `rt` may be null (the object fills its parent).
    static UiPlacement Child(const GameObject& go, const RectTransform* rt, const UiPlacement& parent);
    // Canvas pixels, origin top-left, y down.
    UiRect CanvasRect() const;
};

class RectTransform : public ComponentT<RectTransform> {
public:
    GAME_COMPONENT(RectTransform)

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100}; // tweened by DOSizeDelta

    void VisitFields(FieldVisitor& v) override;

    // Computed afresh from the tree (the nearest root canvas up, or the full canvas when none).
    UiPlacement Placement() const;
    UiRect Rect() const;
    // The size in own pixels, before any scale.
    Vector2 Size() const;
    // Makes the own size `size` with the current anchors.
    void SetSize(Vector2 size);
    // Moves the object so that its pivot is at a canvas point (pixels, top-left, y down).
    void SetCanvasPosition(Vector2 canvasPoint);
    // True when a canvas point (top-left, y down) lies inside the drawn rectangle.
    bool Contains(Vector2 canvasPoint) const;

    // The placement of any object of a canvas, with or without a RectTransform.
    static UiPlacement PlacementOf(const GameObject& go);
};

} // namespace engine::ui
