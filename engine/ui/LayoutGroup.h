#pragma once
// The base of the layouts that place an object's children: padding inside the own rectangle and
// where the block of children sits in what is left. Inactive children are skipped. A layout moves
// its children to the top-left anchor and sets their position (and size where it controls it).

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace engine::ui {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void VisitFields(FieldVisitor& v);
    float Horizontal() const { return static_cast<float>(left + right); }
    float Vertical() const { return static_cast<float>(top + bottom); }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAlign childAlignment = TextAlign::UpperLeft;

    void VisitFields(FieldVisitor& v) override;

    // The size the children want this object to have, given its current size.
    virtual Vector2 PreferredSize(Vector2 ownSize) const = 0;
    // Places the children inside a rectangle of `ownSize`.
    virtual void Arrange(Vector2 ownSize) = 0;

    // The size of a child rectangle inside a parent of parentSize.
    static Vector2 CurrentSize(const RectTransform& child, Vector2 parentSize);
    // What a child wants: a layout's or a text's preferred size, else its current size. A width
    // above 0 is the width the child will get, for texts that wrap.
    static Vector2 PreferredSizeOf(const GameObject& child, Vector2 parentSize, float width = 0);
    // 0, 0.5 or 1 for left/centre/right and upper/middle/lower.
    static float AlignX(TextAlign a);
    static float AlignY(TextAlign a);

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    LayoutGroup& operator=(const LayoutGroup&) = default;

    // The active children with a RectTransform, in order; reuses one buffer.
    const std::vector<RectTransform*>& LayoutChildren() const;
    // The size a child takes in the layout: preferred where the layout controls the axis or the
    // child fits itself, else its current size.
    static Vector2 LayoutSizeOf(const RectTransform& child, Vector2 parentSize, bool controlWidth,
                                bool controlHeight, float width = 0);
    // Puts a child at (x, y) from this rectangle's top-left corner, y down, with size (w, h).
    static void Place(RectTransform& child, float x, float y, float w, float h);

private:
    mutable std::vector<RectTransform*> children_;
};

} // namespace engine::ui
