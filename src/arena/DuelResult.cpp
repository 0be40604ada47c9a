/*
 * Carries the outcome of a duel back to the board and the match. Hit points are written first,
 * beaten units are removed next, and a victorious attacker moves in last.
 */
#include "arena/DuelResult.h"

#include "match/MatchState.h"
#include "rules/Combat.h"
#include "rules/JumpGates.h"
#include "rules/SpecialTiles.h"

#include <algorithm>

namespace zentara::arena {

using namespace rules;

namespace {

constexpr float LeastHpAfterDraw = 0.1f;

void RemoveBeaten(match::MatchState& state, GridPos cell, const UnitPtr& unit) {
    // An officer who retreats is not counted as a loss, but the cell is emptied in both cases.
    if (TryRetreatOfficer(*unit))
        state.QueueOfficerRetreatStatus(unit);
    else
        state.statistics.RecordLoss(unit->Owner);
    state.model.Board[cell] = nullptr;
}

void Advance(ZentarisModel& model, GridPos from, GridPos to) {
    model.Relocate(from, to);
    // Reinforcement is resolved where the unit ends up: the cell the gate leads to, or the
    // conquered one.
    TryResolveSupplyReinforcement(model, TryResolveJumpGate(model, to).value_or(to));
}

} // namespace

void WriteDuelResult(match::MatchState& state, const BySide<GridPos>& cells, const DuelState& duel) {
    // The duel must be decided, as reading an empty outcome is undefined.
    const DuelOutcome outcome = *duel.outcome;
    const BySide<bool> fell{outcome == DuelOutcome::DefenderWon || outcome == DuelOutcome::BothFell,
                            outcome == DuelOutcome::AttackerWon || outcome == DuelOutcome::BothFell};
    for (const Side side : BothSides) {
        const Fighter& fighter = duel.fighters[side];
        fighter.combatant.unit->Hp =
            std::max(fighter.hp, outcome == DuelOutcome::OutOfAmmunition ? LeastHpAfterDraw : 0);
        if (fell[side])
            RemoveBeaten(state, cells[side], fighter.combatant.unit);
    }
    // The loop has already cleared the defender's cell for the attacker.
    if (outcome == DuelOutcome::AttackerWon)
        Advance(state.model, cells.attacker, cells.defender);
}

} // namespace zentara::arena
