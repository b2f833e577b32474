/*
 * Shared tools for the layout groups: listing the children that take part, measuring them and
 * writing their rectangles. LayoutSizeOf decides for each axis whether a child keeps its current
 * size or gets its preferred one, and PreferredSizeOf finds the latter, going down into nested
 * groups through their own PreferredSize. Place then turns a top-left position and size into
 * anchors and offsets.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RectOffset::VisitFields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

// The anchors' share of the parent plus sizeDelta: anchors 0 to 1 with a sizeDelta of -20 in a
// parent of 300 give 280.
Vector2 LayoutGroup::CurrentSize(const RectTransform& child, Vector2 parentSize) {
    return {(child.anchorMax.x - child.anchorMin.x) * parentSize.x + child.sizeDelta.x,
            (child.anchorMax.y - child.anchorMin.y) * parentSize.y + child.sizeDelta.y};
}

// An enabled layout group decides first, then an enabled text; anything else prefers the size it
// has. A width above 0 replaces the child's own before measuring.
Vector2 LayoutGroup::PreferredSizeOf(const GameObject& child, Vector2 parentSize, float width) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    Vector2 current = rt ? CurrentSize(*rt, parentSize) : parentSize;
    if (width > 0) current.x = width;
    if (const LayoutGroup* group = child.GetComponent<LayoutGroup>(); group && group->enabled())
        return group->PreferredSize(current);
    if (const Text* text = child.GetComponent<Text>(); text && text->enabled()) {
        // The width is asked for with 0, but the height for the width the text has now, so the two
        // can come from different line breaks.
        Vector2 oneLine = text->PreferredSize(0);
        return {oneLine.x, text->PreferredSize(current.x).y};
    }
    return current;
}

Vector2 LayoutGroup::LayoutSizeOf(const RectTransform& child, Vector2 parentSize, bool controlWidth,
                                  bool controlHeight, float width) {
    const ContentSizeFitter* fitter = child.GetComponent<ContentSizeFitter>();
    if (fitter && !fitter->enabled()) fitter = nullptr;
    bool prefWidth = controlWidth || (fitter && fitter->horizontalFit != FitMode::Unconstrained);
    bool prefHeight = controlHeight || (fitter && fitter->verticalFit != FitMode::Unconstrained);
    Vector2 size = CurrentSize(child, parentSize);
    if (width > 0) size.x = width;
    if (prefWidth || prefHeight) {
        Vector2 pref = PreferredSizeOf(*child.gameObject(), parentSize, width);
        // An imposed width wins over the preferred one; only the height is then taken from the
        // measurement.
        if (prefWidth && width <= 0) size.x = pref.x;
        if (prefHeight) size.y = pref.y;
    }
    return size;
}

// The fraction of spare space to leave before the content: 0 at the left, 0.5 centred, 1 at the
// right.
float LayoutGroup::AlignX(TextAlign a) {
    switch (a) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
        return 0.5f;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
        return 1;
    default:
        return 0;
    }
}

float LayoutGroup::AlignY(TextAlign a) {
    switch (a) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
        return 0.5f;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
        return 1;
    default:
        return 0;
    }
}

// Refills and returns the same buffer on each call, so a reference from an earlier call sees the
// new list. Inactive children and those without a RectTransform take no space.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (GameObject* child : gameObject()->Children())
        if (child->IsAlive() && child->ActiveSelf())
            if (RectTransform* rt = child->GetComponent<RectTransform>()) children_.push_back(rt);
    return children_;
}

// x and y run right and down from the parent's top-left corner, while anchoredPosition points to
// the pivot with y up. A 100 by 40 child at (10, 20) with a central pivot gets (60, -40). Its
// former anchors are lost, so it no longer stretches with the parent by itself.
void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = {w, h};
    child.anchoredPosition = {x + child.pivot.x * w, -(y + (1 - child.pivot.y) * h)};
}

} // namespace engine::ui
