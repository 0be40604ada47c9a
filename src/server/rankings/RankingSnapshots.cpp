/*
 * Builds the snapshot of a finalized month or year from the history tables, both for the history
 * calls and for the finalization, which grants its awards from it. The participants are read
 * first, in the order of their places; BuildSnapshot then refuses a period without a row in
 * `finalized_periods` and derives the podium, the best of each faction and the alliances. Nothing
 * is ranked anew, so all of this rests on the queries keeping their ORDER BY place.
 */
#include "server/rankings/RankingSnapshots.h"

#include "protocol/AllianceRules.h"
#include "server/Call.h"

#include <fmt/format.h>

#include <algorithm>

namespace zentara::server {
namespace {

using protocol::AllianceFaction;
using protocol::YearMonth;

constexpr size_t PodiumSize = 3;

// A share from 0 to 1: 3 wins in 4 matches give 0.75, and no matches give 0. Without the cast the
// division would be one of integers.
double WinRate(int32_t wins, int32_t matches) {
    return matches > 0 ? static_cast<double>(wins) / matches : 0;
}

// Serves months and years alike, as a year's rows stand in the same table under the month
// WholeYear. A month's rows carry the defaults of the yearly columns.
std::vector<protocol::AllianceRankingEntryData> LoadAllianceEntries(Database& db, YearMonth period) {
    Query row = db.Select(R"sql(
        SELECT alliance_id, name, tag, emblem_id, faction, member_count, power, place, year_points, monthly_wins,
               counted_months
        FROM alliance_entries WHERE year = ? AND month = ? ORDER BY place)sql",
                          period.year, period.month);
    std::vector<protocol::AllianceRankingEntryData> entries;
    while (row.Next()) {
        entries.push_back({.AllianceId = row.Text(0),
                           .Name = row.Text(1),
                           .Tag = row.Text(2),
                           .EmblemId = row.Text(3),
                           .Faction = row.Enum<AllianceFaction>(4),
                           .MemberCount = row.Int(5),
                           .Power = row.Int64(6),
                           .Rank = row.Int(7),
                           .YearPoints = row.Int(8),
                           .MonthlyWins = row.Int(9),
                           .CountedMonths = row.Int(10)});
    }
    return entries;
}

// The place is not copied into the entries; only their order in the list tells it. The matches are
// summed by the query, so that the count and the win rate use the same number.
std::vector<protocol::HistoricalMonthlyParticipantData> LoadMonthlyParticipants(Database& db, YearMonth month) {
    Query row = db.Select(R"sql(
        SELECT player_id, display_name, faction, is_bot, rating, wins, losses, wins + losses
        FROM monthly_entries WHERE year = ? AND month = ? ORDER BY place)sql",
                          month.year, month.month);
    std::vector<protocol::HistoricalMonthlyParticipantData> participants;
    while (row.Next()) {
        participants.push_back({.PlayerId = row.Text(0),
                                .DisplayName = row.Text(1),
                                .Faction = row.Text(2),
                                .IsBot = row.Flag(3),
                                .Rating = row.Int64(4),
                                .Wins = row.Int(5),
                                .Losses = row.Int(6),
                                .Matches = row.Int(7),
                                .WinRate = WinRate(row.Int(5), row.Int(7))});
    }
    return participants;
}

// Unlike a month's entries, these carry their place, as FinalRank. The win rate is taken from the
// year's sums and not averaged over the months, so busy months weigh more: 1 of 2 and 9 of 10 give
// 10 of 12, about 0.83, and not 0.7.
std::vector<protocol::HistoricalYearlyParticipantData> LoadYearlyParticipants(Database& db, int32_t year) {
    Query row = db.Select(R"sql(
        SELECT player_id, display_name, faction, is_bot, year_points, monthly_wins, top_three_count, counted_months,
               wins, losses, wins + losses, average_rating, place
        FROM yearly_entries WHERE year = ? ORDER BY place)sql",
                          year);
    std::vector<protocol::HistoricalYearlyParticipantData> participants;
    while (row.Next()) {
        participants.push_back({.PlayerId = row.Text(0),
                                .DisplayName = row.Text(1),
                                .Faction = row.Text(2),
                                .IsBot = row.Flag(3),
                                .YearPoints = row.Int(4),
                                .MonthlyWins = row.Int(5),
                                .TopThreeCount = row.Int(6),
                                .CountedMonths = row.Int(7),
                                .TotalWins = row.Int(8),
                                .TotalLosses = row.Int(9),
                                .TotalMatches = row.Int(10),
                                .AggregatedWinRate = WinRate(row.Int(8), row.Int(10)),
                                .AverageMonthlyRating = row.Real(11),
                                .FinalRank = row.Int(12)});
    }
    return participants;
}

