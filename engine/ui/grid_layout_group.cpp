/*
 * Derives columns and rows from the number of children, aligns the resulting block inside the
 * padding and places each child by its index. Arranging and measuring share the same shape
 * calculation, so the preferred size matches the layout.
 */
#include "engine/ui/grid_layout_group.h"

#include <cmath>

namespace eng {

namespace {
// Rounds up for positive values: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(std::size_t count) const {
    const int n = std::max(1, static_cast<int>(count));
    switch (constraint) {
        case GridConstraint::FixedColumnCount: {
            // Capped at the child count, so 2 children with a constraint of 5 form a block 2 wide
            // and are aligned as such.
            const int columns = std::min(std::max(1, constraintCount), n);
            return {columns, CeilDiv(n, columns)};
        }
        case GridConstraint::FixedRowCount: {
            const int rows = std::min(std::max(1, constraintCount), n);
            return {CeilDiv(n, rows), rows};
        }
        case GridConstraint::Flexible:
            break;
    }
    // The last column needs no spacing after it, so one spacing is added to the room: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding error from
    // losing a column that just fits.
    const float room = InnerSize().x + spacing.x;
    const float step = cellSize.x + spacing.x;
    const int fit = step > 0 ? static_cast<int>(std::floor(room / step + 0.001f)) : n;
    const int columns = std::clamp(fit, 1, n);
    return {columns, CeilDiv(n, columns)};
}

Vec2 GridLayoutGroup::BlockSize(Shape shape) const {
    return {shape.columns * cellSize.x + (shape.columns - 1) * spacing.x,
            shape.rows * cellSize.y + (shape.rows - 1) * spacing.y};
}

void GridLayoutGroup::ArrangeChildren() {
    const auto& children = CollectChildren();
    if (children.empty()) return;
    const Shape shape = ShapeFor(children.size());
    const Vec2 block = BlockSize(shape);
    const Vec2 inner = InnerSize();
    const Vec2 anchor = AnchorFraction(childAlignment);
    // The vertical fraction is flipped because this offset counts from the top.
    const Vec2 start{padding.left + AlignedStart(inner.x, block.x, anchor.x),
                     padding.top + AlignedStart(inner.y, block.y, 1 - anchor.y)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool byRows = startAxis == GridStartAxis::Horizontal;
        // With 3 columns and 2 rows, index 2 lands in column 2, row 0 by rows, but in column 1,
        // row 0 by columns.
        const int column = byRows ? index % shape.columns : index / shape.rows;
        const int row = byRows ? index / shape.columns : index % shape.rows;
        PlaceChild(*children[i],
                   {start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const auto& children = CollectChildren();
    // ShapeFor treats zero children as one, so the empty case is handled here and leaves only the
    // padding.
    const Vec2 block = children.empty() ? Vec2{} : BlockSize(ShapeFor(children.size()));
    return block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace eng
