/*
 * Answers the leaderboard calls: the caller's own entry, a page at an offset, or the entries
 * around the caller. Each call first checks the leaderboard's id; the two that return several
 * entries then turn their arguments into an offset counted from 0 and a limit for LoadEntries.
 * Places come from the rank index in memory when it can show the transaction's state and from SQL
 * otherwise, while the rows themselves are read from `ranked_players` either way.
 */
#include "server/rankings/LeaderboardFunctions.h"

#include "core/Json.h"
#include "protocol/Leaderboard.h"
#include "server/Call.h"
#include "server/rankings/RankIndex.h"
#include "server/rankings/Standings.h"

#include <algorithm>

namespace zentara::server {
namespace {

using protocol::LeaderboardEntry;
using protocol::LeaderboardFailure;

// Half of this caps the neighbours on each side, so GetPlayerRange can return up to 500 + 1 + 500
// = 1001 entries.
constexpr int32_t MaxPageSize = 1000;

[[noreturn]] void Fail(LeaderboardFailure failure, const std::string& message) {
    throw protocol::RemoteCallError(protocol::FailureReason::ScriptError, message, static_cast<int32_t>(failure));
}

void CheckLeaderboardId(Call& call) {
    if (call.Text("leaderboardId") != protocol::LeaderboardId)
        Fail(LeaderboardFailure::LeaderboardNotFound, "There is no such leaderboard.");
}

// Ranks count from 1 and offsets from 0: rank 1 gives offset 0.
int32_t OwnOffset(Call& call) {
    const std::optional<int32_t> rank = RankOf(call, call.caller.id);
    if (!rank)
        Fail(LeaderboardFailure::EntryNotFound, "You have no entry on the leaderboard yet.");
    return *rank - 1;
}

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

/// Reads a row of `ranked_players`.
LeaderboardEntry ReadEntry(const Query& row, int64_t offset) {
    const protocol::RankingMetadata metadata{.displayName = row.Text(2),
                                             .isBot = FlagText(row.Flag(3)),
                                             .alliance = row.Text(5),
                                             .faction = row.Text(6),
                                             .founderBadge = FlagText(row.Flag(4))};
    // The rank sent is the offset counted from 0, so the leader's entry carries 0.
    return {.PlayerId = row.Text(1),
            .PlayerName = metadata.displayName,
            .Rank = static_cast<int32_t>(offset),
            .Score = row.Real(7),
            .Metadata = core::ToJson(metadata)};
}

// The query must yield its rows in leaderboard order without gaps, since a row's rank is nothing
// but the running offset.
std::vector<LeaderboardEntry> ReadEntries(Query row, int64_t offset) {
    std::vector<LeaderboardEntry> entries;
    while (row.Next())
        entries.push_back(ReadEntry(row, offset++));
    return entries;
}

/// The order in memory names the first entry of the page, from which the page is read on the rank index.
std::optional<std::vector<LeaderboardEntry>> LoadEntriesFromKey(Call& call, int64_t offset, int32_t limit) {
    std::optional<RankKey> first;
    if (!call.Memory<RankIndex>().Read(call.db, [&](const RankTree& order) { first = order.At(offset); }))
        return std::nullopt;
    // An offset past the last key is a valid, empty page, unlike the nullopt above, which sends
    // LoadEntries to its SQL fallback.
    if (!first)
        return std::vector<LeaderboardEntry>();
    // With a first key of 1200 points and order 40 and a limit of 3, one branch takes up to three
    // keys of 1200 points from order 40 on, the other up to three with fewer points, and the outer
    // LIMIT keeps the best three of these. The unary plus keeps SQLite from using an index on
    // points for the outer sort.
    return ReadEntries(call.db.Select(R"sql(
        SELECT * FROM ranked_players
        WHERE score_order IN (
            SELECT * FROM (SELECT score_order FROM standings WHERE points = ?1 AND score_order >= ?2
                           ORDER BY score_order LIMIT ?3)
            UNION ALL
            SELECT * FROM (SELECT score_order FROM standings WHERE points < ?1 ORDER BY points DESC, score_order
                           LIMIT ?3))
        ORDER BY +points DESC, score_order LIMIT ?3)sql",
                                      first->points, first->order, limit),
                       offset);
}

// Both ways sort by points descending and then by score_order, so a page is the same whichever of
// them serves it.
std::vector<LeaderboardEntry> LoadEntries(Call& call, int64_t offset, int32_t limit) {
    if (std::optional<std::vector<LeaderboardEntry>> entries = LoadEntriesFromKey(call, offset, limit))
        return std::move(*entries);
    // The offset is skipped on the rank index alone; only the rows of the page are joined.
    return ReadEntries(call.db.Select(R"sql(
        SELECT * FROM ranked_players
        WHERE score_order IN (SELECT score_order FROM standings ORDER BY points DESC, score_order LIMIT ? OFFSET ?)
        ORDER BY +points DESC, score_order)sql",
                                      limit, offset),
                       offset);
}

int32_t CountEntries(Call& call) {
    int64_t total = 0;
    if (!call.Memory<RankIndex>().Read(call.db, [&](const RankTree& order) { total = order.Size(); }))
        total = call.db.Number("SELECT count(*) FROM standings");
    return static_cast<int32_t>(total);
}

} // namespace

Answer GetPlayerScore(Call& call) {
    CheckLeaderboardId(call);
    const int32_t offset = OwnOffset(call);
    Query row = call.db.Select("SELECT * FROM ranked_players WHERE player_id = ?", call.caller.id);
    // OwnOffset has already thrown for a caller without a standing.
    row.Next();
    return ReadEntry(row, offset);
}

Answer GetScores(Call& call) {
    CheckLeaderboardId(call);
    const int64_t offset = call.Int64("offset");
    // A limit above the maximum is cut, not refused, and the page reports the cut value.
    const int32_t limit = std::min(call.Int("limit"), MaxPageSize);
    if (offset < 0 || limit < 1)
        RefuseArgument("The offset must not be negative, and the limit must be at least 1.");

    return protocol::LeaderboardPage{
        .Offset = offset, .Limit = limit, .Total = CountEntries(call), .Results = LoadEntries(call, offset, limit)};
}

Answer GetPlayerRange(Call& call) {
    CheckLeaderboardId(call);
    // A negative "rangeLimit" counts as 0 and gives the caller's entry alone.
    const int32_t neighbours = std::clamp(call.Int("rangeLimit"), 0, MaxPageSize / 2);
    const int32_t own = OwnOffset(call);
    // Near the top only the leading side shrinks: at offset 3 with 5 neighbours, the page starts
    // at 0 and its limit is 3 - 0 + 1 + 5 = 9, so five entries may still follow the caller's.
    const int32_t first = std::max(0, own - neighbours);
    return LoadEntries(call, first, own - first + 1 + neighbours);
}

} // namespace zentara::server
