/*
 * Keeps the players' points: it books ranked results by an Elo formula, answers points and ranks,
 * and resets or caps the points. ApplyRankedResult loads both standings and works out one stake,
 * then Book writes each side and grants the career awards. The order is points descending and then
 * score_order ascending, and the SQL here has to agree with RankKey on that. RankOf with a Context
 * asks the index in memory first; with a Database it counts in SQL.
 */
#include "server/rankings/Standings.h"

#include "server/Call.h"
#include "server/accounts/Awards.h"
#include "server/community/Alliances.h"
#include "server/rankings/RankIndex.h"

#include <algorithm>
#include <cmath>

namespace zentara::server {
namespace {

constexpr double EloScale = 400;
constexpr double HumanMatchWeight = 32;
constexpr double ComputerMatchWeight = 16;

// A copy of one player's row, which Book changes before writing it back. The id is only a view, so
// the caller's text must outlive it.
struct Standing {
    std::string_view playerId;
    bool isBot = false;
    int64_t points = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t winStreak = 0;

    int32_t Matches() const { return wins + losses; }
};

struct Milestone {
    std::string_view awardId;
    int32_t count;
};

constexpr Milestone WinMilestones[] = {
    {"pvp-veteran-bronze", 50},     {"pvp-veteran-silver", 250},     {"pvp-veteran-gold", 500},
    {"pvp-veteran-platinum", 1000}, {"pvp-veteran-legendary", 2500},
};
constexpr Milestone MatchMilestones[] = {
    {"match-veteran-bronze", 100},
    {"match-veteran-silver", 500},
    {"match-veteran-gold", 1000},
};
constexpr int32_t WinStreakLength = 10;
constexpr int32_t TacticianMatches = 20;
constexpr double TacticianWinRate = 0.75;
constexpr int64_t GiantKillerGap = 500;

// The row is inserted first if it is missing, so a player's first ranked match finds a standing to
// load.
Standing PlaceAndLoad(Database& db, std::string_view playerId) {
    PlaceOnLeaderboard(db, playerId);
    Query row = db.Select(
        "SELECT is_bot, points, wins, losses, win_streak FROM standings JOIN players ON id = player_id WHERE player_id = ?",
        playerId);
    row.Next();
    return {playerId, row.Flag(0), row.Int64(1), row.Int(2), row.Int(3), row.Int(4)};
}

// The less the win was to be expected, the more it moves. Between humans with equal points the
// stake is 32 / 2 = 16; a winner 400 points ahead takes 32 / 11, rounded to 3, and one 400 behind
// takes 29. With a bot on either side the weight is halved, so equal points give 8.
int64_t PointsAtStake(const Standing& winner, const Standing& loser) {
    const auto lead = static_cast<double>(winner.points - loser.points);
    const double upsetChance = 1 / (1 + std::pow(10, lead / EloScale));
    const double weight = winner.isBot || loser.isBot ? ComputerMatchWeight : HumanMatchWeight;
    return std::llround(weight * upsetChance);
}

// A bot at 1990 that wins 16 under a ceiling of 2000 stops at 2000, and a player at 5 who loses 16
// stops at 0. What one side gains may therefore differ from what the other loses.
int64_t LimitPoints(Database& db, const Standing& standing, int64_t points) {
    if (standing.isBot) {
        Query ceiling = db.Select("SELECT rating_ceiling FROM bot_population WHERE rating_ceiling IS NOT NULL");
        if (ceiling.Next())
            points = std::min(points, ceiling.Int64(0));
    }
    return std::max<int64_t>(points, 0);
}

// Asks for every award whose condition holds, not only for a threshold just crossed, and relies on
// GrantAwardOnce to pass over those already held. A milestone added later thus reaches players
// beyond it with their next ranked match.
void GrantCareerAwards(Context& context, const Standing& standing) {
    const auto grantIf = [&](bool earned, std::string_view awardId) {
        if (earned)
            GrantAwardOnce(context, standing.playerId, awardId);
    };
    for (const Milestone& milestone : WinMilestones)
        grantIf(standing.wins >= milestone.count, milestone.awardId);
    for (const Milestone& milestone : MatchMilestones)
        grantIf(standing.Matches() >= milestone.count, milestone.awardId);
    grantIf(standing.winStreak >= WinStreakLength, "win-streak");
    // Of 20 matches, 15 wins are just enough; with fewer matches no win rate counts.
    grantIf(standing.Matches() >= TacticianMatches && standing.wins >= TacticianWinRate * standing.Matches(),
            "tactician");
    grantIf(FindMembership(context.db, standing.playerId).has_value(), "team-player");
}

enum class Result { Won, Lost };

PointsChange Book(Context& context, Standing standing, Result result, int64_t stake) {
    const bool won = result == Result::Won;
    const PointsChange change{standing.points,
                              LimitPoints(context.db, standing, standing.points + (won ? stake : -stake))};
    // Counted before the update and the awards, as both use the numbers with this match included.
    ++(won ? standing.wins : standing.losses);
    standing.winStreak = won ? standing.winStreak + 1 : 0;

    // Every booked match, won or lost, gives the player the highest score_order, and so a place
    // behind all who already have the same points. The two flags add 1 to one of the month's
    // counts and 0 to the other.
    context.db.Execute(R"sql(
        UPDATE standings
        SET score_order = (SELECT max(score_order) + 1 FROM standings), points = ?, wins = ?, losses = ?,
            win_streak = ?, month_wins = month_wins + ?, month_losses = month_losses + ?, last_match_at = ?
        WHERE player_id = ?)sql",
                       change.after, standing.wins, standing.losses, standing.winStreak, won, !won, context.now,
                       standing.playerId);
    GrantCareerAwards(context, standing);
    return change;
}

} // namespace

