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
// from its local pixels to canvas pixels, its local size and its turn. The rectangle is turned about
// its pivot by `rotation`, the sum of the objects' localRotation down the tree, so a wobbling panel
// turns its cells, images and texts with it. Scales are assumed uniform where a turn is involved:
// a turned parent with a squashed scale places its children as if the squash came after the turn.
struct UiPlacement {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    float rotation = 0; // degrees, counter-clockwise as seen on screen, about `origin`

    // The whole canvas, the parent of every root canvas's children.
    static UiPlacement Root();
    // The placement of `go` inside `parent`; `rt` may be null (the object fills its parent).
    static UiPlacement Child(const GameObject& go, const RectTransform* rt, const UiPlacement& parent);
    // The rectangle before its turn: canvas pixels, origin top-left, y down. Layouts and masks use
    // it as it stands; what is drawn is this rectangle turned by `rotation` about PivotPoint().
    UiRect CanvasRect() const;
    // The pivot, canvas pixels, top-left origin, y down: the point the rectangle turns about.
    Vector2 PivotPoint() const;
    // The middle of the drawn (turned) rectangle, canvas pixels, y down: where a press lands on it.
    Vector2 CenterPoint() const;
    // A canvas point (y down) expressed in the unturned rectangle's frame, so that it can be tested
    // against CanvasRect(): hit tests of turned rectangles happen in their own frame.
    Vector2 Unturn(Vector2 canvasPoint) const;
    // True when a canvas point (y down) lies inside the drawn, turned rectangle.
    bool Contains(Vector2 canvasPoint) const;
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
    // True when a canvas point (top-left, y down) lies inside the drawn (possibly turned) rectangle.
    bool Contains(Vector2 canvasPoint) const;

    // The placement of any object of a canvas, with or without a RectTransform.
    static UiPlacement PlacementOf(const GameObject& go);
};

} // namespace engine::ui
