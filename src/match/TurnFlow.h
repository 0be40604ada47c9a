#pragma once

#include "rules/GridPos.h"
#include "rules/UnitState.h"

namespace zentara::core {
class Clock;
class Random;
} // namespace zentara::core

namespace zentara::rules {
struct AirStrikeResolution;
}

namespace zentara::match {

class ActionGateway;
class MatchAutosave;
class MatchEnding;
struct MatchLinks;
struct MatchState;

/// What follows an action, whoever made it: its second step, the end of the turn, and the next side's start.
class TurnFlow {
public:
    static constexpr double ComputerPauseSeconds = 0.45;

    TurnFlow(MatchState& state, const MatchLinks& links, ActionGateway& gateway, MatchEnding& ending,
             MatchAutosave& autosave, const core::Clock& clock, core::Random& random)
        : state_(state), links_(links), gateway_(gateway), ending_(ending), autosave_(autosave), clock_(clock),
          random_(random) {}

    /// The side to move has completed its action.
    void FinishTurn();

    /// The turn stays open while the side still has a move.
    void ContinueAfterUnitAbility();

    /// Starts the duel, or settles the attack on the board and goes on from there. False when it was refused; the turn
    /// is then still open.
    bool Attack(rules::GridPos from, rules::GridPos to);

    /// The player chooses where the cargo is set down; if there is no room, the turn ends with it aboard.
    void BeginAircraftDrop(rules::GridPos aircraft);

    /// True when a player now chooses where she goes. Otherwise she has gone or stays, and the caller finishes the
    /// turn.
    bool BeginTaliaRetreat(const rules::UnitPtr& talia);

    /// Counts the strike, plays its explosion and gives its message.
    std::string ReportAirStrike(const rules::AirStrikeResolution& strike);
    void CollectOfficerRetreats();

    void PlayMovementConfirmation(const rules::UnitPtr& unit);

    /// Nothing unless it is the computer's turn.
    void ScheduleComputer();

    /// Ends the selection, the target mode, the popups about a cell and a press on the board.
    void ResetInteraction();

private:
    bool ResolveDirectCombatWithStatistics(rules::GridPos from, rules::GridPos to);

    // These two are true when they have ended the match.
    bool CheckObjectives();
    bool AdvanceMissions();

    void SkipFrozenSide();
    void CollectOfficerNews();
    bool MustPass() const;
    void OpenNextTurn();

    MatchState& state_;
    const MatchLinks& links_;
    ActionGateway& gateway_;
    MatchEnding& ending_;
    MatchAutosave& autosave_;
    const core::Clock& clock_;
    core::Random& random_;
};

} // namespace zentara::match
