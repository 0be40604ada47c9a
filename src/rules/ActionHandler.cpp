/*
 * Turns one match action into changes of the model and a result for the caller. The constructor
 * looks up the units on the start and target cells, Run checks the operands and picks the handler,
 * and the handler asks the rule functions whether the action is legal. The units are held from
 * before the action, so a result can still name one that has left the board. The handlers do not
 * end the turn after a move or an attack themselves but ask for it with RequiresTurnCompletion.
 */
#include "rules/ActionHandler.h"

#include "rules/AllianceOfficers.h"
#include "rules/Combat.h"
#include "rules/DiduriziOfficers.h"
#include "rules/Factories.h"
#include "rules/JumpGates.h"
#include "rules/Movement.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "rules/SpecialTiles.h"
#include "rules/TacticalDrops.h"
#include "rules/TurnEnd.h"
#include "rules/UnitAbilities.h"
#include "rules/UnitEffects.h"

namespace zentara::rules {
namespace {

MatchActionResult Refused(std::string_view reason) {
    return MatchActionResult::Rejected(std::string(reason));
}

MatchActionResult Accepted() {
    MatchActionResult result;
    result.Success = true;
    return result;
}

// Each of these notes in the result what an ability did, and tells whether it was allowed.

bool Report(std::optional<int> affected, MatchActionResult& result) {
    // Zero and no value differ: a drone attack that finds no enemy reports 0 and is allowed, while
    // an empty optional also writes 0 but returns false.
    result.AffectedCount = affected.value_or(0);
    return affected.has_value();
}

// A failed roll is still an allowed action: it returns true with Outcome false, so the attempt
// counts. Only an empty optional means refusal, and then the result stays untouched.
bool Report(std::optional<ChanceAttempt> attempt, MatchActionResult& result) {
    if (attempt) {
        result.Outcome = attempt->succeeded;
        result.ChancePercent = attempt->chancePercent;
    }
    return attempt.has_value();
}

bool Report(const std::optional<AirStrikeResolution>& strike, MatchActionResult& result) {
    result.AirStrike = strike.value_or(AirStrikeResolution{});
    return strike.has_value();
}

} // namespace

// The initialisers build on each other in the order of the header: to_ falls back to from_, and
// both units are looked up by those cells. UnitAt is asked before CheckOperands has tested the
// bounds, so it must cope with cells off the board. The action is kept by reference and has to
// outlive the handler.
ActionHandler::ActionHandler(ZentarisModel& model, core::Random& random, core::IdSource& ids, const MatchAction& action)
    : model_(model), random_(random), ids_(ids), action_(action), from_(action.Start()),
      to_(action.HasTarget ? action.Target() : from_), actor_(model.UnitAt(from_)),
      target_(action.HasTarget ? model.UnitAt(to_) : nullptr) {}

MatchActionResult ActionHandler::Run() {
    if (const Refusal refusal = CheckOperands()) {
        return Refused(*refusal);
    }
    switch (action_.Type) {
    case MatchActionType::MoveUnit: return MoveUnit();
    case MatchActionType::StrategicAttack: return StrategicAttack();
    case MatchActionType::OfficerAbility: return OfficerAbility();
    case MatchActionType::QueueFactory: return QueueFactory();
    case MatchActionType::CancelFactory: return CancelFactory();
    case MatchActionType::EndTurn: return EndTurn();
    case MatchActionType::UnloadAircraft: return UnloadAircraft();
    case MatchActionType::TravelThroughGate: return TravelThroughGate();
    case MatchActionType::RemoveNyxGhost: return RemoveNyxGhost();
    case MatchActionType::BeginArenaCombat: return BeginArenaCombat();
    case MatchActionType::UnitAbility: return UnitAbility();
    }
    // Reached by a type that matches no case; the default in CheckOperands lets such a value
    // through.
    return Refused("Unsupported action type.");
}

// Sorts the actions by what they need. Factory orders name just a cell, the target, and have no
// acting unit; ending the turn needs neither.
ActionHandler::Refusal ActionHandler::CheckOperands() const {
    switch (action_.Type) {
    case MatchActionType::MoveUnit:
    case MatchActionType::StrategicAttack:
    case MatchActionType::UnloadAircraft:
    case MatchActionType::TravelThroughGate:
    case MatchActionType::RemoveNyxGhost:
    case MatchActionType::BeginArenaCombat: {
        const Refusal refusal = CheckActingUnit();
        return refusal ? refusal : CheckTarget();
    }
    case MatchActionType::UnitAbility: {
        const Refusal refusal = CheckActingUnit();
        return refusal ? refusal : CheckAbilityTarget();
    }
    case MatchActionType::OfficerAbility: return CheckOfficerAbility();
    case MatchActionType::QueueFactory:
    case MatchActionType::CancelFactory: return CheckTarget();
    default: return std::nullopt;
    }
}

ActionHandler::Refusal ActionHandler::CheckActingUnit() const {
    if (!action_.HasStart || !model_.IsInside(from_)) {
        return "The acting unit position is invalid.";
    }
    // An id of 0 or less means that the position alone identifies the unit. With a positive id,
    // the unit must still be on the start cell: if unit 7 has moved away, the action is refused
    // even when another unit of the player now stands there.
    if (action_.UnitId > 0) {
        const auto cell = model_.TryFindUnitById(action_.UnitId);
        if (!cell) {
            return "The acting UnitId does not exist.";
        }
        if (*cell != from_) {
            return "The acting unit is no longer at the expected position.";
        }
    }
    // Past this point actor_ is not null, and the handlers whose actions come through here rely on
    // that.
    if (!actor_ || actor_->Owner != action_.Player) {
        return "The acting unit does not belong to the current player.";
    }
    // Both expectations are optional: the type counts only with its flag set, the officer only
    // when an id is given.
    const bool typeChanged = action_.HasExpectedUnitType && actor_->Type != action_.ExpectedUnitType;
    const bool officerChanged = !action_.ExpectedOfficerId.empty() && !actor_->IsOfficer(action_.ExpectedOfficerId);
    if (typeChanged || officerChanged) {
        return "The acting unit no longer matches the action.";
    }
    return std::nullopt;
}

ActionHandler::Refusal ActionHandler::CheckTarget() const {
    if (!action_.HasTarget || !model_.IsInside(to_)) {
        return "The target position is invalid.";
    }
    return std::nullopt;
}

// Does not ask for HasTarget, unlike CheckTarget. An ability without a target works on the unit's
// own cell, which is what to_ then holds.
ActionHandler::Refusal ActionHandler::CheckAbilityTarget() const {
    if (!model_.IsInside(to_)) {
        return "The ability target is outside the board.";
    }
    return std::nullopt;
}

ActionHandler::Refusal ActionHandler::CheckOfficerAbility() const {
    // Talia's retreat completes her attack, which may well have followed a unit ability.
    if (model_.UnitAbilityUsedThisTurn() && action_.Ability != OfficerAbilityType::TaliaRetreat) {
        return "A unit ability was already used this turn; another unit must move.";
    }
    // Has to come before the officer test below, which dereferences actor_.
    if (const Refusal refusal = CheckActingUnit()) {
        return refusal;
    }
    if (!actor_->IsOfficer(OfficerCatalog::RequiredOfficerId(action_.Ability))) {
        return "The acting unit cannot use this officer ability.";
    }
    return CheckAbilityTarget();
}

MatchActionResult ActionHandler::MoveUnit() {
    // IsLegal also accepts attacks, so TargetsEnemy is what keeps a move from replacing an enemy
    // without combat.
    if (TargetsEnemy() || !IsLegal(model_, from_, to_)) {
        return Refused("The move is not legal.");
    }
    // Read before the move, while target_ tells who stood on the cell. A loaded transport must
    // drop cargo after moving to an empty cell, but not after moving to a cell that held one of
    // the player's own units.
    const bool mustDropCargo = actor_->IsAircraftTransport() && actor_->HasCargo() && !target_;
    MoveWithoutCombat(model_, from_, to_);
    MatchActionResult result = CompletedTurnAt(Arrive(to_));
    result.RequiresAircraftDrop = mustDropCargo;
    return result;
}

MatchActionResult ActionHandler::StrategicAttack() {
    if (!TargetsEnemy() || !IsLegal(model_, from_, to_)) {
        return Refused("The attack is not legal.");
    }
    // Both must be read before the combat: it changes the units, and EndTaliaHiddenAttack later
    // clears the hidden attack, so asking afterwards would give false.
    const bool fromHiding = HasTaliaHiddenAttack(model_, actor_);
    const bool defenderCanFire = CanReturnFire(model_, to_);
    ResolveDirectCombat(model_, from_, to_, random_);
    // The attacker has won if it now stands on the target cell. Only then does the arrival there
    // take effect; otherwise the final position stays the start cell, even if the attacker was
    // destroyed.
    const bool won = model_.Board[to_] == actor_;

    MatchActionResult result = CompletedTurnAt(won ? Arrive(to_) : from_);
    // Does nothing for units without a hidden attack, so no test for the officer is needed here.
    EndTaliaHiddenAttack(model_, actor_);
    result.TargetUnit = target_;
    result.AttackerWon = won;
    result.AttackerDefeated = actor_->Hp <= 0;
    result.DefenderDefeated = target_->Hp <= 0;
    result.DefenderReturnedFire = defenderCanFire;
    result.SecondAttack = model_.LastDirectCombatHadSecondAttack();
    // An attacker that is no longer on the board has nobody left to retreat, so no retreat is
    // asked for.
    result.RequiresTaliaRetreat = fromHiding && model_.IsUnitOnBoard(actor_);
    return result;
}

MatchActionResult ActionHandler::OfficerAbility() {
    MatchActionResult result = Acted();
    // The abilities write into the result before it is known whether they succeed. On failure that
    // result is dropped and a fresh refusal returned.
    if (!TryOfficerAbility(result)) {
        return Refused("The officer ability is not legal.");
    }
    result.TargetUnit = target_;
    // The air strike is the one officer ability that does not ask for the turn to be completed.
    result.RequiresTurnCompletion = action_.Ability != OfficerAbilityType::MarcusAirStrike;
    return result;
}

bool ActionHandler::TryOfficerAbility(MatchActionResult& result) {
    using enum OfficerAbilityType;
    switch (action_.Ability) {
    case DeployElaraInfantry: return Report(TryDeployElaraInfantry(model_, from_), result);
    case MarcusAirStrike: return Report(TryExecuteMarcusAirStrike(model_, actor_, to_, random_), result);
    case ActivateTaliaHide: return TryActivateTaliaHide(model_, actor_);
    case TaliaDroneAttack: return Report(TryExecuteTaliaDroneAttack(model_, from_), result);
    // Staying put counts as a retreat and is accepted without further checks. An action without a
    // target ends up here too, as to_ is then the same as from_.
    case TaliaRetreat: return to_ == from_ || TryTaliaRetreat(model_, from_, to_, actor_);
    case CreateLyraGate: return TryCreateLyraGateConnection(model_, from_, to_, actor_, ids_);
    case RemoveLyraGate: return TryRemoveLyraGateConnection(model_, to_);
    case CassianCaptureGate: return TryCassianCaptureGateConnection(model_, from_, to_, actor_);
    case CassianDestroyGate: return TryCassianDestroyGateConnection(model_, from_, to_, actor_);
    case CassianConvertUnit: return Report(TryCassianConvertUnit(model_, from_, to_, actor_, random_), result);
    case JarekBreachingOrder: return TryIssueJarekBreachingOrder(model_, from_, to_, actor_);
    case VarekArtillery: return Report(TryCallVarekArtillery(model_, from_, actor_), result);
    case NyxFreeze: return Report(TryActivateNyxFreeze(model_, actor_), result);
    case NyxGhosts: return Report(TryCastNyxGhosts(model_, actor_, random_), result);
    case MaraTakeover: return Report(TryMaraTakeover(model_, from_, to_, actor_, random_), result);
    case KaelBlitzkrieg:
        if (!TryKaelBlitzkriegMove(model_, from_, to_, actor_)) {
            return false;
        }
        // The blitzkrieg move ends like an ordinary one, so a gate or a drop on the cell takes
        // effect and the result gets the final cell.
        result.SetFinalPosition(Arrive(to_));
        return true;
    default: return false;
    }
}

// Unlike OfficerAbility, this does not ask for the turn to be completed.
MatchActionResult ActionHandler::UnitAbility() {
    MatchActionResult result = Acted();
    if (!Report(TryUseUnitAbility(model_, from_, to_, actor_, action_.UnitAbility), result)) {
        return Refused("The unit ability is not legal.");
    }
    result.TargetUnit = target_;
    return result;
}

// Works on the target cell alone. No acting unit has been checked, so the player is passed on for
// the rule to judge.
MatchActionResult ActionHandler::QueueFactory() {
    const bool queued = TryQueueFactory(model_, to_, action_.Player, action_.UnitParameter);
    return queued ? Accepted() : Refused("The factory order is not legal.");
}

MatchActionResult ActionHandler::CancelFactory() {
    const bool cancelled = TryCancelFactory(model_, to_, action_.Player);
    return cancelled ? Accepted() : Refused("The factory order cannot be cancelled.");
}

MatchActionResult ActionHandler::EndTurn() {
    // The qualifier is needed: without it the name would find this member function instead of the
    // rule.
    rules::EndTurn(model_, action_.CheckVictory, action_.ResolveRoundSpecials, random_);
    return Accepted();
}

MatchActionResult ActionHandler::UnloadAircraft() {
    if (!TryUnloadAircraft(model_, from_, to_)) {
        return Refused("The aircraft drop is not legal.");
    }
    // Arrive works on the drop cell, so a gate or supply there takes effect at once. ActingUnit in
    // the result remains the unit that stood on the start cell.
    return CompletedTurnAt(Arrive(to_));
}

MatchActionResult ActionHandler::TravelThroughGate() {
    if (!CanMoveAfterUnitAbility(model_, actor_)) {
        return Refused("This unit already used its ability this turn.");
    }
    // An attack is legal too, but stepping onto the gate would erase the enemy without a fight.
    const bool standsOnGate = to_ == from_;
    const bool reachesGate = standsOnGate || (!TargetsEnemy() && IsLegal(model_, from_, to_));
    // The exit is checked before the unit moves, so a refused journey leaves it where it was. The
    // jump itself happens in Arrive.
    if (!reachesGate || !HasOpenJumpGateExit(model_, to_, actor_)) {
        return Refused("The gate cannot be used.");
    }
    if (!standsOnGate) {
        MoveWithoutCombat(model_, from_, to_);
    }
    return CompletedTurnAt(Arrive(to_));
}

MatchActionResult ActionHandler::RemoveNyxGhost() {
    // TryRemoveNyxGhost changes the board, so it has to stay last, after the tests that can still
    // refuse.
    if (!TargetsEnemy() || !IsLegal(model_, from_, to_) || !TryRemoveNyxGhost(model_, to_)) {
        return Refused("The ghost cannot be removed.");
    }
    MatchActionResult result = CompletedTurnAt(from_);
    result.TargetUnit = target_;
    return result;
}

// Changes nothing in the model. It passes both cells and both units to the caller, which has to
// have the fight carried out, and does not ask for the turn to be completed.
MatchActionResult ActionHandler::BeginArenaCombat() {
    if (!TargetsEnemy() || !IsLegal(model_, from_, to_)) {
        return Refused("The arena attack is not legal.");
    }
    MatchActionResult result = Acted();
    result.TargetUnit = target_;
    result.RequiresArenaCombat = true;
    result.ArenaFromRow = from_.Row;
    result.ArenaFromColumn = from_.Col;
    result.ArenaToRow = to_.Row;
    result.ArenaToColumn = to_.Col;
    return result;
}

// False for an empty cell as well as for one of the player's own units.
bool ActionHandler::TargetsEnemy() const {
    return target_ && target_->Owner != action_.Player;
}

// The gate comes first, since supplies and drops are collected where the unit comes out. Without a
// jump, the given cell is the arrival.
GridPos ActionHandler::Arrive(GridPos cell) {
    const GridPos arrival = TryResolveJumpGate(model_, cell).value_or(cell);
    TryResolveSupplyReinforcement(model_, arrival);
    TryCollectTacticalDrop(model_, arrival, random_);
    return arrival;
}

MatchActionResult ActionHandler::Acted() const {
    MatchActionResult result = Accepted();
    result.ActingUnit = actor_;
    return result;
}

MatchActionResult ActionHandler::CompletedTurnAt(GridPos cell) const {
    MatchActionResult result = Acted();
    result.RequiresTurnCompletion = true;
    result.SetFinalPosition(cell);
    return result;
}

} // namespace zentara::rules
