#pragma once

#include "rules/MatchAction.h"
#include "rules/MatchActionExecutor.h"

namespace zentara::match {

struct MatchLinks;
struct MatchState;

/// The one way from a tap, a button or the computer to the rules. Offline it executes the action; an online guest
/// sends it to the host; the host executes it and publishes the result.
class ActionGateway {
public:
    ActionGateway(MatchState& state, const MatchLinks& links, core::Random& random, core::IdSource& ids);

    rules::MatchActionResult ExecuteMatchAction(const rules::MatchAction& action);

    // These build the action for the side to move.
    rules::MatchActionResult Execute(rules::MatchActionType type, std::optional<rules::GridPos> start,
                                     std::optional<rules::GridPos> target);
    rules::MatchActionResult ExecuteOfficerAction(rules::OfficerAbilityType ability, rules::GridPos start,
                                                  std::optional<rules::GridPos> target = {});
    rules::MatchActionResult ExecuteUnitAction(rules::UnitAbilityType ability, rules::GridPos start,
                                               std::optional<rules::GridPos> target = {});
    rules::MatchActionResult QueueFactory(rules::GridPos factory, rules::UnitType unit);

    /// Ends the turn of the side to move. The host may end either side's, as after a duel that the guest began.
    rules::MatchActionResult EndTurn();

    /// Executes for whichever side the action names, gives a duel its seed, and publishes nothing.
    rules::MatchActionResult ExecuteAsHost(const rules::MatchAction& action);

    /// Tells the guest of a change that no action made. Nothing unless this game hosts an online match.
    void PublishIfHost(rules::MatchActionResult result);

    bool IsOnlineHost() const;
    bool IsOnlineGuest() const;

private:
    rules::MatchAction Create(rules::MatchActionType type, std::optional<rules::GridPos> start,
                              std::optional<rules::GridPos> target);
    rules::MatchActionResult ExecuteAndPublish(const rules::MatchAction& action);

    MatchState& state_;
    const MatchLinks& links_;
    core::Random& random_;
    rules::MatchActionExecutor executor_;
};

} // namespace zentara::match
