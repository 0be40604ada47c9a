/*
 * Paints the board from the match state, cell by cell, in layers whose order decides what covers
 * what. Draw finds the marks for the whole visible range once, then hands them to DrawCell for
 * each cell. Tactical drops are prepared before the cells and finished after them, so their
 * effects lie over the whole grid.
 */
#include "board/BoardPainter.h"

#include "assets/Assets.h"
#include "assets/TileTexts.h"
#include "board/BoardHooks.h"
#include "board/BoardLayout.h"
#include "board/BoardPalette.h"
#include "board/CellBadges.h"
#include "board/CellMarks.h"
#include "board/UnitToken.h"
#include "match/MatchState.h"
#include "match/TargetCommands.h"
#include "rules/Victory.h"
#include "ui/Gui.h"

#include <algorithm>

namespace zentara::board {

using rules::GridPos;

namespace {

constexpr Color Backdrop = Rgb(3, 15, 25);
// Given as fractions with an alpha of 0.32, so the terrain stays visible through the fill.
constexpr Color LegalFill{0.15f, 1, 0.42f, 0.32f};
constexpr Color LegalOutline = Rgb(112, 255, 75);
constexpr float ThinOutline = 3;
constexpr float ThickOutline = 4;

bool Contains(const std::vector<GridPos>& cells, GridPos cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

assets::StoryPlace StoryPlaceOf(GridPos cell) {
    namespace Map = missions::ChapterOneMap;
    return {.landingZone = Map::IsLandingZone(cell),
            .ulvane = Map::IsUlvaneTile(cell),
            .bridge = Map::IsBridgeTile(cell),
            .industrial = Map::IsIndustrial(cell)};
}

} // namespace

// The three references are kept, so their owners must outlive the painter. Holding the hooks by
// reference also lets a story board that is set later take effect.
BoardPainter::BoardPainter(const match::MatchState& state, const assets::Assets& assets, const BoardHooks& hooks)
    : state_(state), assets_(assets), hooks_(hooks), drops_(state.model, assets) {}

void BoardPainter::Draw(ui::Gui& gui, const BoardLayout& layout, Rect boardArea) {
    // The negative inset widens the backdrop by 14 on each side of the board area.
    gui.DrawSolidRect(boardArea.Inset(-14), Backdrop);
    drops_.PrepareTacticalDropAnimation(gui.Time());
    const CellMarks marks = FindCellMarks(state_, layout.VisibleCells());
    for (const GridPos cell : layout.VisibleCells())
        DrawCell(gui, layout.CellRect(cell), cell, marks);
    drops_.DrawTacticalDropEffects(gui, layout, boardArea);
}

void BoardPainter::DrawCell(ui::Gui& gui, Rect rect, GridPos cell, const CellMarks& marks) const {
    const rules::UnitPtr& unit = state_.model.Board[cell];
    DrawGround(gui, rect, cell);
    if (unit)
        DrawUnitGlow(gui, rect, *unit);
    // Highlights go over the ground and glow but under the figure, so an outline never crosses the
    // unit.
    DrawHighlights(gui, rect, cell, marks);
    DrawBadges(gui, rect, cell);
    if (unit)
        DrawUnitFigure(gui, rect, assets_.units, *unit);
    DrawAirStrikeFlash(gui, rect, cell);
    drops_.DrawTacticalDrop(gui, rect, cell);
    if (unit) {
        // A wide figure would hide the cell's code and boost in their corners.
        DrawBoostBadge(gui, rect, state_.model.Boosts[cell]);
        DrawUnitCondition(gui, rect, state_, cell);
        DrawOccupiedCodeBadge(gui, rect, CellCode(cell));
    }
}

void BoardPainter::DrawGround(ui::Gui& gui, Rect rect, GridPos cell) const {
    // The place flags come from the Chapter One map and mean nothing on other boards, so outside
    // that mission none are passed.
    const auto place = state_.chapterOneMission.Active() ? std::optional(StoryPlaceOf(cell)) : std::nullopt;
    assets_.terrain.DrawCellGround(gui, rect, state_.model, cell, place);
    // The button serves only for its look: its result is dropped, and BoardPointer handles presses
    // on cells.
    gui.Button(rect, {}, ui::CellStyle);
    gui.DrawSolidRect({rect.x, rect.y, rect.width, 2}, ui::White.WithAlpha(0.16f));
    gui.DrawSolidRect({rect.x, rect.Bottom() - 2, rect.width, 2}, ui::Black.WithAlpha(0.48f));
}

void BoardPainter::DrawHighlights(ui::Gui& gui, Rect rect, GridPos cell, const CellMarks& marks) const {
    const match::BoardInteraction& interaction = state_.interaction;
    if (Contains(marks.legal, cell)) {
        // The fill is inset by the outline's width, so the translucent green does not run beneath
        // it.
        gui.DrawRoundedRect(rect.Inset(ThinOutline), LegalFill, 3);
        gui.DrawCellOutline(rect, LegalOutline, ThinOutline);
    }
    // Outlines share the cell's edge, so a later one covers an earlier one: target over legal
    // move, retreat origin over both, and selection or inspection last. A cell that is both
    // selected and inspected shows only the selection.
    if (Contains(marks.targets, cell))
        gui.DrawCellOutline(rect, marks.targetColor, ThickOutline);
    if (interaction.target.kind == match::TargetKind::TaliaRetreat && interaction.target.origin == cell)
        gui.DrawCellOutline(rect, Gold, ThickOutline);

    if (interaction.selected == cell)
        gui.DrawCellOutline(rect, ui::Cyan, ThickOutline);
    else if (interaction.inspectedCell == cell)
        gui.DrawCellOutline(rect, Gold, ThinOutline);
}

void BoardPainter::DrawBadges(ui::Gui& gui, Rect rect, GridPos cell) const {
    const rules::ZentarisModel& model = state_.model;
    // Under a unit the two are drawn over its figure instead.
    if (!model.Board[cell]) {
        DrawCodeBadge(gui, rect, CellCode(cell));
        DrawBoostBadge(gui, rect, model.Boosts[cell]);
    }
    DrawFactoryOrderBadge(gui, rect, model, cell);
    if (state_.chapterOneMission.Active())
        DrawStoryMarker(gui, rect, model, cell);
}

std::string BoardPainter::CellCode(GridPos cell) const {
    const rules::ZentarisModel& model = state_.model;
    // The hook is asked only about cells the rules call objectives. Without a story board, or when
    // it knows no goal there, the code of the special tile or terrain is used.
    const auto goal = IsMissionObjective(model, cell) ? hooks_.GoalAt(cell) : std::nullopt;
    return goal ? goal->code : std::string(assets::CellCode(model.Specials[cell], model.Terrain[cell]));
}

void BoardPainter::DrawAirStrikeFlash(ui::Gui& gui, Rect rect, GridPos cell) const {
    const auto& impact = state_.airStrikeImpact;
    // The impact is not cleared here; once its time is past it is simply ignored.
    if (!impact || impact->cell != cell || gui.GameTime() >= impact->until)
        return;
    const float left = core::Clamp01(
        static_cast<float>((impact->until - gui.GameTime()) / match::TargetCommands::AirStrikeFlashSeconds));
    // As time runs out the outer glow grows from 18% to 82% of the cell while the bright core
    // shrinks from 34% to 10%, and both fade. Halfway they stand at 50% and 22%, with alphas of
    // 0.275 and 0.45.
    const float progress = 1 - left;
    gui.DrawEnergyRect(rect.Centre(), rect.Size() * (0.18f + 0.64f * progress), {1, 0.28f, 0.04f, 0.55f * left}, 12);
    gui.DrawEnergyRect(rect.Centre(), rect.Size() * (0.34f - 0.24f * progress), {1, 0.9f, 0.38f, 0.9f * left}, 4);
}

} // namespace zentara::board
