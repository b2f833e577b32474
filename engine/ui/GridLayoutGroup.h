#pragma once
// Children in a grid of equal cells, row by row from the start corner.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };  // 0 to 3
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount }; // 0 to 2

class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
public:
    GAME_COMPONENT(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible; // Flexible: as many columns as fit
    int constraintCount = 2;

    void VisitFields(FieldVisitor& v) override;
    Vector2 PreferredSize(Vector2 ownSize) const override;
    void Arrange(Vector2 ownSize) override;

    // Columns used for `count` children in a rectangle of ownSize (at least 1).
    int ColumnCount(int count, Vector2 ownSize) const;
};

} // namespace engine::ui
