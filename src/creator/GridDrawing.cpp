/*
 * Paints the edited board cell by cell through the viewport's layout. Each cell is built up in
 * layers, from the ground through outline, badges and unit to the objective marker, so the order
 * of the calls decides what covers what. Small details drop out as cells shrink, and the selection
 * outline is drawn after all the cells.
 */
#include "creator/GridDrawing.h"

#include "assets/Assets.h"
#include "assets/TileTexts.h"
#include "board/CellBadges.h"
#include "creator/GridViewport.h"
#include "rules/Victory.h"
#include "ui/Gui.h"

namespace zentara::creator {

using rules::GridPos;
using rules::ZentarisModel;

namespace {

// Zoomed far out, a cell can be as small as 0.65 * 12 = 7.8 units, where badges would not fit.
constexpr float SmallestCellWithBadges = 24;
constexpr float SmallestCellWithChip = 28;

void DrawBadges(ui::Gui& gui, Rect rect, const ZentarisModel& model, GridPos cell) {
    // For an objective the code comes from its settings, otherwise from the cell's special and
    // terrain.
    if (IsMissionObjective(model, cell))
        board::DrawCodeBadge(gui, rect, ObjectiveCode(model.SpecialSettings[cell]));
    else
        board::DrawCodeBadge(gui, rect, assets::CellCode(model.Specials[cell], model.Terrain[cell]));
    board::DrawBoostBadge(gui, rect, model.Boosts[cell]);
}

void DrawUnit(ui::Gui& gui, const assets::UnitArt& art, Rect rect, const rules::UnitState& unit) {
    // All measures scale with the cell: at 50 units the unit's picture is 42 by 36, set in by 4
    // and 6, and the outline is 2 thick.
    const float side = rect.width;
    art.DrawUnit(gui, {rect.x + 0.08f * side, rect.y + 0.12f * side, 0.84f * side, 0.72f * side}, unit);
    gui.DrawCellOutline(rect, assets::SideColor(unit.Owner), std::max(1.0f, 0.04f * side));
}

void DrawCreatorMissionMarker(ui::Gui& gui, Rect rect, const rules::SpecialTileSettings& objective) {
    const Color color = board::StoryMarkerColor(board::StoryObjectiveKindFor(objective.ObjectiveType));
    gui.DrawCellOutline(rect.Inset(2), color, std::max(1.0f, 0.035f * rect.width));
    // The chip is at least 22 wide and sits 3 from the edge, so it needs 25 units. Smaller cells
    // keep just the coloured outline.
    if (rect.width < SmallestCellWithChip)
        return;
    // A cell of 60 by 60 gets a chip of 25.2 by 16.8, while one of 28 by 28 falls to the lower
    // limits, 22 by 16.
    const float width = core::Clamp(0.42f * rect.width, 22.0f, 34.0f);
    const float height = core::Clamp(0.28f * rect.height, 16.0f, 22.0f);
    const Rect chip{rect.Right() - 3 - width, rect.Bottom() - 3 - height, width, height};
    gui.DrawPixelFrame(chip, Rgb(3, 17, 28, 245), color, 1);
    gui.Label(chip, ObjectiveCode(objective), ui::BoostBadgeStyle);
}

void DrawMapCreatorCell(ui::Gui& gui, const assets::Assets& assets, Rect rect, const ZentarisModel& model,
                        GridPos cell) {
    assets.terrain.DrawCellGround(gui, rect, model, cell);
    // Serves as the cell's look. Presses on the grid are matched to cells by position in
    // GridPainter.
    gui.Button(rect, {}, ui::CellStyle);
    gui.DrawCellOutline(rect, ui::White.WithAlpha(0.14f), 1);
    if (rect.width >= SmallestCellWithBadges)
        DrawBadges(gui, rect, model, cell);
    // A null pointer means that no unit stands here.
    if (const rules::UnitPtr& unit = model.Board[cell])
        DrawUnit(gui, assets.units, rect, *unit);
    if (IsMissionObjective(model, cell))
        DrawCreatorMissionMarker(gui, rect, model.GetSpecialSettings(cell));
}

} // namespace

void DrawMapCreatorGrid(ui::Gui& gui, const assets::Assets& assets, const ZentarisModel& model,
                        const GridViewport& viewport) {
    // Cells at the edge may lie partly outside the area, and the clip cuts them off there. Cells
    // wholly outside are skipped in the loop.
    const auto clip = gui.Clipped(GridViewport::Area);
    const board::BoardLayout layout = viewport.GetMapCreatorLayout();
    for (const GridPos cell : model.Cells()) {
        if (const Rect rect = layout.CellRect(cell); rect.Overlaps(GridViewport::Area))
            DrawMapCreatorCell(gui, assets, rect, model, cell);
    }
    // Drawn last so that neighbouring cells cannot paint over it. It gets no overlap test, as the
    // clip hides it when it is out of view.
    if (viewport.selectedTile)
        gui.DrawCellOutline(layout.CellRect(*viewport.selectedTile), ui::Orange,
                            std::max(2.0f, 0.06f * layout.cellSize));
}

} // namespace zentara::creator
