/*
 * Keeps the row of each match from its start to its outcome. StartMatch fixes whether the match is
 * ranked and inserts the row, FindMatch reads it back, and one of the two settling functions makes
 * the outcome final. Settling with a winner also lifts waits for leaving and, in a ranked match,
 * books the points. The `Match` passed in is updated along with the row, so the caller sees the
 * result without reading it again.
 */
#include "server/matches/Matches.h"

#include "server/Context.h"
#include "server/accounts/Players.h"
#include "server/limits/DoublingWait.h"
#include "server/signin/Logins.h"

#include <algorithm>
#include <utility>

namespace zentara::server {
namespace {

constexpr int32_t ChallengeRangeRanks = 5;

// The checks run from left to right and stop at the first that fails, so a private match looks up
// neither player.
bool MayBeRanked(Context& context, const Match& match) {
    const auto isBanned = [&](const std::string& id) { return RequirePlayer(context.db, id).IsBanned(context.now); };
    return match.kind != MatchKind::Private && !isBanned(match.player1Id) && !isBanned(match.player2Id) &&
           RankedMatchesRemainingToday(context, match.player1Id, match.player2Id) > 0 &&
           !ShareAnAddressWhileNew(context, match.player1Id, match.player2Id);
}

} // namespace

std::optional<Match> FindMatch(Database& db, std::string_view id) {
    Query row = db.Select(R"sql(
        SELECT kind, player1_id, player2_id, is_ranked, is_settled, winner_id,
               old_winner_score, new_winner_score, old_loser_score, new_loser_score
        FROM matches WHERE id = ?)sql",
                          id);
    if (!row.Next())
        return std::nullopt;
    Match match{std::string(id), row.Enum<MatchKind>(0), row.Text(1), row.Text(2), row.Flag(3), row.Flag(4),
                row.Text(5)};
    // The four scores are written by one UPDATE, so the first being null stands for all of them.
    if (!row.IsNull(6))
        match.points = RankedOutcome{{row.Int64(6), row.Int64(7)}, {row.Int64(8), row.Int64(9)}};
    return match;
}

Match StartMatch(Context& context, std::string id, MatchKind kind, std::string player1Id, std::string player2Id) {
    Match match{std::move(id), kind, std::move(player1Id), std::move(player2Id)};
    // Before the insert, so that the match does not count itself: the third of a day finds two
    // played and one remaining, the fourth finds none.
    match.isRanked = MayBeRanked(context, match);
    context.db.Execute(
        "INSERT INTO matches (id, kind, player1_id, player2_id, is_ranked, started_at) VALUES (?, ?, ?, ?, ?, ?)",
        match.id, match.kind, match.player1Id, match.player2Id, match.isRanked, context.now);
    return match;
}

void SettleWithWinner(Context& context, Match& match, const std::string& winnerId) {
    // Tests and sets in one step, so that a second call with the same `match` books no points
    // twice.
    if (std::exchange(match.isSettled, true))
        return;
    // Ahead of the return below, since unranked matches forgive too.
    ForgiveLeaving(context, match);
    match.winnerId = winnerId;
    context.db.Execute("UPDATE matches SET is_settled = 1, winner_id = ? WHERE id = ?", winnerId, match.id);
    if (!match.isRanked)
        return;

    // `winnerId` must be one of the two players: for any other id, OpponentOf gives player 1.
    const RankedOutcome points = ApplyRankedResult(context, winnerId, match.OpponentOf(winnerId));
    match.points = points;
    context.db.Execute("UPDATE matches SET old_winner_score = ?, new_winner_score = ?, old_loser_score = ?,"
                       " new_loser_score = ? WHERE id = ?",
                       points.winner.before, points.winner.after, points.loser.before, points.loser.after, match.id);
}

void SettleWithoutWinner(Database& db, Match& match) {
    match.isSettled = true;
    db.Execute("UPDATE matches SET is_settled = 1 WHERE id = ?", match.id);
}

bool HaveBothBegun(Database& db, const Match& match) {
    const auto hasBegun = [&](const std::string& playerId) {
        return db.Exists("SELECT 1 FROM match_reports WHERE match_id = ? AND player_id = ?", match.id, playerId);
    };
    return hasBegun(match.player1Id) && hasBegun(match.player2Id);
}

void ForgiveLeaving(Context& context, const Match& match) {
    // Else one player could begin a match alone, forfeit it and leave, and so leave found matches at no cost.
    if (!HaveBothBegun(context.db, match))
        return;
    LeavingWaits& waits = context.Memory<LeavingWaits>();
    waits.byAccount.Forgive(match.player1Id);
    waits.byAccount.Forgive(match.player2Id);
    if (!context.clientAddress.empty())
        waits.byAddress.Forgive(context.clientAddress);
}

UtcTime StartOfDay(UtcTime time) {
    const core::CalendarTime calendar = time.Calendar();
    return UtcTime::FromCalendar({calendar.year, calendar.month, calendar.day});
}

int32_t RankedMatchesRemainingToday(Context& context, std::string_view playerId, std::string_view opponentId) {
    // Both columns are compared with both ids, so it does not matter who was player 1. Unranked
    // matches use up nothing.
    const int64_t played = context.db.Number(
        "SELECT count(*) FROM matches WHERE player1_id IN (?1, ?2) AND player2_id IN (?1, ?2) AND started_at >= ?3"
        " AND is_ranked",
        playerId, opponentId, StartOfDay(context.now));
    return std::max(0, RankedMatchesPerDay - static_cast<int32_t>(played));
}

// A player without a rank is in nobody's range. Ranks 3 and 8 are within it, 3 and 9 are not.
bool AreWithinChallengeRange(Context& context, std::string_view playerId, std::string_view opponentId) {
    const std::optional<int32_t> rank = RankOf(context, playerId);
    const std::optional<int32_t> opponentRank = RankOf(context, opponentId);
    return rank && opponentRank && std::abs(*rank - *opponentRank) <= ChallengeRangeRanks;
}

} // namespace zentara::server