RankedOutcome ApplyRankedResult(Context& context, std::string_view winnerId, std::string_view loserId) {
    // Both are loaded before either is booked, so the stake and the gap for the award rest on the
    // points from before the match.
    const Standing winner = PlaceAndLoad(context.db, winnerId);
    const Standing loser = PlaceAndLoad(context.db, loserId);
    if (loser.points - winner.points >= GiantKillerGap)
        GrantAwardOnce(context, winnerId, "giant-killer");

    const int64_t stake = PointsAtStake(winner, loser);
    // Initializers in braces are evaluated from left to right, so the winner is booked first and
    // gets the lower score_order. If both end with equal points, the winner leads.
    return {Book(context, winner, Result::Won, stake), Book(context, loser, Result::Lost, stake)};
}

// A player without a standing is given the starting points but is not placed on the leaderboard.
int64_t PointsOf(Database& db, std::string_view playerId) {
    Query row = db.Select("SELECT points FROM standings WHERE player_id = ?", playerId);
    return row.Next() ? row.Int64(0) : StartingPoints;
}

// With three players on more points and two on equal points but an earlier score_order, the rank
// is 1 + 3 + 2 = 6.
std::optional<int32_t> RankOf(Database& db, std::string_view playerId) {
    Query row = db.Select(R"sql(
        SELECT 1 + (SELECT count(*) FROM standings WHERE points > own.points)
                 + (SELECT count(*) FROM standings WHERE points = own.points AND score_order < own.score_order)
        FROM standings own WHERE player_id = ?)sql",
                          playerId);
    return row.Next() ? std::optional(row.Int(0)) : std::nullopt;
}

std::optional<int32_t> RankOf(Context& context, std::string_view playerId) {
    Query row = context.db.Select("SELECT points, score_order FROM standings WHERE player_id = ?", playerId);
    if (!row.Next())
        return std::nullopt;
    const RankKey key{row.Int64(0), row.Int64(1)};
    int64_t ahead = 0;
    // The key was read over the same connection that Read compares the index with. When the index
    // cannot show that state, the count in SQL answers instead.
    if (!context.Memory<RankIndex>().Read(context.db, [&](const RankTree& order) { ahead = order.CountBefore(key); }))
        return RankOf(context.db, playerId);
    return static_cast<int32_t>(1 + ahead);
}

void PlaceOnLeaderboard(Database& db, std::string_view playerId) {
    db.Execute("INSERT INTO standings (player_id, points) VALUES (?, ?) ON CONFLICT DO NOTHING", playerId,
               StartingPoints);
}

void ResetAllPoints(Database& db) {
    db.Execute("UPDATE standings SET points = ?1 WHERE points <> ?1", StartingPoints);
    // Comes after the reset, because the ceiling may lie below the starting points. The reset
    // leaves score_order as it was, so players now level are ranked by whose last score is the
    // oldest.
    EnforceBotRatingCeiling(db);
}

// Where no ceiling is set the comparison with NULL is not true, and no row changes.
void EnforceBotRatingCeiling(Database& db) {
    db.Execute(R"sql(
        UPDATE standings SET points = rating_ceiling FROM bot_population
        WHERE points > rating_ceiling AND player_id IN (SELECT player_id FROM bots))sql");
}

void ForgetAppliedStandingChanges(Context& context) {
    constexpr int64_t MostRowsAtOnce = 10'000;
    const std::optional<int64_t> applied = context.Memory<RankIndex>().Applied();
    // Before the index has first been read nothing is deleted. The entry numbered `applied` itself
    // stays, so the newest number can still be read from the log once all is applied: at 500, rows
    // up to 499 may go. Taking the oldest first leaves no gap among the rest when there are more
    // than one call may delete.
    if (applied)
        context.db.Execute("DELETE FROM standings_log WHERE seq IN"
                           " (SELECT seq FROM standings_log WHERE seq < ? ORDER BY seq LIMIT ?)",
                           *applied, MostRowsAtOnce);
}

} // namespace zentara::server
