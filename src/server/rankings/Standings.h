#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zentara::server {

class Context;
class Database;

inline constexpr int64_t StartingPoints = 1000;

struct PointsChange {
    int64_t before = 0;
    int64_t after = 0;
};

struct RankedOutcome {
    PointsChange winner;
    PointsChange loser;
};

/// Books one ranked match between two different, existing players: points, statistics and the awards they earn.
/// Places a player who was not on the leaderboard. Whether the match counts is the caller's to decide.
RankedOutcome ApplyRankedResult(Context& context, std::string_view winnerId, std::string_view loserId);

/// The starting points for a player who is not placed.
int64_t PointsOf(Database& db, std::string_view playerId);
/// Counted from 1; none for a player who is not placed. Counts in the database, which takes as long as there are
/// players ahead.
std::optional<int32_t> RankOf(Database& db, std::string_view playerId);
/// The same from the server's order in memory, in logarithmic time.
std::optional<int32_t> RankOf(Context& context, std::string_view playerId);

/// Enters the player with the starting points, unless placed already.
void PlaceOnLeaderboard(Database& db, std::string_view playerId);
void ResetAllPoints(Database& db);
/// Lowers every computer player that stands above the population's rating ceiling.
void EnforceBotRatingCeiling(Database& db);
/// Periodic: drops the log of the standings' changes as far as the order in memory has taken it in.
void ForgetAppliedStandingChanges(Context& context);

} // namespace zentara::server