// Takes the first match, which is the best only because the participants come sorted by place.
// They hold their faction as text, so the enum is compared by its key. Empty when nobody of that
// faction took part.
template <class Participant>
std::optional<Participant> BestOf(const std::vector<Participant>& participants, AllianceFaction faction) {
    for (const Participant& participant : participants) {
        if (participant.Faction == protocol::FactionKey(faction))
            return participant;
    }
    return std::nullopt;
}

/// Fills in what a month and a year have in common.
template <class Snapshot, class Participant>
Snapshot BuildSnapshot(Database& db, YearMonth period, std::vector<Participant> participants) {
    Query finalization = db.Select("SELECT finalized_at, event_id FROM finalized_periods WHERE year = ? AND month = ?",
                                   period.year, period.month);
    // This row decides, not the entries: a finalized month in which nobody played has no
    // participants and still gives a snapshot, with an empty podium.
    if (!finalization.Next())
        Refuse(fmt::format("This ranking period is {}.", protocol::NotFinalizedWords));

    Snapshot snapshot;
    snapshot.Year = period.year;
    snapshot.Status = "Finalized";
    snapshot.FinalizedAt = finalization.Time(0);
    snapshot.FinalizeEventId = finalization.Text(1);
    // The podium and the best of each faction must be taken before the participants are moved into
    // the snapshot below. With only two participants, two are copied.
    std::copy_n(participants.begin(), std::min(participants.size(), PodiumSize), std::back_inserter(snapshot.TopThree));
    snapshot.BestVudedu = BestOf(participants, AllianceFaction::VudeduConfederation);
    snapshot.BestDidurizi = BestOf(participants, AllianceFaction::DiduriziVeyra);
    snapshot.Participants = std::move(participants);
    snapshot.Alliances = LoadAllianceEntries(db, period);
    return snapshot;
}

} // namespace

protocol::MonthlyRankingSnapshotData LoadMonthlySnapshot(Database& db, YearMonth month) {
    auto snapshot = BuildSnapshot<protocol::MonthlyRankingSnapshotData>(db, month, LoadMonthlyParticipants(db, month));
    // BuildSnapshot sets only the year, so the month has to be added here.
    snapshot.Month = month.month;
    return snapshot;
}

// WholeYear selects the year's own row in `finalized_periods` and its alliances; the participants
// come from a table of their own that has no month.
protocol::YearlyRankingSnapshotData LoadYearlySnapshot(Database& db, int32_t year) {
    return BuildSnapshot<protocol::YearlyRankingSnapshotData>(db, {year, WholeYear}, LoadYearlyParticipants(db, year));
}

Answer GetMonthlyRankingHistory(Call& call) {
    const YearMonth month{call.Int("year"), call.Int("month")};
    // Month 0 above all must not pass: it is WholeYear, and would find the finalization row and
    // the alliances of a year under the name of a month.
    if (month.month < 1 || month.month > YearMonth::MonthsPerYear)
        RefuseArgument("The month must be from 1 to 12.");
    return LoadMonthlySnapshot(call.db, month);
}

// The year needs no check of its own, as one that was never finalized is refused while the
// snapshot is built.
Answer GetYearlyRanking(Call& call) {
    return LoadYearlySnapshot(call.db, call.Int("year"));
}

} // namespace zentara::server
