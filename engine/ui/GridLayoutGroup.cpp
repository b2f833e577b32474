/*
 * Lays children out in equal cells, filled row by row from a chosen corner. ColumnCount settles
 * the columns from the constraint, and both measuring and arranging derive the rows from it, so
 * the two agree as long as they are given the same width. Arrange then aligns the whole block
 * inside the padding and hands each cell to Place.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

GAME_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("startCorner", startCorner);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

int GridLayoutGroup::ColumnCount(int count, Vector2 ownSize) const {
    int n = std::max(1, constraintCount);
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return n;
    case GridConstraint::FixedRowCount:
        // Rounds up so that the rows never exceed constraintCount: 7 children in 3 rows need (7 +
        // 2) / 3 = 3 columns.
        return std::max(1, (count + n - 1) / n);
    case GridConstraint::Flexible:
        break;
    }
    // n cells have only n - 1 gaps, so one extra gap makes each cell cost a full step: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001 below keeps float
    // error from dropping an exact fit to 2.
    float width = ownSize.x - padding.Horizontal() + spacing.x;
    float step = cellSize.x + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor(width / step + 0.001f))) : 1;
}

Vector2 GridLayoutGroup::PreferredSize(Vector2 ownSize) const {
    int count = static_cast<int>(LayoutChildren().size());
    int columns = ColumnCount(count, ownSize);
    int rows = count > 0 ? (count + columns - 1) / columns : 0;
    // A fixed column count keeps its full width even with too few children; Flexible counts only
    // the filled columns.
    int usedColumns = constraint == GridConstraint::Flexible ? std::min(columns, count) : columns;
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {extent(usedColumns, cellSize.x, spacing.x) + padding.Horizontal(),
            extent(rows, cellSize.y, spacing.y) + padding.Vertical()};
}

void GridLayoutGroup::Arrange(Vector2 ownSize) {
    const auto& children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = ColumnCount(count, ownSize);
    int rows = (count + columns - 1) / columns;
    int usedColumns = std::min(columns, count);
    float blockW =
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    float x0 = static_cast<float>(padding.left) +
               (ownSize.x - padding.Horizontal() - blockW) * AlignX(childAlignment);
    float y0 =
        static_cast<float>(padding.top) + (ownSize.y - padding.Vertical() - blockH) * AlignY(childAlignment);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = i % columns, row = i / columns;
        // Mirrors within the used columns: with 3 of them the first child lands in column 2, and a
        // short last row sits at the right.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        Place(*children[static_cast<size_t>(i)], x0 + static_cast<float>(column) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

} // namespace engine::ui
