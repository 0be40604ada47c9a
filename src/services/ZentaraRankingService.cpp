/*
 * Reads player rankings from a remote leaderboard and turns its entries, and monthly or yearly
 * snapshots, into rows and pages. Every remote read waits for the profile service's initialisation
 * first. Top and league pages share one loader, which brings the page index into range; the name
 * search walks the leaderboard through the same low-level read. Snapshots come from separate
 * remote functions and are returned whole, as a single page. No ranking data is kept here, so
 * results are not reused from one call to the next.
 */
#include "services/ZentaraRankingService.h"

#include "core/Json.h"
#include "core/Math.h"
#include "core/Text.h"
#include "net/RemoteFunctions.h"
#include "protocol/RemoteCall.h"
#include "services/IPlayerProfileService.h"

#include <cmath>

namespace zentara::services {
namespace {

using net::Arguments;
using protocol::LeaderboardEntry;
using protocol::LeaderboardPage;
using protocol::MonthlyRankingSnapshotData;
using protocol::Modules::Leaderboards;
using Rows = std::vector<PlayerRankingEntry>;

constexpr int32_t SearchPageSize = 100;

Arguments LeaderboardArguments() {
    return Arguments().With("leaderboardId", protocol::LeaderboardId);
}

Arguments MonthArguments(int32_t year, int32_t month) {
    return Arguments().With("year", year).With("month", month);
}

// Tells "this player has no entry" apart from a real failure. Callers turn these three codes into
// an empty result and rethrow the rest, so a code not listed here reaches the user of the service
// as an exception.
bool IsMissingEntry(const protocol::RemoteCallError& error) {
    using enum protocol::LeaderboardFailure;
    const auto failure = static_cast<protocol::LeaderboardFailure>(error.Code());
    return failure == EntryNotFound || failure == ItemNotFound || failure == ScoreSubmissionRequired;
}

Rows ConvertEntries(const std::vector<LeaderboardEntry>& entries) {
    Rows rows;
    for (const LeaderboardEntry& entry : entries)
        rows.push_back(ConvertEntry(entry));
    return rows;
}

// Fits both kinds of snapshot participant: they share these field names but differ in where rank
// and points come from, so the caller passes those two. The alliance fields and the founder badge
// keep their defaults.
template <class Participant>
PlayerRankingEntry ConvertParticipant(const Participant& participant, int32_t rank, int64_t points) {
    return {.PlayerId = participant.PlayerId,
            .PlayerName = participant.DisplayName,
            .GlobalRank = rank,
            .RankingPoints = points,
            .Faction = participant.Faction,
            .IsBot = participant.IsBot};
}

RankingDataPage SinglePage(Rows rows) {
    // Counted before the rows are moved away. The count serves as both page size and total, so an
    // empty snapshot gives a page size of 0.
    const auto count = static_cast<int32_t>(rows.size());
    return {std::move(rows), 0, count, count};
}

} // namespace

PlayerRankingEntry ConvertEntry(const LeaderboardEntry& entry) {
    const auto metadata =
        core::TryFromJson<protocol::RankingMetadata>(entry.Metadata).value_or(protocol::RankingMetadata{});
    // The metadata's display name wins unless it is blank. Ranks arrive counted from zero, so 0
    // becomes 1, and the saturating add keeps the largest value from overflowing. Scores are
    // rounded to the nearest whole number, halves away from zero: 1499.5 gives 1500. Both alliance
    // fields are filled from the same metadata value. The flags are text, and whatever is not
    // "true" counts as false.
    return {.PlayerId = entry.PlayerId,
            .PlayerName = core::Trim(core::IsBlank(metadata.displayName) ? entry.PlayerName : metadata.displayName),
            .GlobalRank = core::SaturatingAdd(entry.Rank, 1),
            .RankingPoints = std::llround(entry.Score),
            .Faction = core::Trim(metadata.faction),
            .AllianceId = core::Trim(metadata.alliance),
            .AllianceName = core::Trim(metadata.alliance),
            .IsBot = core::EqualsIgnoreCase(metadata.isBot, "true"),
            .ShowFounderBadge = core::EqualsIgnoreCase(metadata.founderBadge, "true")};
}

Task<> ZentaraRankingService::InitializeAsync() {
    return profile_.InitializeAsync();
}

Task<std::optional<PlayerRankingEntry>> ZentaraRankingService::GetMyRankingAsync() {
    co_await InitializeAsync();
    try {
        const auto entry =
            co_await remote_.CallModule<LeaderboardEntry>(Leaderboards, "GetPlayerScore", LeaderboardArguments());
        co_return ConvertEntry(entry);
    } catch (const protocol::RemoteCallError& error) {
        // Having no score yet is an ordinary answer and ends in nullopt below; other remote errors
        // go on to the caller.
        if (!IsMissingEntry(error))
            throw;
    }
    co_return std::nullopt;
}

Task<RankingDataPage> ZentaraRankingService::GetTopPlayersAsync(int32_t limit) {
    // At least one row is asked for, because LoadPageAsync divides by the page size.
    return LoadPageAsync({}, 0, std::max(1, limit));
}

Task<RankingDataPage> ZentaraRankingService::GetRankingPageAsync(protocol::PlayerLeague league, int32_t pageIndex,
                                                                 int32_t pageSize) {
    // A negative index becomes the first page and a size below 1 becomes 1. An index that is too
    // high can't be corrected until the total is known, so LoadPageAsync sees to that.
    return LoadPageAsync(protocol::PlayerLeagueRules::GetRankRange(league), std::max(0, pageIndex),
                         std::max(1, pageSize));
}

Task<Rows> ZentaraRankingService::GetPlayersAroundMeAsync(int32_t rangeLimit) {
    co_await InitializeAsync();
    const Arguments arguments = LeaderboardArguments().With("rangeLimit", std::max(0, rangeLimit));
    try {
        const auto entries =
            co_await remote_.CallModule<std::vector<LeaderboardEntry>>(Leaderboards, "GetPlayerRange", arguments);
        co_return ConvertEntries(entries);
    } catch (const protocol::RemoteCallError& error) {
        // As in GetMyRankingAsync, a player without an entry is no error; here the result is an
        // empty list.
        if (!IsMissingEntry(error))
            throw;
    }
    co_return Rows();
}

Task<Rows> ZentaraRankingService::SearchPlayerAsync(std::string displayName, int32_t resultLimit) {
    co_await InitializeAsync();
    // A blank query ends the search before any scores are read; otherwise the empty text would
    // match every name.
    const std::string query = core::Trim(displayName);
    Rows found;
    if (query.empty())
        co_return found;

    for (int64_t offset = 0;;) {
        const LeaderboardPage page = co_await ReadScoresAsync(offset, SearchPageSize);
        for (const PlayerRankingEntry& row : ConvertEntries(page.Results)) {
            // Compares the converted name, which is the one shown to players, and not the raw name
            // of the entry.
            if (!core::ContainsIgnoreCase(row.PlayerName, query))
                continue;
            found.push_back(row);
            // Checked after each hit, so that no further page is fetched once there are enough.
            if (std::ssize(found) >= resultLimit)
                co_return found;
        }
        // Advances by the rows received, not by SearchPageSize, so a page shorter than requested
        // skips nobody. With a total of 250, full pages move the offset to 100, 200 and 250, where
        // it stops. The test for an empty page ends the loop even if the total promises more.
        offset += std::ssize(page.Results);
        if (page.Results.empty() || offset >= page.Total)
            co_return found;
    }
}

Task<RankingDataPage> ZentaraRankingService::GetMonthlyRankingHistoryAsync(int32_t year, int32_t month) {
    co_await InitializeAsync();
    const auto snapshot =
        co_await remote_.Call<MonthlyRankingSnapshotData>("GetMonthlyRankingHistory", MonthArguments(year, month));
    Rows rows;
    // Monthly participants are ranked by their position in the snapshot, starting at 1, so their
    // order must be kept.
    int32_t rank = 0;
    for (const auto& participant : snapshot.Participants)
        rows.push_back(ConvertParticipant(participant, ++rank, participant.Rating));
    co_return SinglePage(std::move(rows));
}

Task<RankingDataPage> ZentaraRankingService::GetYearlyRankingAsync(int32_t year) {
    co_await InitializeAsync();
    const auto snapshot =
        co_await remote_.Call<protocol::YearlyRankingSnapshotData>("GetYearlyRanking", Arguments().With("year", year));
    Rows rows;
    // Unlike the monthly history, the rank is read from the snapshot. The rows stay in the order
    // received.
    for (const auto& participant : snapshot.Participants)
        rows.push_back(ConvertParticipant(participant, participant.FinalRank, participant.YearPoints));
    co_return SinglePage(std::move(rows));
}

Task<MonthlyRankingSnapshotData> ZentaraRankingService::FinalizeMonthAdminAsync(int32_t year, int32_t month) {
    co_await InitializeAsync();
    co_return co_await remote_.Call<MonthlyRankingSnapshotData>("AdminFinalizeMonthlyRanking",
                                                                MonthArguments(year, month));
}

Task<RankingDataPage> ZentaraRankingService::LoadPageAsync(protocol::RankRange ranks, int32_t pageIndex,
                                                           int32_t pageSize) {
    co_await InitializeAsync();
    // Ranks count from 1 and offsets from 0. For ranks 101 to 200 the offset starts at 100, and
    // page 2 of 20 rows begins at 140. The product is computed in 64 bits so that a large page
    // index can't overflow.
    const int64_t firstOffset = ranks.firstRank - 1;
    LeaderboardPage page = co_await ReadScoresAsync(firstOffset + int64_t{pageIndex} * pageSize, pageSize);

    // Counts the entries that exist within the range. With ranks 101 to 200 and 150 entries on the
    // leaderboard, 50 remain; with 80 entries the difference is -20 and becomes 0.
    const auto totalEntries =
        static_cast<int32_t>(std::max<int64_t>(0, std::min(ranks.lastRank, page.Total) - firstOffset));
    // Index of the last page holding rows: 50 entries at 20 a page give 49 / 20 = 2. An empty
    // range gives page 0. An index past the end costs a second read, and the page returned carries
    // the corrected index.
    const int32_t lastPage = std::max(0, totalEntries - 1) / pageSize;
    if (pageIndex > lastPage) {
        pageIndex = lastPage;
        page = co_await ReadScoresAsync(firstOffset + int64_t{pageIndex} * pageSize, pageSize);
    }
    co_return RankingDataPage(ConvertEntries(page.Results), pageIndex, pageSize, totalEntries);
}

// Does not initialise by itself: callers await InitializeAsync first.
Task<LeaderboardPage> ZentaraRankingService::ReadScoresAsync(int64_t offset, int32_t limit) {
    return remote_.CallModule<LeaderboardPage>(Leaderboards, "GetScores",
                                               LeaderboardArguments().With("offset", offset).With("limit", limit));
}

} // namespace zentara::services
