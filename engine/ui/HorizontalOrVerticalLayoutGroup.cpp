/*
 * Measures and arranges children in one line, as a row or a column depending on IsVertical. Both
 * passes size each child through LayoutSizeOf with the same arguments, so the preferred size and
 * the final arrangement rest on the same numbers. Arrange first totals the children to find the
 * spare space, then walks them again with a cursor, giving each a slot and calling Place.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("spacing", spacing);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize(Vector2 ownSize) const {
    const bool vertical = IsVertical();
    const auto& children = LayoutChildren();
    float along = 0, across = 0;
    // A column that stretches its cells across knows their width before their (wrapped) height.
    const float width =
        vertical && childControlWidth && childForceExpandWidth ? ownSize.x - padding.Horizontal() : 0;
    for (const RectTransform* c : children) {
        Vector2 s = LayoutSizeOf(*c, ownSize, childControlWidth, childControlHeight, width);
        along += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    // Gaps lie only between children, so an empty group measures just its padding.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    return vertical ? Vector2{across + padding.Horizontal(), along + padding.Vertical()}
                    : Vector2{along + padding.Horizontal(), across + padding.Vertical()};
}

void HorizontalOrVerticalLayoutGroup::Arrange(Vector2 ownSize) {
    const auto& children = LayoutChildren();
    if (children.empty()) return;
    const bool vertical = IsVertical();
    // Work in (along, across) so one loop serves rows and columns.
    const bool controlAlong = vertical ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical ? childForceExpandWidth : childForceExpandHeight;
    const float alignAlong = vertical ? AlignY(childAlignment) : AlignX(childAlignment);
    const float alignAcross = vertical ? AlignX(childAlignment) : AlignY(childAlignment);
    const float startAlong = vertical ? static_cast<float>(padding.top) : static_cast<float>(padding.left);
    const float startAcross = vertical ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    const float spaceAlong = (vertical ? ownSize.y - padding.Vertical() : ownSize.x - padding.Horizontal());
    const float spaceAcross = (vertical ? ownSize.x - padding.Horizontal() : ownSize.y - padding.Vertical());

    // The same width rule as in PreferredSize: 0 imposes no width, anything above it makes wrapped
    // heights come out for the final width.
    const float width = vertical && controlAcross && expandAcross ? spaceAcross : 0;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) {
        Vector2 s = LayoutSizeOf(*c, ownSize, childControlWidth, childControlHeight, width);
        total += vertical ? s.y : s.x;
    }
    float spare = spaceAlong - total;
    // Spare space is split evenly: 320 of space, three children of 80 and gaps of 10 leave 320 -
    // 260 = 60, so each slot grows by 20 to 100. Children that already overflow are not shrunk.
    float share = expandAlong && spare > 0 ? spare / static_cast<float>(children.size()) : 0;
    // Once shared out, the spare space is used up and the line starts at the padding. Otherwise
    // alignment shifts the whole line; a negative spare makes a centred line stick out equally at
    // both ends.
    float cursor = startAlong + (share > 0 ? 0 : spare * alignAlong);

    for (RectTransform* c : children) {
        // Measured before Place, which overwrites the anchors and sizeDelta this size is read
        // from.
        Vector2 s = LayoutSizeOf(*c, ownSize, childControlWidth, childControlHeight, width);
        float along = vertical ? s.y : s.x;
        float across = vertical ? s.x : s.y;
        float slot = along + share;
        float offsetAlong = 0;
        // A controlled child fills its slot; an uncontrolled one keeps its size and is aligned
        // inside it, so 80 centred in a slot of 100 starts 10 in.
        if (controlAlong)
            along = slot;
        else
            offsetAlong = (slot - along) * alignAlong;
        // Without both flags the child keeps its measured size across and is only aligned.
        if (controlAcross && expandAcross) across = spaceAcross;
        float offsetAcross = startAcross + (spaceAcross - across) * alignAcross;
        float a = cursor + offsetAlong;
        if (vertical)
            Place(*c, offsetAcross, a, across, along);
        else
            Place(*c, a, offsetAcross, along, across);
        cursor += slot + spacing;
    }
}

} // namespace engine::ui
