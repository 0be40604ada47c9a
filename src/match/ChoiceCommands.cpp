/*
 * Carries out the player's answer to the popup that CellCommands opened. Each answer reads the
 * cell and the officer's origin from state_.interaction.choice, clears it and sends the matching
 * action through the gateway. Gate actions end the turn when they succeed, while factory answers
 * end it only if the side has no unit left that can act.
 */
#include "match/ChoiceCommands.h"

#include "core/Localization.h"
#include "match/ActionGateway.h"
#include "match/MatchState.h"
#include "match/TurnFlow.h"
#include "rules/Factories.h"
#include "rules/JumpGates.h"
#include "rules/Movement.h"
#include "rules/OfficerCatalog.h"
#include "rules/UnitRules.h"

#include <utility>

namespace zentara::match {

using namespace rules;

void ChoiceCommands::Close() {
    // Cleared before the turn can end, so TurnFlow no longer finds an open popup.
    const CellChoice closed = std::exchange(state_.interaction.choice, {});
    // A frozen side is not skipped while it has a factory, and would have no way to pass.
    if (closed.kind == ChoiceKind::Factory && !state_.CanAnyUnitAct(state_.model.Turn()))
        turns_.FinishTurn();
}

void ChoiceCommands::OrderUnit(UnitType unit) {
    // The cell must be read before Close empties the choice. Ordering does not itself use up the
    // turn; Close decides that.
    if (gateway_.QueueFactory(state_.interaction.choice.cell, unit).Success)
        state_.status = core::TextPair::Format("{0} bestellt · {1} eigene Züge.", "{0} ordered · {1} own turns.",
                                               UnitName(unit), FactoryProductionTurns(unit));
    Close();
}

void ChoiceCommands::CancelProduction() {
    if (gateway_.Execute(MatchActionType::CancelFactory, std::nullopt, state_.interaction.choice.cell).Success)
        state_.status = core::TextPair::Format("Fabrikproduktion abgebrochen.", "Factory production cancelled.");
    Close();
}

bool ChoiceCommands::CanLyraUseChosenGate() const {
    const ZentarisModel& model = state_.model;
    const CellChoice& choice = state_.interaction.choice;
    const UnitPtr& lyra = model.UnitAt(choice.origin);
    // When Lyra already stands on the gate, cell and origin are equal and no legal move is needed,
    // but an open exit still is.
    return IsOfficer(lyra, OfficerCatalog::LyraSen) && model.IsInside(choice.cell) &&
           (choice.cell == choice.origin || IsLegal(model, choice.origin, choice.cell)) &&
           HasOpenJumpGateExit(model, choice.cell, lyra);
}

void ChoiceCommands::GoThroughLyraGate() {
    // Has to come before the exchange, because the check reads the choice that the next line
    // clears.
    const bool isPassable = CanLyraUseChosenGate();
    const CellChoice choice = std::exchange(state_.interaction.choice, {});
    const MatchActionResult result =
        isPassable ? gateway_.Execute(MatchActionType::TravelThroughGate, choice.origin, choice.cell)
                   : MatchActionResult();
    // A pending result changes no status, since the answer is still to come. If the gate was
    // impassable the gateway was never asked, and the blocked text appears.
    if (result.Success)
        turns_.FinishTurn();
    else if (!result.Pending)
        state_.status =
            core::TextPair::Format("Lyra kann dieses Gate derzeit nicht betreten oder der Ausgang ist blockiert.",
                                   "Lyra cannot enter this gate now or its exit is blocked.");
}

void ChoiceCommands::DismantleLyraGate() {
    ActOnGate(OfficerAbilityType::RemoveLyraGate);
}

void ChoiceCommands::CaptureGate() {
    ActOnGate(OfficerAbilityType::CassianCaptureGate);
}

void ChoiceCommands::DestroyGate() {
    ActOnGate(OfficerAbilityType::CassianDestroyGate);
}

void ChoiceCommands::ActOnGate(OfficerAbilityType ability) {
    // The popup closes even if the action is refused; the turn then stays open for another try.
    const CellChoice choice = std::exchange(state_.interaction.choice, {});
    if (gateway_.ExecuteOfficerAction(ability, choice.origin, choice.cell).Success)
        turns_.FinishTurn();
}

} // namespace zentara::match
