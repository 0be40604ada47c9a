/*
 * Turns a tap on a board cell into one command or one piece of feedback. OnCell first drops taps
 * that come at the wrong time, then gives the cell to a waiting target mode, or else offers it to
 * a chain of handlers until one claims it. What no handler claims is selected or inspected. The
 * handlers share state_.interaction: a tap on an own unit sets the selection, and later taps read
 * it as the acting unit. Commands that change the board go through the gateway or TurnFlow, and
 * most successful ones end the turn.
 */
#include "match/CellCommands.h"

#include "core/Localization.h"
#include "match/ActionGateway.h"
#include "match/MatchLinks.h"
#include "match/MatchState.h"
#include "match/TargetCommands.h"
#include "match/TurnFlow.h"
#include "rules/Factories.h"
#include "rules/Movement.h"
#include "rules/Names.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "rules/SpecialTiles.h"
#include "rules/UnitEffects.h"
#include "rules/UnitRules.h"

namespace zentara::match {

using namespace rules;

namespace {

std::string DescribeEmptyCell(const MatchState& state, GridPos cell) {
    // The hidden objective comes before specials and terrain, so during the first mission its name
    // replaces the ordinary description.
    if (state.chapterOneMission.Active() && missions::ChapterOneMap::IsUlvaneTile(cell))
        return T("Ulvane-Komplex X · verborgenes Missionsziel", "Ulvane Complex X · hidden mission objective");
    const SpecialTileType special = state.model.Specials[cell];
    return special == SpecialTileType::None ? TerrainName(state.model.Terrain[cell]) : SpecialTileName(special);
}

} // namespace

void CellCommands::OnCell(GridPos cell) {
    // A set aiMoveAt means that a computer move is scheduled; a tap before it falls due must not
    // change the board.
    if (state_.model.GameOver() || state_.aiMoveAt || state_.IsComputersTurn() || !state_.model.IsInside(cell))
        return;

    // A waiting target mode takes the tap whole, even on a factory or a gate. Otherwise the order
    // of the handlers decides: the first that returns true ends the chain, so the special meanings
    // of a cell are tried before a plain move or attack.
    if (state_.interaction.target.kind != TargetKind::None)
        targets_.ChooseTarget(cell);
    else if (!TapLyraGate(cell) && !TapFactory(cell) && !TapTrappedUnit(cell) && !TapProtectedHQ(cell) &&
             !TapLegalTarget(cell))
        SelectOrInspect(cell);

    if (state_.interaction.choice.kind != ChoiceKind::None)
        links_.stage.ReleaseBoardPointer();
}

bool CellCommands::TapLyraGate(GridPos cell) {
    const ZentarisModel& model = state_.model;
    const auto selected = state_.interaction.selected;
    const UnitPtr lyra = selected ? model.UnitAt(*selected) : nullptr;
    // IsOfficer stands first because nothing may be selected and lyra may be null; the owner is
    // read only once it has passed.
    if (!IsOfficer(lyra, OfficerCatalog::LyraSen) || lyra->Owner != model.Turn() || IsNyxFrozen(model, lyra) ||
        !IsLyraGate(model, cell))
        return false;
    // The origin is kept with the choice, because the popup's answer needs Lyra's cell as well as
    // the gate.
    state_.interaction.choice = {ChoiceKind::LyraGate, cell, *selected};
    return true;
}

bool CellCommands::TapFactory(GridPos cell) {
    const ZentarisModel& model = state_.model;
    // With a unit selected, or one standing on the factory, the tap falls through, so the factory
    // can still be a destination and its occupant can still be chosen.
    if (model.Board[cell] || state_.interaction.selected || model.Specials[cell] != SpecialTileType::Factory)
        return false;
    // An own running order opens the popup even when no new order is allowed, since that is where
    // it can be cancelled.
    const bool hasOwnOrder = model.FactoryHasOrder[cell] && model.FactoryOrderOwner[cell] == model.Turn();
    if (hasOwnOrder || CanOrderFactory(model, cell, model.Turn()))
        state_.interaction.choice = {ChoiceKind::Factory, cell};
    else if (RemainingSpecialUses(model, cell) == 0)
        state_.status = core::TextPair::Format("Diese Fabrik ist verbraucht.", "This factory is exhausted.");
    else
        state_.status = core::TextPair::Format("Diese Fabrik gehört der anderen Fraktion.",
                                               "This factory belongs to the other faction.");
    // The tap counts as handled even when it only produced a refusal text; otherwise
    // SelectOrInspect would overwrite that text.
    return true;
}

bool CellCommands::TapTrappedUnit(GridPos cell) {
    if (!state_.IsTrapped(cell))
        return false;
    // Inspecting also clears the selection. As this handler comes before SelectOrInspect, a
    // trapped unit is shown but cannot be selected by a tap.
    state_.interaction.Inspect(cell);
    if (state_.chapterOneMission.Active())
        state_.status =
            core::TextPair::Format("Diese Einheit ist eingeschlossen. Erreiche R1 mit einem freien Allianzverband.",
                                   "This unit is trapped. Reach R1 with a free Alliance unit.");
    else
        state_.status = core::TextPair::Format(
            "Diese Einheit ist eingeschlossen. Erreiche das Rettungsziel mit einer freien Allianz-Einheit.",
            "This unit is trapped. Reach the rescue objective with a free Alliance unit.");
    return true;
}

bool CellCommands::TapProtectedHQ(GridPos cell) {
    const ZentarisModel& model = state_.model;
    const UnitPtr& unit = model.Board[cell];
    // Applies only while a unit is selected. Without one the enemy HQ falls through and is
    // inspected like other enemy units.
    if (!state_.interaction.selected || !unit || unit->Type != UnitType::HQ || unit->Owner == model.Turn() ||
        CanAttackHQ(model, unit->Owner))
        return false;
    state_.status = core::TextPair::Format("HQ geschützt – zuerst weitere Einheiten ausschalten ({0} verbleiben).",
                                           "HQ protected – eliminate more units first ({0} remaining).",
                                           RemainingCombatUnits(model, unit->Owner));
    return true;
}

bool CellCommands::TapLegalTarget(GridPos cell) {
    const auto from = state_.interaction.selected;
    if (!from || !IsLegal(state_.model, *from, cell))
        return false;
    const UnitPtr unit = state_.model.Board[cell];
    // A legal target that holds an own unit is handled as a move, just like an empty cell. Only an
    // enemy cell leads to ghost removal or an attack.
    if (!unit || unit->Owner == state_.model.Turn())
        Move(*from, cell);
    else if (unit->IsNyxGhost)
        RemoveGhost(*from, cell);
    else
        turns_.Attack(*from, cell);
    return true;
}

void CellCommands::RemoveGhost(GridPos from, GridPos to) {
    if (!gateway_.Execute(MatchActionType::RemoveNyxGhost, from, to).Success)
        return;
    state_.AppendPendingOfficerStatus(T("Nyx Var Ghost kampflos entfernt.", "Nyx Var ghost removed without combat."));
    turns_.FinishTurn();
}

void CellCommands::Move(GridPos from, GridPos to) {
    // Taken before the action runs, because a successful move takes the unit off this cell and the
    // confirmation still needs it.
    const UnitPtr unit = state_.model.Board[from];
    const MatchActionResult result = gateway_.Execute(MatchActionType::MoveUnit, from, to);
    if (!result.Success)
        return;
    turns_.PlayMovementConfirmation(unit);
    // A pending drop keeps the turn open. It starts from the position in the result rather than
    // from the tapped cell.
    if (result.RequiresAircraftDrop)
        turns_.BeginAircraftDrop(result.FinalPosition());
    else
        turns_.FinishTurn();
}

void CellCommands::SelectOrInspect(GridPos cell) {
    BoardInteraction& interaction = state_.interaction;
    const UnitPtr& unit = state_.model.Board[cell];
    if (!unit) {
        interaction.Inspect(cell);
        state_.status = DescribeEmptyCell(state_, cell);
    } else if (unit->Owner != state_.model.Turn()) {
        interaction.Inspect(cell);
        state_.status = UnitDisplayName(unit) + T(" · Einheitendetails", " · Unit details");
    } else if (CanMoveAfterUnitAbility(state_.model, unit)) {
        interaction.Select(cell);
        state_.status = UnitName(unit->Type) + T(" gewählt – Ziel auswählen.", " selected – choose a target.");
    } else {
        // Drops an earlier selection too, so the next tap cannot move a unit the player no longer
        // has in mind.
        interaction.Deselect();
        state_.status = core::TextPair::Format(
            "Diese Einheit hat bereits ihre Spezialaktion ausgeführt. Wähle eine andere Einheit für die Bewegung.",
            "This unit already used its special action. Select another unit to move.");
    }
}

} // namespace zentara::match
