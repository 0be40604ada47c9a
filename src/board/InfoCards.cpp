/*
 * Draws the side panel's card for one cell: the unit's card if the board holds a unit there,
 * otherwise the goal's, special tile's or terrain's. Small helpers first turn the match state into
 * plain texts and numbers, and the drawing methods then place these with the card layout. A ghost
 * is either revealed or shown like a real unit, and the same test decides this for the name, the
 * numbers and the description, so the three must stay in step. Nothing is stored between frames;
 * each draw reads the state again.
 */
#include "board/InfoCards.h"

#include "assets/Assets.h"
#include "assets/TileTexts.h"
#include "board/AbilityButtons.h"
#include "board/BoardHooks.h"
#include "board/BoardPalette.h"
#include "board/CardTexts.h"
#include "board/PanelIcons.h"
#include "board/UnitToken.h"
#include "core/Localization.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "rules/Combat.h"
#include "rules/Movement.h"
#include "rules/Names.h"
#include "rules/UnitEffects.h"
#include "ui/Gui.h"

#include <algorithm>

namespace zentara::board {

using rules::BoostType;
using rules::GridPos;
using rules::UnitPtr;
using rules::ZentarisModel;

namespace {

struct StatBar {
    BoardStatIcon icon;
    std::string_view caption;
    // Filled share of the bar. It may exceed 1, as DrawBoardStat() clamps it.
    float fraction;
    std::string value;
    Color color;
};

// The value already contains the boost, which is repeated in the text only as information. A value
// of 6 with boost 1 and maximum 10 fills 0.6 of the bar and reads "6  +1".
StatBar BoostedStat(BoardStatIcon icon, std::string_view caption, int value, int boost, int maximum, Color color) {
    return {icon, caption, static_cast<float>(value) / static_cast<float>(maximum),
            boost > 0 ? fmt::format("{0}  +{1}", value, boost) : std::to_string(value), color};
}

void DrawBoardStat(ui::Gui& gui, Vec2 at, const assets::Pictures& pictures, const StatBar& bar) {
    constexpr int Segments = 10;
    constexpr float Height = 25;
    constexpr Color EmptySegment{0.08f, 0.13f, 0.16f, 1};
    DrawBoardStatIcon(gui, {at.x, at.y + 2, 22, 21}, pictures, bar.icon);
    gui.Label({at.x + 28, at.y, 48, Height}, bar.caption, ui::BoardStatLabelStyle);
    gui.DrawRoundedRect({at.x + 78, at.y + 7, 230, 12}, {0.02f, 0.04f, 0.055f, 1}, 1);
    // Rounding up keeps one segment lit for any value above zero: a fraction of 0.05 gives 0.5 and
    // thus one segment, while 0 gives none.
    const int filled = core::CeilToInt(Segments * core::Clamp01(bar.fraction));
    for (int segment = 0; segment < Segments; ++segment) {
        // Segments are 21.2 wide with a gap of 2. The last one ends at 78 + 9 * 23.2 + 21.2 = 308,
        // the right edge of the track drawn above, so the count, pitch and track width have to
        // change together.
        gui.DrawSolidRect({at.x + 78 + 23.2f * static_cast<float>(segment), at.y + 8, 21.2f, 10},
                          segment < filled ? bar.color : EmptySegment);
    }
    gui.Label({at.x + 316, at.y, 89, Height}, bar.value, ui::BoardStatValueStyle);
}

// The cell must hold a unit. The first case that fits supplies the whole text, so the order of the
// tests is their priority.
std::string DescribeUnit(const match::MatchState& state, GridPos cell, const AbilityControls& controls) {
    const ZentarisModel& model = state.model;
    const UnitPtr& unit = model.Board[cell];
    const bool hasControls = !controls.buttons.empty();
    if (ShouldRevealNyxGhost(state, *unit)) {
        return T("Nyx Var Ghost · Täuschkörper ohne HP, Bewegung, Angriff oder Missionswirkung",
                 "Nyx Var ghost · decoy without HP, movement, attack, or mission effects");
    }
    if (IsNyxFrozen(model, unit)) {
        return T("EINGEFROREN · setzt noch {0} Runden aus · kein Rückschuss",
                 "FROZEN · skips {0} more rounds · no return fire", NyxFrozenRoundsRemaining(model, unit));
    }
    // A unit with ability buttons skips this text and gets the controls' summary further down,
    // unless a drop is being targeted.
    if (!hasControls && unit->JarekBreachingOrder) {
        return T("BRESCHENBEFEHL BEREIT · nächster Angriff +1 ATK · ignoriert Deckung und Zielgelände-DEF",
                 "BREACHING ORDER READY · next attack +1 ATK · ignores cover and target-terrain DEF");
    }
    // Tested before the controls, so that the current status text replaces the ability summary
    // while a drop target is being chosen.
    if (state.interaction.target.kind == match::TargetKind::AircraftDrop)
        return state.status.Text();
    if (hasControls)
        return controls.summary;
    return OfficerDescription(*unit) + CargoDescription(*unit) + "\n" + TerrainName(model.Terrain[cell]);
}

struct TerrainCardTexts {
    std::string title;
    std::string subtitle;
    std::string infoLine;
    std::string description;
};

TerrainCardTexts DescribeGoal(const ZentarisModel& model, GridPos cell, const StoryGoal& goal) {
    const rules::SpecialTileSettings& settings = model.GetSpecialSettings(cell);
    // At least one turn, so a goal set to 0 turns reads 0/1 and not 0/0 before it is completed.
    const int required = std::max(1, settings.ObjectiveTurns);
    // A completed goal shows full progress whatever its counter says, and a counter past the
    // requirement is capped: 5 of 3 turns reads 3/3.
    const int progress =
        model.ObjectiveCompletedP1[cell] ? required : std::min(model.ObjectiveProgressP1[cell], required);
    return {goal.code + " · " + goal.name, assets::MissionObjectiveLogicDescription(settings),
            T("MISSIONSZIEL {0} · FORTSCHRITT {1}/{2}", "MISSION GOAL {0} · PROGRESS {1}/{2}", goal.code, progress,
              required),
            core::ToUpper(goal.name) + T(": Dieses Feld gehört zu den Pflichtzielen der Mission.",
                                         ": This tile is one of the mission's mandatory objectives.")};
}

TerrainCardTexts DescribeEmptyCell(const ZentarisModel& model, GridPos cell) {
    // A special tile takes over the whole card, so the terrain and a team boost on the same cell
    // are not mentioned.
    if (const rules::SpecialTileType special = model.Specials[cell]; special != rules::SpecialTileType::None) {
        return {SpecialTileTitle(special), SpecialTileName(special),
                T("MISSIONSFELD · IM EDITOR KONFIGURIERBAR", "MISSION TILE · CONFIGURABLE IN THE EDITOR"),
                assets::SpecialTileDescription(special)};
    }
    const rules::TerrainType terrain = model.Terrain[cell];
    const std::string& tile = model.TerrainTiles[cell];
    const BoostType boost = model.Boosts[cell];
    // A cell without a tile of its own falls back to the title of its terrain type.
    return {tile.empty() ? assets::TerrainTitle(terrain) : assets::TerrainTileLabel(tile), TerrainName(terrain),
            boost == BoostType::None ? T("LEERES FELD · KEIN TEAM-BONUS", "EMPTY TILE · NO TEAM BONUS")
                                     : BoostInformation(boost),
            TerrainDescription(terrain)};
}

} // namespace

ShownStats ShownStatsAt(const match::MatchState& state, GridPos cell) {
    const ZentarisModel& model = state.model;
    // Dereferenced without a check, so callers must make sure that a unit stands on the cell.
    const rules::UnitState& unit = *model.Board[cell];
    const rules::UnitStats base = rules::UnitRules::For(unit);
    ShownStats stats{.hitPoints = unit.Hp, .fullHitPoints = base.Hp, .move = MoveValue(model, cell)};
    // A revealed ghost leaves here with attack, defence and all boosts still at their default of
    // 0.
    if (ShouldRevealNyxGhost(state, unit))
        return stats;

    // The breaching order's +1 is counted into the attack but not into attackBoost, so it does not
    // appear behind the plus sign.
    stats.attack = base.Attack + AttackBonus(model, cell) + (unit.JarekBreachingOrder ? 1 : 0);
    stats.defence = base.Defence + DefenceBonus(model, cell);
    stats.attackBoost = TeamBoostCount(model, unit.Owner, BoostType::Attack);
    stats.defenceBoost = TeamBoostCount(model, unit.Owner, BoostType::Defence);
    stats.moveBoost = TeamBoostCount(model, unit.Owner, BoostType::Speed);
    // A ghost that is not revealed gets the full hit points of its unit type and a move built from
    // the base value, so the card does not give it away. Base move 4 with one speed boost on a
    // road shows 6.
    if (unit.IsNyxGhost) {
        stats.hitPoints = static_cast<float>(base.Hp);
        stats.move = base.Move + stats.moveBoost + (model.Terrain[cell] == rules::TerrainType::Road ? 1 : 0);
    }
    return stats;
}

void DrawCardPictureFrame(ui::Gui& gui, const CardLayout& card, Color border) {
    gui.DrawChamferedFrame(card.PictureFrame(), Rgb(4, 24, 38), border, 2, 9);
}

void DrawCardDescription(ui::Gui& gui, Rect box, std::string_view text) {
    constexpr float LowestRoomyBox = 40;
    gui.DrawChamferedFrame(box, BoxFill, BoxBorder, 2, 6);
    // A low box has no room for the 7 and 5 of vertical padding, so its text is centred in height
    // with a margin of 1 instead.
    if (box.height < LowestRoomyBox)
        gui.Label(box.Inset(12, 1), text, ui::BoardDescriptionStyle.Aligned(ui::Align::MiddleLeft));
    else
        gui.Label(box, text, ui::BoardDescriptionStyle.Padded(12, 12, 7, 5));
}

const CardLayout& InfoCards::Layout() const {
    return state_.IsMission() ? MissionCard : SkirmishCard;
}

void InfoCards::DrawInfoCard(ui::Gui& gui, GridPos cell) const {
    if (state_.model.Board[cell])
        DrawUnitInfoCard(gui, cell);
    else
        DrawTerrainInfoCard(gui, cell);
}

void InfoCards::DrawUnitInfoCard(ui::Gui& gui, GridPos cell) const {
    const CardLayout& card = Layout();
    const UnitPtr& unit = state_.model.Board[cell];
    const Color side = assets::SideColor(unit->Owner);

    DrawCardPictureFrame(gui, card, side);
    assets_.units.DrawUnit(gui, card.Picture(), *unit);
    if (unit->IsOfficer()) {
        constexpr float StripHeight = 21;
        // Laid over the bottom 21 units of the picture, so it has to be drawn after the unit.
        const Rect strip{card.Picture().x, card.Picture().Bottom() - StripHeight, card.Picture().width, StripHeight};
        gui.DrawSolidRect(strip, {0, 0.04f, 0.07f, 0.88f});
        gui.Label(strip, T("PROFIL", "PROFILE"), ui::ControlHintStyle);
    }

    // Uses the same test as the stats and the description; a name chosen differently would
    // contradict them or betray the ghost.
    const std::string name = ShouldRevealNyxGhost(state_, *unit) ? "Nyx Var Ghost" : UnitDisplayName(unit);
    gui.Label(card.Title().Moved(0, -3), core::ToUpper(name), ui::BoardUnitNameStyle.WithColor(side));
    DrawStats(gui, cell);

    // Fetched once and used for the box size, the text and the buttons, so the description makes
    // room exactly when there are buttons to draw.
    const AbilityControls controls = AbilityControlsFor(state_, cell);
    DrawCardDescription(gui, card.DescriptionBox(!controls.buttons.empty()), DescribeUnit(state_, cell, controls));
    DrawAbilityButtons(gui, card.AbilityRow(), controls.buttons);
}

void InfoCards::DrawStats(ui::Gui& gui, GridPos cell) const {
    // These set the scale of the bars, not a limit on the values. A move of 6 gives 6 / 8 = 0.75
    // and lights 8 of the 10 segments.
    constexpr int HighestCombatStat = 10;
    constexpr int HighestMove = 8;
    constexpr float RowPitch = 29;
    const ShownStats stats = ShownStatsAt(state_, cell);
    // Hit points are measured against the unit's own full value, with a minimum of 1 that prevents
    // a division by zero. The other three bars use fixed scales, so they can be compared between
    // units.
    const StatBar bars[] = {
        {BoardStatIcon::Heart, "HP", stats.hitPoints / static_cast<float>(std::max(1, stats.fullHitPoints)),
         fmt::format("{0} / {1}", core::FormatUpTo(stats.hitPoints, 1), stats.fullHitPoints),
         assets::SideColor(state_.model.Board[cell]->Owner)},
        BoostedStat(BoardStatIcon::Sword, "ATK", stats.attack, stats.attackBoost, HighestCombatStat, ui::Orange),
        BoostedStat(BoardStatIcon::Shield, "DEF", stats.defence, stats.defenceBoost, HighestCombatStat, ui::Cyan),
        BoostedStat(BoardStatIcon::Boot, "MOV", stats.move, stats.moveBoost, HighestMove, Gold),
    };

    Vec2 at{Layout().Title().x, Layout().top + 46};
    for (const StatBar& bar : bars) {
        DrawBoardStat(gui, at, assets_.pictures, bar);
        at.y += RowPitch;
    }
}

void InfoCards::DrawTerrainInfoCard(ui::Gui& gui, GridPos cell) const {
    const CardLayout& card = Layout();
    // A mission goal on the cell takes precedence over its special tile and terrain.
    const auto goal = hooks_.GoalAt(cell);
    const TerrainCardTexts texts =
        goal ? DescribeGoal(state_.model, cell, *goal) : DescribeEmptyCell(state_.model, cell);

    DrawCardPictureFrame(gui, card, Gold);
    assets_.terrain.DrawCellPreview(gui, card.Picture(), state_.model, cell);
    gui.Label(card.Title(), core::ToUpper(texts.title), ui::BoardUnitNameStyle.WithColor(Gold));
    gui.Label({card.Title().x, card.top + 55, card.Title().width, 53}, texts.subtitle);
    gui.Label(card.InfoLine(), texts.infoLine, ui::ControlHintStyle);
    // Terrain has no ability buttons, so the description gets the box meant for cards without
    // them.
    DrawCardDescription(gui, card.DescriptionBox(false), texts.description);
}

} // namespace zentara::board
