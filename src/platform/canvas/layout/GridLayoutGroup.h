#pragma once

#include "platform/canvas/layout/LayoutGroup.h"

namespace Engine::UI {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

inline EnumNames<GridConstraint> NamesOf(GridConstraint) {
    using enum GridConstraint;
    return {{"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}};
}

// Gives every child a cell of one size, row by row or column by column. A flexible grid has as many columns as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& fields);

    LayoutSizes Measure(int axis) override;

private:
    void Arrange(const Children& children, int axis) override;
    // Columns and rows.
    glm::ivec2 CellCounts(int childCount) const;
    float SpanOf(int cells, int axis) const;

    Vector2 mCellSize{100};
    Vector2 mSpacing;
    Axis mStartAxis = Axis::Horizontal;
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mConstraintCount = 2;
};

}  // namespace Engine::UI
