#pragma once
// A row or a column of children with spacing between them.
//   childControlWidth/Height: the layout sets the children's size on that axis (to what they want,
//     grown to fill the space when childForceExpand is set on that axis);
//   childForceExpandWidth/Height: the children share the spare space on that axis (as size when
//     controlled, as room around them when not).

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void VisitFields(FieldVisitor& v) override;
    Vector2 PreferredSize(Vector2 ownSize) const override;
    void Arrange(Vector2 ownSize) override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    HorizontalOrVerticalLayoutGroup& operator=(const HorizontalOrVerticalLayoutGroup&) = default;
    virtual bool IsVertical() const = 0;
};

} // namespace engine::ui
