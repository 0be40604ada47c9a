/*
 * Carries the match from one turn to the next and works out whether a side can still do something.
 * `EndTurn` passes the turn first, so the effects that follow apply to the side that is about to
 * move, and work for the whole round is done when P1's turn comes. The questions at the end scan
 * the board with the ability checks above them. They differ in what they count: one asks for
 * actions that use up the turn, the other for anything possible during a freeze.
 */
#include "rules/TurnEnd.h"

#include "rules/AllianceOfficers.h"
#include "rules/DiduriziOfficers.h"
#include "rules/Factories.h"
#include "rules/Movement.h"
#include "rules/OfficerGates.h"
#include "rules/OfficerTimings.h"
#include "rules/SpecialTiles.h"
#include "rules/TacticalDrops.h"
#include "rules/UnitEffects.h"
#include "rules/Victory.h"

#include <algorithm>
#include <fmt/format.h>

namespace zentara::rules {
namespace {

/// Marcus's air strike is not among them, because it does not use up the turn.
bool HasAllianceAbility(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    return CanDeployElaraInfantry(model, cell) || HasValidLyraGateTarget(model, cell, unit) ||
           CanActivateTaliaHide(model, unit) || IsTaliaDroneReady(model, unit) ||
           HasJarekBreachingOrderTarget(model, cell, unit);
}

bool HasDiduriziAbility(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    return HasCassianGateTarget(model, cell, unit) || HasCassianConversionTarget(model, cell, unit) ||
           HasKaelBlitzkriegTarget(model, cell, unit) || CanCallVarekArtillery(model, cell, unit) ||
           CanActivateNyxFreeze(model, unit) || CanCastNyxGhosts(model, unit) ||
           HasMaraTakeoverTarget(model, cell, unit);
}

bool CanActDuringFreeze(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    // The cell must hold a unit, as the pointer is used unchecked. `ShouldSkipFrozenTurn` makes
    // sure of that by asking `HoldsUnitOf` first.
    if (unit->IsNyxGhost || IsNyxFrozen(model, unit)) {
        return false;
    }
    // The air strike counts here although it does not use up the turn: a side that can still fire
    // it should not be skipped.
    return HasAllianceAbility(model, cell) || IsMarcusAirStrikeReady(model, unit) || !LegalTargets(model, cell).empty();
}

void EndMatchIfStuck(ZentarisModel& model) {
    const Player stuck = model.Turn();
    // A frozen unit keeps the match open, because the freeze runs out and the side may move again.
    if (HasAnyLegalMove(model, stuck) || HasNyxFrozenUnit(model, stuck)) {
        return;
    }
    const Player other = Opponent(stuck);
    // The side that is not stuck wins. If neither can move, the match is a draw.
    model.EndMission(HasAnyLegalMove(model, other)
                         ? fmt::format("Spieler {} gewinnt – keine legalen Züge mehr.", PlayerNumber(other))
                         : "Unentschieden – keine legalen Züge mehr.");
}

} // namespace

void EndTurn(ZentarisModel& model, bool checkVictory, bool resolveSpecials, core::Random& random) {
    // This has to precede `PassTurn`: after a victory no production and no round effects may
    // follow.
    if (checkVictory && CheckVictory(model)) {
        return;
    }
    model.PassTurn();
    // `Turn()` already names the new side here, so its factories deliver just before it moves.
    ResolveFactoryProduction(model, model.Turn());
    if (model.Turn() == Player::P2) {
        ResolveSeleneAttackAura(model);
    } else {
        // P1's turn opens a new round, so timings, tiles and drops are resolved once a round and
        // not once a turn. `resolveSpecials` makes no difference when P2 is next.
        ResolveOfficerTimings(model);
        if (resolveSpecials) {
            ResolveRoundSpecials(model, random);
        }
    }
    if (checkVictory) {
        // Last of all, so that units which production or a drop has just brought count as able to
        // move.
        EndMatchIfStuck(model);
    }
}

void ResolveRoundSpecials(ZentarisModel& model, core::Random& random) {
    ResolveRoundTiles(model);
    ResolveTacticalDropSchedule(model, random);
}

bool CanTakeTheTurn(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    // An officer's ability is enough even if the unit has no move of its own. Any other unit needs
    // both a move value above 0 and a legal target.
    if (unit->IsOfficer() && (HasAllianceAbility(model, cell) || HasDiduriziAbility(model, cell))) {
        return true;
    }
    return UnitRules::For(unit).Move > 0 && !LegalTargets(model, cell).empty();
}

bool HasAnyLegalMove(const ZentarisModel& model, Player player) {
    const auto canAct = [&](GridPos cell) { return model.HoldsUnitOf(cell, player) && CanTakeTheTurn(model, cell); };
    const auto isExpected = [&](const OfficerDeployment& deployment) {
        return IsStillToArrive(model, deployment) && deployment.Unit->Owner == player;
    };
    return model.Cells().Any(canAct) ||
           std::any_of(model.OfficerDeployments.begin(), model.OfficerDeployments.end(), isExpected);
}

bool ShouldSkipFrozenTurn(const ZentarisModel& model, Player player) {
    const auto canAct = [&](GridPos cell) {
        return model.HoldsUnitOf(cell, player) && CanActDuringFreeze(model, cell);
    };
    const auto canOrder = [&](GridPos cell) { return CanOrderFactory(model, cell, player); };
    // All three conditions are needed. One frozen tank and a factory that can take an order give
    // false, and so does a side that is stuck without a frozen unit, which `EndMatchIfStuck` deals
    // with.
    return HasNyxFrozenUnit(model, player) && !model.Cells().Any(canAct) && !model.Cells().Any(canOrder);
}

} // namespace zentara::rules
