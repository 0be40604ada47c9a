/*
 * Turns a zoom level and a stored first cell into a grid that fills the space beside the side
 * panel. GetBoardLayout clamps that cell to the board only in its result, so the stored one may
 * lie past an edge after Show or a zoom, until KeepOnBoard or a pan writes a clamped one back.
 * Everything is computed afresh from the model and the panel's current slide.
 */
#include "board/BoardViewport.h"

#include "board/PanelSlide.h"
#include "rules/ZentarisModel.h"

#include <algorithm>
#include <array>

namespace zentara::board {

namespace {

constexpr std::array StoryZoomRows{4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::array StoryZoomColumns{4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// Both tables are indexed by the same level, so they must stay equally long; the limit is taken
// from the rows alone.
constexpr int WidestZoomLevel = static_cast<int>(StoryZoomRows.size()) - 1;

float GapFor(int columns) {
    constexpr int MostColumnsWithWideGap = 7;
    return columns > MostColumnsWithWideGap ? 3 : 5;
}

// A row of cells has one gap fewer than cells: 4 cells with gaps of 4 in a length of 100 are (100
// - 12) / 4 = 22 wide.
float CellSizeToFill(float length, int count, float gap) {
    return (length - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
}

// The inverse of CellSizeToFill: 4 cells of 22 with gaps of 4 give 26 * 4 - 4 = 100.
float LengthOf(int count, float cellSize, float gap) {
    return (cellSize + gap) * static_cast<float>(count) - gap;
}

/// The first index that keeps the middle in place when the number of visible cells changes.
int Recentred(int first, int visibleBefore, int visibleAfter) {
    // From 8 visible cells to 10, first index 3 becomes 2. Dividing by 2.0 keeps the half cell for
    // the rounding. The result may be negative, which the next layout clamps.
    return core::RoundToInt(first + (visibleBefore - visibleAfter) / 2.0);
}

} // namespace

BoardLayout BoardViewport::GetBoardLayout() const {
    const Rect area = slide_.BoardArea();
    const int rows = StoryViewportRows();
    const int columns = StoryViewportColumns();
    const float gap = GapFor(columns);
    // The tighter direction sets the size of the square cells; the room left in the other is split
    // evenly by gridOrigin.
    const float cellSize = std::min(CellSizeToFill(area.width, columns, gap), CellSizeToFill(area.height, rows, gap));
    const Vec2 gridSize{LengthOf(columns, cellSize, gap), LengthOf(rows, cellSize, gap)};
    return {.visibleRows = rows,
            .visibleColumns = columns,
            .firstRow = core::Clamp(storyViewRow_, 0, model_.Rows() - rows),
            .firstColumn = core::Clamp(storyViewColumn_, 0, model_.Columns() - columns),
            .gap = gap,
            .cellSize = cellSize,
            .gridOrigin = area.Position() + (area.Size() - gridSize) / 2};
}

void BoardViewport::Show(int zoomLevel, rules::GridPos firstCell) {
    storyZoomLevel_ = core::Clamp(zoomLevel, 0, WidestZoomLevel);
    storyViewRow_ = firstCell.Row;
    storyViewColumn_ = firstCell.Col;
}

void BoardViewport::KeepOnBoard() {
    const BoardLayout layout = GetBoardLayout();
    storyViewRow_ = layout.firstRow;
    storyViewColumn_ = layout.firstColumn;
}

void BoardViewport::PanStoryMap(int rowDelta, int columnDelta) {
    // Panning starts from the clamped cell, so no step is lost on a stored position beyond the
    // edge.
    const BoardLayout layout = GetBoardLayout();
    storyViewRow_ = core::Clamp(layout.firstRow + rowDelta, 0, model_.Rows() - layout.visibleRows);
    storyViewColumn_ = core::Clamp(layout.firstColumn + columnDelta, 0, model_.Columns() - layout.visibleColumns);
}

bool BoardViewport::ChangeStoryZoom(int direction) {
    const int level = core::Clamp(storyZoomLevel_ + direction, 0, WidestZoomLevel);
    if (level == storyZoomLevel_)
        return false;
    // Must be taken before the level changes, since Recentred needs the old cell counts.
    const BoardLayout before = GetBoardLayout();
    storyZoomLevel_ = level;
    storyViewRow_ = Recentred(before.firstRow, before.visibleRows, StoryViewportRows());
    storyViewColumn_ = Recentred(before.firstColumn, before.visibleColumns, StoryViewportColumns());
    return true;
}

int BoardViewport::StoryViewportRows() const {
    return std::min(model_.Rows(), StoryZoomRows[static_cast<std::size_t>(storyZoomLevel_)]);
}

/// At least the zoom level's columns, and as many more as fit at the size that the rows give a cell.
int BoardViewport::StoryViewportColumns() const {
    const Rect area = slide_.BoardArea();
    const int least = std::min(model_.Columns(), StoryZoomColumns[static_cast<std::size_t>(storyZoomLevel_)]);
    const float gap = GapFor(least);
    const float cellHeight = CellSizeToFill(area.height, StoryViewportRows(), gap);
    // n cells need n * cell + (n - 1) * gap, hence the gap added to the width: 100 wide with cells
    // of 22 and gaps of 4 gives 104 / 26 = 4.
    const int fitting = core::FloorToInt((area.width + gap) / (cellHeight + gap));
    return std::min(model_.Columns(), std::max(least, fitting));
}

} // namespace zentara::board
