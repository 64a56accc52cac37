/*
 * Lays children out in equal cells. CellCounts turns the number of children into columns and rows;
 * Measure and Arrange both build on it, so the size asked for and the placing agree. A flexible
 * grid derives its columns from the current width, so its height is only right once the width is
 * set.
 */
#include "platform/canvas/layout/GridLayoutGroup.h"

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<GridLayoutGroup> kGridLayoutGroup;

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Base<LayoutGroup>();
    fields("cellSize", &GridLayoutGroup::mCellSize)("spacing", &GridLayoutGroup::mSpacing);
    fields("startAxis", &GridLayoutGroup::mStartAxis)("constraint", &GridLayoutGroup::mConstraint);
    fields("constraintCount", &GridLayoutGroup::mConstraintCount);
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const int cells = CellCounts(static_cast<int>(LaidChildren().size()))[axis];
    // A flexible grid can shrink to one column, so that is its minimum width. The flexible figure
    // stays at -1.
    const bool canNarrow = axis == 0 && mConstraint == GridConstraint::Flexible;
    return {SpanOf(canNarrow ? 1 : cells, axis) + mPadding.Total(axis), SpanOf(cells, axis) + mPadding.Total(axis)};
}

void GridLayoutGroup::Arrange(const Children& children, int axis) {
    const int count = static_cast<int>(children.size()), first = static_cast<int>(mStartAxis);
    const glm::ivec2 cells = CellCounts(count);
    const float start = StartOf(axis, SpanOf(cells[axis], axis)), pitch = (mCellSize + mSpacing)[axis];
    for (int i = 0; i < count; ++i) {
        // With 3 columns filled row by row, child 4 gets column 4 % 3 = 1 and row 4 / 3 = 1.
        const int cell = axis == first ? i % cells[first] : i / cells[first];
        Place(*children[static_cast<size_t>(i)], axis, start + pitch * static_cast<float>(cell), mCellSize[axis]);
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
    if (childCount == 0) return {0, 0};
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding errors from
    // losing a column that fits exactly.
    const int fitting = ToInt((Room(0) + mSpacing.x + 0.001f) / (mCellSize.x + mSpacing.x));
    // At least 1, since this is a divisor here and in Arrange.
    const int limited = Clamp(mConstraint == GridConstraint::Flexible ? fitting : mConstraintCount, 1, childCount);
    // Rounds up, so a partly filled line counts: 7 children in lines of 3 need 3 lines.
    const int other = (childCount + limited - 1) / limited;
    return mConstraint == GridConstraint::FixedRowCount ? glm::ivec2(other, limited) : glm::ivec2(limited, other);
}

float GridLayoutGroup::SpanOf(int cells, int axis) const {
    return cells == 0 ? 0 : (mCellSize + mSpacing)[axis] * static_cast<float>(cells) - mSpacing[axis];
}

}  // namespace Engine::UI
