#pragma once

#include "match/BoardInteraction.h"

namespace zentara::core {
class Clock;
}

namespace zentara::match {

class ActionGateway;
struct MatchState;
class TurnFlow;

/// Completes the waiting target mode with a cell. A wrong cell leaves the mode on and shows what would be right.
class TargetCommands {
public:
    static constexpr double AirStrikeFlashSeconds = 0.45;

    TargetCommands(MatchState& state, ActionGateway& gateway, TurnFlow& turns, const core::Clock& clock)
        : state_(state), gateway_(gateway), turns_(turns), clock_(clock) {}

    void ChooseTarget(rules::GridPos cell);

private:
    bool TryComplete(const TargetMode& mode, rules::GridPos cell);
    bool TryUnitAbility(const TargetMode& mode, rules::GridPos cell);
    bool TryOfficerAbility(rules::OfficerAbilityType ability, const TargetMode& mode, rules::GridPos cell);
    bool TryTakeover(const TargetMode& mode, rules::GridPos cell);
    bool TryOpenCassianGateChoice(const TargetMode& mode, rules::GridPos cell);
    bool TryAirStrike(const TargetMode& mode, rules::GridPos cell);
    bool TryDrop(const TargetMode& mode, rules::GridPos cell);

    MatchState& state_;
    ActionGateway& gateway_;
    TurnFlow& turns_;
    const core::Clock& clock_;
};

} // namespace zentara::match
