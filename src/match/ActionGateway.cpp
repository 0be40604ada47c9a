/*
 * Routes match actions to the rules according to how the match is played. Offline they run on the
 * local executor, a guest's go to the online manager, and a host's are executed here and then
 * published. The helper methods build an action for the side to move and pass it through
 * ExecuteMatchAction. EndTurn is the exception: on a host it goes straight to ExecuteAndPublish.
 */
#include "match/ActionGateway.h"

#include "core/Random.h"
#include "match/MatchLinks.h"
#include "match/MatchState.h"
#include "rules/Victory.h"

#include <limits>

namespace zentara::match {

using namespace rules;

ActionGateway::ActionGateway(MatchState& state, const MatchLinks& links, core::Random& random, core::IdSource& ids)
    : state_(state), links_(links), random_(random), executor_(state.model, random, ids) {}

MatchActionResult ActionGateway::ExecuteMatchAction(const MatchAction& action) {
    if (!state_.online.onlineMatch)
        return executor_.Execute(action);
    if (!links_.online)
        return MatchActionResult::Rejected("Online manager is unavailable.");
    // A guest changes nothing here. The caller gets whatever SubmitAction returns, which need not
    // be a success yet.
    if (IsOnlineGuest())
        return links_.online->SubmitAction(action);
    // On the host this path accepts P1 only, so an action naming P2 is rejected even while it is
    // P2's turn.
    if (!IsOnlineHost() || action.Player != Player::P1)
        return MatchActionResult::Rejected("This player cannot authoritatively execute the action.");
    return ExecuteAndPublish(action);
}

MatchActionResult ActionGateway::Execute(MatchActionType type, std::optional<GridPos> start,
                                         std::optional<GridPos> target) {
    return ExecuteMatchAction(Create(type, start, target));
}

MatchActionResult ActionGateway::ExecuteOfficerAction(OfficerAbilityType ability, GridPos start,
                                                      std::optional<GridPos> target) {
    MatchAction action = Create(MatchActionType::OfficerAbility, start, target);
    action.Ability = ability;
    return ExecuteMatchAction(action);
}

MatchActionResult ActionGateway::ExecuteUnitAction(UnitAbilityType ability, GridPos start,
                                                   std::optional<GridPos> target) {
    MatchAction action = Create(MatchActionType::UnitAbility, start, target);
    action.UnitAbility = ability;
    return ExecuteMatchAction(action);
}

MatchActionResult ActionGateway::QueueFactory(GridPos factory, UnitType unit) {
    // The factory travels as the target and the start stays empty, the same layout that
    // CancelFactory uses.
    MatchAction action = Create(MatchActionType::QueueFactory, std::nullopt, factory);
    action.UnitParameter = unit;
    return ExecuteMatchAction(action);
}

MatchActionResult ActionGateway::EndTurn() {
    // The first mission scripts its own reinforcements and its own end.
    const bool followsTheRules = !state_.chapterOneMission.Active();
    MatchAction action = Create(MatchActionType::EndTurn, std::nullopt, std::nullopt);
    action.ResolveRoundSpecials = followsTheRules;
    // A side with mission objectives, say two, skips the ordinary victory check; with none it is
    // on, unless the first mission is active.
    action.CheckVictory = followsTheRules && MissionObjectiveCount(state_.model, action.Player) <= 0;
    // The host goes round the P1 test in ExecuteMatchAction, which would reject ending P2's turn.
    return IsOnlineHost() ? ExecuteAndPublish(action) : ExecuteMatchAction(action);
}

MatchActionResult ActionGateway::ExecuteAsHost(const MatchAction& action) {
    MatchActionResult result = executor_.Execute(action);
    // Drawn only for a successful action that leads to a duel. The lower bound keeps 0 from being
    // drawn as a seed.
    if (result.Success && result.RequiresArenaCombat)
        result.ArenaSeed = random_.Range(1, std::numeric_limits<int>::max());
    return result;
}

void ActionGateway::PublishIfHost(MatchActionResult result) {
    if (IsOnlineHost())
        links_.online->PublishAuthoritativeResult(result);
}

bool ActionGateway::IsOnlineHost() const {
    return state_.online.onlineMatch && links_.online && links_.online->IsHost();
}

bool ActionGateway::IsOnlineGuest() const {
    return state_.online.onlineMatch && links_.online && links_.online->IsClientOnly();
}

MatchAction ActionGateway::Create(MatchActionType type, std::optional<GridPos> start, std::optional<GridPos> target) {
    // The player is whoever has the turn at this moment, so build the action before anything can
    // pass the turn.
    return MatchAction::Create(state_.model, type, state_.model.Turn(), start, target);
}

// Uses links_.online without a test, so callers must first establish that this is the host of an
// online match.
MatchActionResult ActionGateway::ExecuteAndPublish(const MatchAction& action) {
    MatchActionResult result = ExecuteAsHost(action);
    // A refused action goes back to the caller alone and is not published.
    if (result.Success)
        links_.online->PublishAuthoritativeResult(result);
    return result;
}

} // namespace zentara::match
