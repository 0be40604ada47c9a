#pragma once

#include "campaign/ObjectiveTexts.h"
#include "rules/MoveSearch.h"
#include "support/match/HeadlessMatch.h"

namespace zentara::support {

/// A few rounds of whatever match is on the board, without saving them.
inline void PlayOn(HeadlessMatch& match) {
    constexpr int Rounds = 4;
    match.playerId.clear();
    for (int round = 0; round < Rounds && match.screen == HeadlessMatch::Screen::Board; ++round) {
        campaign::BuildFieldMissionObjectiveText(match.Model(), match.State().activeStoryMission);
        if (const auto move = TryFindBestMove(match.Model(), rules::Player::P1, match.random))
            match.Play(move->From, move->To);
        match->computer.PerformAiMove();
    }
}

} // namespace zentara::support
