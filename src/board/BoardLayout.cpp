/*
 * Converts between board cells and rectangles on the canvas, with the first visible cell at
 * gridOrigin and one Pitch from each cell to the next.
 */
#include "board/BoardLayout.h"

namespace zentara::board {

using rules::GridPos;

rules::CellRange BoardLayout::VisibleCells() const {
    // Both corners are inclusive, hence the -1: 8 rows from row 3 end at row 10.
    return {{firstRow, firstColumn}, {firstRow + visibleRows - 1, firstColumn + visibleColumns - 1}};
}

Rect BoardLayout::CellRect(GridPos cell) const {
    return {gridOrigin.x + Pitch() * static_cast<float>(cell.Col - firstColumn),
            gridOrigin.y + Pitch() * static_cast<float>(cell.Row - firstRow), cellSize, cellSize};
}

std::optional<Rect> BoardLayout::TryGetVisibleBoardCell(GridPos cell) const {
    if (!Shows(cell))
        return std::nullopt;
    return CellRect(cell);
}

std::optional<GridPos> BoardLayout::TryGetBoardCell(Vec2 point) const {
    const Vec2 steps = (point - gridOrigin) / Pitch();
    const GridPos cell = rules::Offset({firstRow, firstColumn}, {core::FloorToInt(steps.y), core::FloorToInt(steps.x)});
    // With cells of 60 and gaps of 4, an offset of 62 still floors to step 0, but lies outside
    // that cell's 60, so the gap yields none.
    if (!Shows(cell) || !CellRect(cell).Contains(point))
        return std::nullopt;
    return cell;
}

bool BoardLayout::Shows(GridPos cell) const {
    return cell.Row >= firstRow && cell.Row < firstRow + visibleRows && cell.Col >= firstColumn &&
           cell.Col < firstColumn + visibleColumns;
}

} // namespace zentara::board
