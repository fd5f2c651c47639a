#pragma once
// Children in a grid of equal cells, filled row by row (or column by column).
#include "engine/ui/layout_group.h"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridStartAxis { Horizontal, Vertical };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridStartAxis startAxis = GridStartAxis::Horizontal;
    // Flexible fits as many columns as the width takes.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void ArrangeChildren() override;
    Vec2 PreferredSize() const override;

private:
    struct Shape {
        int columns = 1, rows = 1;
    };
    // Columns and rows that `count` children fill.
    Shape ShapeFor(std::size_t count) const;
    Vec2 BlockSize(Shape shape) const;
};

}  // namespace eng
