#pragma once

#include "core/UtcTime.h"
#include "server/rankings/Standings.h"

#include <string>

// Matches as stored. Whose word counts is decided in MatchFunctions and BotMatchFunctions.
namespace zentara::server {

/// Between the same two players, in one UTC day.
inline constexpr int32_t RankedMatchesPerDay = 3;

/// Stored as these numbers.
enum class MatchKind : int32_t { Private = 0, Quick = 1, Challenge = 2, AgainstComputer = 3 };

struct Match {
    std::string id;
    MatchKind kind = MatchKind::Private;
    std::string player1Id;
    std::string player2Id;
    bool isRanked = false;
    /// The outcome is final.
    bool isSettled = false;
    /// Empty for a match that is not settled, or settled without a winner.
    std::string winnerId;
    /// Of a ranked match with a winner.
    std::optional<RankedOutcome> points;

    const std::string& OpponentOf(std::string_view playerId) const {
        return playerId == player1Id ? player2Id : player1Id;
    }
};

std::optional<Match> FindMatch(Database& db, std::string_view id);

/// Decides once and for all whether the match is ranked.
Match StartMatch(Context& context, std::string id, MatchKind kind, std::string player1Id, std::string player2Id);

/// Books the points of a ranked match. Neither changes a match that is settled.
void SettleWithWinner(Context& context, Match& match, const std::string& winnerId);
void SettleWithoutWinner(Database& db, Match& match);
/// Whether the games of both players have begun the match: each confirmed its start or told its result. One player
/// alone cannot begin a match.
bool HaveBothBegun(Database& db, const Match& match);
/// A match that both players began and that is played to its end forgives its players, and the address that told of
/// it, what they left before it.
void ForgiveLeaving(Context& context, const Match& match);

UtcTime StartOfDay(UtcTime time);
int32_t RankedMatchesRemainingToday(Context& context, std::string_view playerId, std::string_view opponentId);

/// Both are placed, at most five ranks apart.
bool AreWithinChallengeRange(Context& context, std::string_view playerId, std::string_view opponentId);

} // namespace zentara::server
