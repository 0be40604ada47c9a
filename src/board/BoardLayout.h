#pragma once

#include "core/Geometry.h"
#include "rules/Grid.h"

#include <optional>

namespace zentara::board {

/// Where the visible block of cells lies on the design canvas. Drawing and input both go by it.
struct BoardLayout {
    int visibleRows = 0;
    int visibleColumns = 0;
    int firstRow = 0;
    int firstColumn = 0;
    float gap = 0;
    float cellSize = 0;
    Vec2 gridOrigin;

    float Pitch() const { return cellSize + gap; }
    rules::CellRange VisibleCells() const;

    /// The square that a cell has or would have, in or out of view.
    Rect CellRect(rules::GridPos cell) const;
    std::optional<Rect> TryGetVisibleBoardCell(rules::GridPos cell) const;
    /// The cell under a point; none in the gaps.
    std::optional<rules::GridPos> TryGetBoardCell(Vec2 point) const;

private:
    bool Shows(rules::GridPos cell) const;
};

} // namespace zentara::board
