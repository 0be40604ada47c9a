/*
 * Carries out the second half of an order that needs a target: the waiting mode says what was
 * ordered and from where, and the tapped cell completes it. Each kind of mode goes to one handler,
 * which asks the gateway or the rules and reports whether the cell was accepted. If it was not,
 * the mode stays on and a hint for that kind becomes the status. Most accepted orders end the turn
 * through the turn flow, while unit abilities, the gate choice and Marcus's air strike leave it
 * open here.
 */
#include "match/TargetCommands.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "match/ActionGateway.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "match/TurnFlow.h"
#include "rules/OfficerGates.h"

namespace zentara::match {

using namespace rules;

namespace {

std::string UnitAbilityHint(const TargetMode& mode, const UnitPtr& tapped) {
    // Every other ability repeats its general prompt. Melee and shield go on to tell two mistakes
    // apart: a wrong kind of target and one that is too far away.
    if (mode.ability != UnitAbilityType::Melee && mode.ability != UnitAbilityType::Shield)
        return UnitAbilityPrompt(mode.ability);
    // An empty cell, a unit of the same owner and a Nyx ghost all count as no enemy. Whatever gets
    // past this is an enemy, so distance is left to explain.
    if (!tapped || tapped->Owner == mode.unit->Owner || tapped->IsNyxGhost)
        return T("Wähle eine gegnerische Einheit als Ziel.", "Select an enemy unit as the target.");
    return T("Das Ziel muss auf einem der acht direkt angrenzenden Felder stehen.",
             "The target must occupy one of the eight directly adjacent tiles.");
}

std::string Hint(const TargetMode& mode, const UnitPtr& tapped) {
    switch (mode.kind) {
    case TargetKind::UnitAbility: return UnitAbilityHint(mode, tapped);
    case TargetKind::JarekBreachingOrder:
        return T("Wähle eine unmarkierte verbündete Bodeneinheit im Radius 2.",
                 "Select an unmarked allied ground unit within radius 2.");
    case TargetKind::MaraTakeover:
        return T(
            "Wähle eine gewöhnliche Allianz-Einheit oder Anlage in höchstens 10 Feldern. Offiziere und HQ sind immun.",
            "Choose a regular Alliance unit or facility within 10 tiles. Officers and HQ are immune.");
    case TargetKind::KaelBlitzkrieg:
        return T("Wähle ein freies, begehbares Feld in höchstens 5 Feldern Entfernung.",
                 "Choose a free, passable tile no more than 5 tiles away.");
    case TargetKind::CassianGate:
        return T("Wähle ein Gate im Umkreis von höchstens 5 Feldern.", "Choose a gate no more than 5 tiles away.");
    case TargetKind::CassianConversion:
        return T("Wähle eine gewöhnliche Allianz-Einheit in weniger als 10 Feldern Entfernung. Offiziere sind immun.",
                 "Choose a regular Alliance unit fewer than 10 tiles away. Officers are immune.");
    case TargetKind::TaliaRetreat:
        return T("Wähle ein freies, begehbares Feld in höchstens 3 Feldern Entfernung.",
                 "Choose a free, passable tile no more than 3 tiles away.");
    case TargetKind::LyraGate:
        return T("Wähle ein freies Feld ohne Missionsobjekt oder Wasser.",
                 "Choose a free tile without a mission feature or water.");
    case TargetKind::AirStrike:
        return T("Wähle ein gegnerisches, nicht geschütztes Ziel für den Luftschlag.",
                 "Choose an enemy, non-protected target for the air strike.");
    case TargetKind::AircraftDrop:
        return T("Wähle ein grün markiertes, freies Nachbarfeld.", "Choose a green, empty adjacent tile.");
    case TargetKind::None: break;
    }
    return {};
}

} // namespace

void TargetCommands::ChooseTarget(GridPos cell) {
    // The mode must be a copy. Handlers clear the target in the interaction and the turn flow
    // resets all of it, yet they go on reading the mode they were given, as the gate choice does
    // with its origin.
    const TargetMode mode = state_.interaction.target;
    // The hint is written only on refusal, since an accepted order has already set the status or
    // moved on to the next turn.
    if (!TryComplete(mode, cell))
        state_.status = Hint(mode, state_.model.UnitAt(cell));
}

bool TargetCommands::TryComplete(const TargetMode& mode, GridPos cell) {
    switch (mode.kind) {
    case TargetKind::UnitAbility: return TryUnitAbility(mode, cell);
    case TargetKind::JarekBreachingOrder: return TryOfficerAbility(OfficerAbilityType::JarekBreachingOrder, mode, cell);
    case TargetKind::MaraTakeover: return TryTakeover(mode, cell);
    case TargetKind::KaelBlitzkrieg: return TryOfficerAbility(OfficerAbilityType::KaelBlitzkrieg, mode, cell);
    case TargetKind::CassianGate: return TryOpenCassianGateChoice(mode, cell);
    case TargetKind::CassianConversion: return TryOfficerAbility(OfficerAbilityType::CassianConvertUnit, mode, cell);
    case TargetKind::TaliaRetreat: return TryOfficerAbility(OfficerAbilityType::TaliaRetreat, mode, cell);
    case TargetKind::LyraGate: return TryOfficerAbility(OfficerAbilityType::CreateLyraGate, mode, cell);
    case TargetKind::AirStrike: return TryAirStrike(mode, cell);
    case TargetKind::AircraftDrop: return TryDrop(mode, cell);
    case TargetKind::None: break;
    }
    // With no mode waiting there is nothing to correct, so the tap counts as handled and the
    // status stays untouched.
    return true;
}

bool TargetCommands::TryUnitAbility(const TargetMode& mode, GridPos cell) {
    // Tapping the acting unit's own cell cancels the ability before the gateway is asked, so
    // nothing is spent and the turn goes on.
    if (cell == mode.origin) {
        state_.interaction.target = {};
        state_.status = UnitAbilityCancelled();
        return true;
    }
    const MatchActionResult result = gateway_.ExecuteUnitAction(mode.ability, mode.origin, cell);
    if (result.Success) {
        // The result must be in the status before the turn flow continues, because that appends
        // its invitation to whatever stands there.
        state_.status = UnitAbilityResult(mode.ability, result.AffectedCount);
        turns_.ContinueAfterUnitAbility();
    }
    return result.Success;
}

bool TargetCommands::TryOfficerAbility(OfficerAbilityType ability, const TargetMode& mode, GridPos cell) {
    const bool succeeded = gateway_.ExecuteOfficerAction(ability, mode.origin, cell).Success;
    // A refused ability keeps the turn and the mode, so another cell can be tried.
    if (succeeded)
        turns_.FinishTurn();
    return succeeded;
}

bool TargetCommands::TryTakeover(const TargetMode& mode, GridPos cell) {
    // The name is read first, since a takeover that succeeds changes the owner and the cell would
    // then be described differently.
    const std::string name = TakeoverTargetName(state_.model, cell);
    const MatchActionResult result = gateway_.ExecuteOfficerAction(OfficerAbilityType::MaraTakeover, mode.origin, cell);
    // Success means that the attempt was made, and Outcome whether it worked. At a chance of 60
    // percent either message below may follow, and both end the turn.
    if (!result.Success)
        return false;
    // The news goes into the pending text because finishing the turn writes a new status; opening
    // the next turn then shows it.
    if (result.Outcome)
        state_.AppendPendingOfficerStatus(T("Maras Übernahme gelingt ({0} %): {1} gehört nun zum Didurizi.",
                                            "Mara's takeover succeeds ({0}%): {1} now belongs to the Didurizi.",
                                            result.ChancePercent, name));
    else
        state_.AppendPendingOfficerStatus(T("Maras Übernahme von {0} scheitert ({1} % Erfolgschance).",
                                            "Mara's takeover of {0} fails ({1}% success chance).", name,
                                            result.ChancePercent));
    turns_.FinishTurn();
    return true;
}

bool TargetCommands::TryOpenCassianGateChoice(const TargetMode& mode, GridPos cell) {
    // Only the rule is checked here. The gate itself is left alone until the player answers the
    // choice that opens next, which keeps both the gate's cell and Cassian's.
    if (!CanCassianAffectGate(state_.model, mode.origin, cell, mode.unit))
        return false;
    state_.interaction.target = {};
    state_.interaction.choice = {ChoiceKind::CassianGate, cell, mode.origin};
    return true;
}

bool TargetCommands::TryAirStrike(const TargetMode& mode, GridPos cell) {
    const MatchActionResult result =
        gateway_.ExecuteOfficerAction(OfficerAbilityType::MarcusAirStrike, mode.origin, cell);
    if (!result.Success)
        return false;
    // The turn is not finished here, so the mode has to be cleared by hand; otherwise the next tap
    // would order another strike.
    state_.interaction.target = {};
    state_.interaction.Inspect(cell);
    state_.status = turns_.ReportAirStrike(result.AirStrike);
    // A strike at game time 12.0 flashes until 12.45.
    state_.airStrikeImpact = {cell, clock_.GameTime() + AirStrikeFlashSeconds};
    // Officers driven off by the strike are noted at once, but their words wait in the pending
    // text until the turn ends.
    turns_.CollectOfficerRetreats();
    state_.model.TryConsumeAirStrike(); // or the end of the turn would report it again
    return true;
}

bool TargetCommands::TryDrop(const TargetMode& mode, GridPos cell) {
    const bool succeeded = gateway_.Execute(MatchActionType::UnloadAircraft, mode.origin, cell).Success;
    // One unit is unloaded for each order, and a successful drop ends the turn.
    if (succeeded)
        turns_.FinishTurn();
    return succeeded;
}

} // namespace zentara::match
