/*
 * Draws the codes, boosts, factory orders and story markers of a cell, each anchored to one of its
 * corners. Plates have fixed sizes made for a cell at least 60 wide; in a smaller one ShrunkInto
 * scales them towards their corner for the rest of the block. The draw functions return without a
 * trace when there is nothing to show. The colour functions are public, so other views can match
 * the badges.
 */
#include "board/CellBadges.h"

#include "assets/TileSignals.h"
#include "assets/TileTexts.h"
#include "rules/Victory.h"
#include "ui/Gui.h"

#include <algorithm>

namespace zentara::board {

using missions::StoryObjectiveKind;
using rules::BoostType;
using rules::MissionObjectiveType;

namespace {

constexpr Color Yellow = Rgb(255, 211, 70);

/// In a small cell a badge shrinks into its corner, so that it leaves the ground and its neighbours in sight.
ui::Gui::Scope ShrunkInto(ui::Gui& gui, Rect cell, Vec2 corner) {
    constexpr float SmallestRoomyCell = 60;
    // A cell 30 wide gives 0.5, so a plate 32 wide appears 16 wide. The cap at 1 keeps badges from
    // growing in large cells. The corner has to be the one from which the badge's rectangle is
    // measured, or the badge would drift as it shrinks.
    const float scale = std::min(1.0f, cell.width / SmallestRoomyCell);
    return gui.Scaled({scale, scale}, corner);
}

/// Under a unit the plate would only peek out between its captions: the outline alone marks the place then, and an
/// objective's code is repeated over the unit.
void DrawMarker(ui::Gui& gui, Rect cell, std::string_view code, StoryObjectiveKind kind, bool occupied) {
    const Rect plate{cell.x + 4, cell.Bottom() - 23, 32, 19};
    // Drawn before the scaling starts, because the outline has to follow the whole cell.
    gui.DrawCellOutline(cell.Inset(2), StoryMarkerColor(kind), 2);
    if (occupied)
        return;
    // The variable is never read but must have a name: it keeps the scaling in force until the
    // block ends, while an unnamed result would be gone before the plate is drawn.
    const auto shrunk = ShrunkInto(gui, cell, {cell.x, cell.Bottom()});
    gui.DrawChamferedFrame(plate, Rgb(3, 15, 24).WithAlpha(0.92f), StoryMarkerColor(kind), 1, 3);
    gui.Label(plate, code, ui::BoostBadgeStyle);
}

} // namespace

Color BoostBadgeColor(BoostType boost) {
    switch (boost) {
    case BoostType::Attack: return Rgb(255, 126, 43);
    case BoostType::Defence: return Rgb(35, 220, 255);
    case BoostType::Speed: return Yellow;
    default: return Rgb(125, 154, 170);
    }
}

Color StoryMarkerColor(StoryObjectiveKind kind) {
    switch (kind) {
    case StoryObjectiveKind::Hold: return ui::Cyan;
    case StoryObjectiveKind::Priority: return Yellow;
    case StoryObjectiveKind::Retreat: return Rgb(70, 255, 110);
    case StoryObjectiveKind::Landing: return Rgb(255, 65, 65);
    case StoryObjectiveKind::Ulvane: return Rgb(37, 221, 255);
    // Rescue has no case of its own and gets this violet.
    default: return Rgb(190, 110, 255);
    }
}

// Types without a case count as Priority and so turn yellow. Retreat and Ulvane never result from
// this mapping.
StoryObjectiveKind StoryObjectiveKindFor(MissionObjectiveType type) {
    switch (type) {
    case MissionObjectiveType::Hold: return StoryObjectiveKind::Hold;
    case MissionObjectiveType::Rescue: return StoryObjectiveKind::Rescue;
    case MissionObjectiveType::Landing: return StoryObjectiveKind::Landing;
    default: return StoryObjectiveKind::Priority;
    }
}

Color FactoryAccent(const rules::ZentarisModel& model, rules::GridPos factory) {
    return assets::SpecialTileAccent(rules::SpecialTileType::Factory, assets::AccessOf(model, factory));
}

void DrawCodeBadge(ui::Gui& gui, Rect cell, std::string_view code) {
    if (code.empty())
        return;
    const auto shrunk = ShrunkInto(gui, cell, cell.Position());
    const Rect box{cell.x + 5, cell.y + 3, 42, 20};
    // The shadow comes first, one unit down and right, to set the code off from the ground without
    // a plate.
    gui.Label(box.Moved(1, 1), code, ui::BadgeStyle.WithColor(ui::Black));
    gui.Label(box, code, ui::BadgeStyle);
}

void DrawOccupiedCodeBadge(ui::Gui& gui, Rect cell, std::string_view code) {
    if (code.empty())
        return;
    const auto shrunk = ShrunkInto(gui, cell, cell.Position());
    const Rect plate{cell.x + 3, cell.y + 3, 24, 18};
    gui.DrawRoundedRect(plate, Rgb(3, 15, 24), 3);
    gui.Label(plate, code, ui::BoostBadgeStyle);
}

void DrawBoostBadge(ui::Gui& gui, Rect cell, BoostType boost) {
    const std::string_view code = assets::BoostCode(boost);
    if (code.empty())
        return;
    const Color color = BoostBadgeColor(boost);
    const auto shrunk = ShrunkInto(gui, cell, {cell.Right(), cell.y});
    const Rect box{cell.Right() - 29, cell.y + 4, 25, 23};
    // A negative inset enlarges: the glow reaches 2 beyond the 25 by 23 box, and has to be drawn
    // first so that the box covers its middle.
    gui.DrawRoundedRect(box.Inset(-2), color.WithAlpha(0.18f), 6);
    gui.DrawChamferedFrame(box, Rgb(5, 24, 37).WithAlpha(0.96f), color, 2, 5);
    gui.DrawSolidRect({box.x + 6, box.y + 4, 13, 2}, ui::White.WithAlpha(0.22f));
    gui.DrawSolidRect({box.x + 5, box.y + 18, 15, 2}, color.WithAlpha(0.55f));
    gui.Label(box, code, ui::BoostBadgeStyle);
}

void DrawFactoryOrderBadge(ui::Gui& gui, Rect cell, const rules::ZentarisModel& model, rules::GridPos position) {
    constexpr float SmallestCell = 38;
    const bool isBuilding =
        model.Specials[position] == rules::SpecialTileType::Factory && model.FactoryHasOrder[position];
    // Below this width even the shrunk plate is left out; at 38 the scale is about 0.63 and the
    // plate about 21 by 11.
    if (!isBuilding || cell.width < SmallestCell)
        return;
    const int turns = model.FactoryTurnsRemaining[position];
    const auto shrunk = ShrunkInto(gui, cell, {cell.Right(), cell.Bottom()});
    const Rect plate{cell.Right() - 37, cell.Bottom() - 22, 33, 18};
    gui.DrawChamferedFrame(plate, Rgb(12, 25, 31).WithAlpha(0.96f), FactoryAccent(model, position), 1, 3);
    // An order with 3 turns left shows "3T". At 0 the order still exists but its time is up, hence
    // "OK".
    gui.Label(plate, turns > 0 ? std::to_string(turns) + "T" : "OK", ui::BoostBadgeStyle);
}

void DrawStoryMarker(ui::Gui& gui, Rect cell, const rules::ZentarisModel& model, rules::GridPos position) {
    const bool occupied = model.Board[position] != nullptr;
    // A mission objective takes precedence over a chapter marker on the same cell, so at most one
    // marker is drawn.
    if (IsMissionObjective(model, position)) {
        const rules::SpecialTileSettings& settings = model.GetSpecialSettings(position);
        DrawMarker(gui, cell, ObjectiveCode(settings), StoryObjectiveKindFor(settings.ObjectiveType), occupied);
    } else if (const auto marker = missions::ChapterOneMap::TryGetMarker(position)) {
        DrawMarker(gui, cell, marker->text, marker->kind, occupied);
    }
}

} // namespace zentara::board
