/*
 * Works out where the board's cells lie in the grid area and moves that view. A base cell size is
 * fitted to the board, zoom_ scales cells and gaps alike, and pan_ shifts the grid's centre away
 * from the area's centre. Drawing and hit testing both go through GetMapCreatorLayout, so they
 * agree on each cell's place. Zooming and the pan keys change pan_ through PanTo, which keeps it
 * within limits.
 */
#include "creator/GridViewport.h"

#include "rules/ZentarisModel.h"
#include "ui/Input.h"

#include <cmath>

namespace zentara::creator {

using ui::Key;

namespace {

constexpr float BaseGap = 2;
constexpr float SmallestBaseCell = 12;
constexpr float MinimumZoom = 0.65f;
constexpr float ZoomStep = 0.25f;
constexpr float CellsAtMaximumZoom = 3;

// The first step makes a short tap visible, and the pace per second takes over while the key is
// held.
struct PanPace {
    float firstStep;
    float perSecond;
};
constexpr PanPace NormalPace{56, 420};
constexpr PanPace ShiftPace{120, 760};

struct PanKey {
    Key arrow;
    Key letter;
    Vec2 direction;
};
// Directions are those of the board, not of the view: Left pushes the board to the right and so
// uncovers what lies to the left.
constexpr PanKey PanKeys[] = {
    {Key::Left, Key::A, {1, 0}},
    {Key::Right, Key::D, {-1, 0}},
    {Key::Up, Key::W, {0, 1}},
    {Key::Down, Key::S, {0, -1}},
};

// There is one gap fewer than cells: 16 columns across 766 units give (766 - 30) / 16 = 46.
float LargestCell(float length, int cells) {
    return (length - BaseGap * static_cast<float>(cells - 1)) / static_cast<float>(cells);
}

// A grid 1000 long in an area of 766 may shift by 117 either way. One that fits gets a limit of 0
// and stays centred.
float WithinOverflow(float pan, float gridLength, float areaLength) {
    const float half = std::max(0.0f, (gridLength - areaLength) / 2);
    return core::Clamp(pan, -half, half);
}

} // namespace

board::BoardLayout GridViewport::GetMapCreatorLayout() const {
    return {.visibleRows = board_.Rows(),
            .visibleColumns = board_.Columns(),
            .gap = zoom_ * BaseGap,
            .cellSize = zoom_ * BaseCellSize(),
            .gridOrigin = Area.Centre() + pan_ - GridSize() / 2};
}

std::optional<rules::GridPos> GridViewport::TryGetMapCreatorCell(Vec2 point) const {
    // The layout covers the whole board, so without the test of the area a press on the panel
    // beside it could hit a hidden cell.
    return Area.Contains(point) ? GetMapCreatorLayout().TryGetBoardCell(point) : std::nullopt;
}

float GridViewport::GetMapCreatorMaximumZoom() const {
    // Lets about three cells fill the shorter side: with a base cell of 36 the limit is 616 / (3 *
    // 38), about 5.4. It is at least 1, so the reset zoom is within range.
    return std::max(1.0f, std::min(Area.width, Area.height) / (CellsAtMaximumZoom * (BaseCellSize() + BaseGap)));
}

void GridViewport::StepZoom(int direction) {
    const float before = zoom_;
    zoom_ = core::Clamp(zoom_ + ZoomStep * static_cast<float>(direction), MinimumZoom, GetMapCreatorMaximumZoom());
    // Going from zoom 1 to 1.25 turns a pan of 40 into 50. The ratio uses the clamped zoom, so a
    // step at the limit leaves the pan as it is.
    PanTo(pan_ * (zoom_ / before));
}

void GridViewport::ResetMapCreatorView() {
    zoom_ = 1;
    pan_ = {};
    selectedTile.reset();
}

bool GridViewport::UpdateKeys(const ui::Input& input) {
    // Both keys pressed in one frame cancel out, and the pan keys get their turn.
    if (const int direction = input.Pressed(Key::PageUp) - input.Pressed(Key::PageDown)) {
        StepZoom(direction);
        return true;
    }

    Vec2 direction;
    bool justPressed = false;
    for (const PanKey& key : PanKeys) {
        justPressed = justPressed || input.Pressed(key.arrow) || input.Pressed(key.letter);
        if (input.Held(key.arrow) || input.Held(key.letter))
            direction += key.direction;
    }
    const PanPace pace = input.Shift() ? ShiftPace : NormalPace;
    // A tap moves the board 56 units at once; holding on adds 420 * 0.02 = 8.4 in a frame of 0.02
    // seconds.
    PanTo(pan_ + direction * (justPressed ? pace.firstStep : pace.perSecond * input.GetClock().UnscaledDeltaTime()));
    return direction != Vec2{};
}

float GridViewport::BaseCellSize() const {
    const float fitting = std::min(LargestCell(Area.width, board_.Columns()), LargestCell(Area.height, board_.Rows()));
    // A board of 60 columns would fit with cells of about 10, but gets 12 and is then 838 wide in
    // an area of 766, so it has to be panned.
    return std::max(SmallestBaseCell, std::floor(fitting));
}

Vec2 GridViewport::GridSize() const {
    const Vec2 cells{static_cast<float>(board_.Columns()), static_cast<float>(board_.Rows())};
    // Each cell is counted with a gap, and the one after the last cell is taken off again.
    return (cells * (BaseCellSize() + BaseGap) - Vec2{BaseGap, BaseGap}) * zoom_;
}

void GridViewport::PanTo(Vec2 pan) {
    const Vec2 size = GridSize();
    pan_ = {WithinOverflow(pan.x, size.x, Area.width), WithinOverflow(pan.y, size.y, Area.height)};
}

} // namespace zentara::creator
