/*
 * Builds actions and results and numbers the turns. An action is stamped with the turn id and the
 * next sequence number of the model; the executor compares both with the model again, so an action
 * made for an earlier state is refused.
 */
#include "rules/MatchAction.h"

namespace zentara::rules {

MatchAction MatchAction::Create(ZentarisModel& model, MatchActionType type, rules::Player player,
                                std::optional<GridPos> start, std::optional<GridPos> target) {
    // Ids must exist before one is noted below, because an action with id 0 accepts whichever unit
    // stands on the start cell.
    model.AssignMissingUnitIds();
    MatchAction action;
    action.Type = type;
    action.Player = player;
    action.TurnId = CurrentTurnId(model);
    action.ActionSequence = model.NextActionSequence();
    if (start) {
        action.HasStart = true;
        action.StartRow = start->Row;
        action.StartColumn = start->Col;
        if (const UnitPtr& unit = model.UnitAt(*start)) {
            action.UnitId = unit->UnitId;
            action.HasExpectedUnitType = true;
            action.ExpectedUnitType = unit->Type;
            action.ExpectedOfficerId = unit->IsOfficer() ? unit->Officer->OfficerId : "";
        }
    }
    if (target) {
        action.HasTarget = true;
        action.TargetRow = target->Row;
        action.TargetColumn = target->Col;
    }
    return action;
}

MatchActionResult MatchActionResult::Rejected(std::string error) {
    MatchActionResult result;
    // This has to be a copy, as the next line moves the text away.
    result.Error = error;
    result.FailureReason = std::move(error);
    return result;
}

MatchActionResult MatchActionResult::WaitingForHost() {
    MatchActionResult result;
    result.Pending = true;
    return result;
}

void MatchActionResult::SetFinalPosition(GridPos cell) {
    HasFinalPosition = true;
    FinalRow = cell.Row;
    FinalColumn = cell.Col;
}

int CurrentTurnId(const ZentarisModel& model) {
    // Round 3 gives 4, so P1's turn is 4 and P2's is 5. The 64-bit arithmetic keeps an extreme
    // round number from overflowing before the result is saturated.
    const int64_t turnsOfPastRounds = 2 * (int64_t{model.Round()} - 1);
    return core::Saturate(turnsOfPastRounds + (model.Turn() == Player::P1 ? 0 : 1));
}

} // namespace zentara::rules
