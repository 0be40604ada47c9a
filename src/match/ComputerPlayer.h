#pragma once

#include "rules/MoveSearch.h"

#include <vector>

namespace zentara::match {

class ActionGateway;
struct MatchState;
class TurnFlow;

/// Plays P2, one action at a time and through the same gateway as a player.
class ComputerPlayer {
public:
    ComputerPlayer(MatchState& state, ActionGateway& gateway, TurnFlow& turns, core::Random& random)
        : state_(state), gateway_(gateway), turns_(turns), random_(random) {}

    /// Acts when the scheduled game time has come.
    void ActIfDue(double gameTime);
    void PerformAiMove();

private:
    void PlayFullRepertoire(float skill);
    void CarryOut(const std::optional<rules::MoveChoice>& move);

    // Each of these is true when it has acted.
    bool TryPerformNyxAiAction();
    bool TryPerformVarekAiAction();
    bool TryPerformCassianAiAction();
    /// Scores the legal moves into `moves` when there is a Mara to weigh them against.
    bool TryPerformMaraAiAction(std::optional<rules::LegalMoves>& moves);
    bool TryPerformUnitAbilityAiAction();
    bool TryDeployElara();
    bool TryBlitzkriegInsteadOf(const std::optional<rules::MoveChoice>& move);
    bool TryOfficerAction(rules::OfficerAbilityType ability, rules::GridPos officer,
                          std::optional<rules::GridPos> target = {});

    std::vector<rules::GridPos> CellsOfOwnOfficer(std::string_view officerId) const;

    MatchState& state_;
    ActionGateway& gateway_;
    TurnFlow& turns_;
    core::Random& random_;
};

} // namespace zentara::match
