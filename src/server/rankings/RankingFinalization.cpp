/*
 * Closes ranking periods: it writes the results into the history tables, grants the awards and
 * resets the points. FinalizeFinishedMonths walks from the open month to the current one and
 * AdminFinalizeMonthlyRanking closes a single month; both go through FinalizeMonth, where a row in
 * `finalized_periods` lets a month be closed only once. The order there matters: the mark comes
 * first because the snapshots refuse a period without it, the archive comes before the snapshot
 * that the awards are read from, and the reset comes last because the archive ranks by the points.
 */
#include "server/rankings/RankingFinalization.h"

#include "server/Call.h"
#include "server/accounts/Awards.h"
#include "server/rankings/RankingSnapshots.h"
#include "server/rankings/Standings.h"

#include <array>

namespace zentara::server {
namespace {

using protocol::YearMonth;
namespace PeriodRules = protocol::RankingHistoryPeriodRules;

/// The first place of a month earns this many year points, each further place one less.
constexpr int32_t YearPointsOfFirstPlace = 10;

// The podium is indexed by the place counted from 0. BuildSnapshot puts at most three participants
// in TopThree, so at() stays in range.
struct PeriodAwards {
    std::array<std::string_view, 3> podium;
    std::string_view bestVudedu;
    std::string_view bestDidurizi;
};

constexpr PeriodAwards MonthlyAwards = {
    {"monthly-winner", "monthly-second", "monthly-third"}, "faction-best-helion", "faction-best-dominion"};
constexpr PeriodAwards YearlyAwards = {
    {"yearly-winner", "yearly-second", "yearly-third"}, "yearly-faction-best-helion", "yearly-faction-best-dominion"};

// With fewer than three participants the podium awards left over are not granted. The best of a
// faction may also stand on the podium and then gets both awards.
template <class Snapshot>
void GrantPeriodAwards(Context& context, const Snapshot& snapshot, const PeriodAwards& awards, AwardPeriod period) {
    for (size_t place = 0; place < snapshot.TopThree.size(); ++place)
        GrantAward(context, snapshot.TopThree[place].PlayerId, awards.podium.at(place), period);
    if (snapshot.BestVudedu)
        GrantAward(context, snapshot.BestVudedu->PlayerId, awards.bestVudedu, period);
    if (snapshot.BestDidurizi)
        GrantAward(context, snapshot.BestDidurizi->PlayerId, awards.bestDidurizi, period);
}

/// False when the period was finalised before.
bool MarkFinalized(Context& context, YearMonth period) {
    // The time and the new id stored here are what the snapshots later report as FinalizedAt and
    // FinalizeEventId.
    return context.db.Execute("INSERT INTO finalized_periods VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING", period.year,
                              period.month, context.now, context.NewId()) > 0;
}

/// Moves the results gathered in the standings into the month's history.
void ArchiveStandings(Database& db, YearMonth month) {
    // The rows are filtered before they are numbered, so a place counts only those who played that
    // month and can be better than the rank on the leaderboard.
    const int participants = db.Execute(R"sql(
        INSERT INTO monthly_entries
        SELECT ?, ?, row_number() OVER (ORDER BY points DESC, score_order),
               player_id, display_name, faction, is_bot, points, month_wins, month_losses
        FROM ranked_players WHERE month_wins + month_losses > 0)sql",
                                        month.year, month.month);
    // A month in which nobody played gets no alliance entries either.
    if (participants == 0)
        return;

    // The columns are named because a month's row leaves the yearly ones at their defaults;
    // SumUpYear fills them all.
    db.Execute(R"sql(
        INSERT INTO alliance_entries (year, month, place, alliance_id, name, tag, emblem_id, faction, member_count, power)
        SELECT ?, ?, row_number() OVER (ORDER BY power DESC, founding_order),
               id, name, tag, emblem_id, faction, member_count, power
        FROM alliance_overview)sql",
               month.year, month.month);
    // Must follow the first insert, which picks its players by these counts and copies them.
    db.Execute("UPDATE standings SET month_wins = 0, month_losses = 0 WHERE month_wins + month_losses > 0");
}

/// Beside max(month), SQLite takes the plain columns from the latest month's row.
void SumUpYear(Database& db, int32_t year) {
    // A month's place earns max(0, 11 - place): a player placed 1st, 3rd and 12th gets 10 + 8 + 0
    // = 18. The average rating covers only the months with an entry.
    db.Execute(R"sql(
        INSERT INTO yearly_entries
        SELECT ?1, row_number() OVER (ORDER BY year_points DESC, monthly_wins DESC, average_rating DESC, player_id),
               player_id, display_name, faction, is_bot, year_points, monthly_wins, top_three_count, counted_months,
               total_wins, total_losses, average_rating
        FROM (SELECT max(month), player_id, display_name, faction, is_bot,
                     sum(max(0, ?2 + 1 - place)) AS year_points, sum(place = 1) AS monthly_wins,
                     sum(place <= 3) AS top_three_count, count(*) AS counted_months,
                     sum(wins) AS total_wins, sum(losses) AS total_losses, avg(rating) AS average_rating
              FROM monthly_entries WHERE year = ?1 GROUP BY player_id))sql",
               year, YearPointsOfFirstPlace);
    // The year's rows go into the same table that is summed here, under the month WholeYear. This
    // may therefore run only once for a year, as a second run would count them as one more month.
    db.Execute(R"sql(
        INSERT INTO alliance_entries
        SELECT ?1, ?3, row_number() OVER (ORDER BY points DESC, months_won DESC, power DESC, alliance_id),
               alliance_id, name, tag, emblem_id, faction, member_count, power, points, months_won, months
        FROM (SELECT max(month), alliance_id, name, tag, emblem_id, faction, member_count, power,
                     sum(max(0, ?2 + 1 - place)) AS points, sum(place = 1) AS months_won, count(*) AS months
              FROM alliance_entries WHERE year = ?1 GROUP BY alliance_id))sql",
               year, YearPointsOfFirstPlace, WholeYear);
}

// The result of MarkFinalized needs no test, because FinalizeMonth comes here only when it has
// just marked that year's December. The mark itself is needed for LoadYearlySnapshot.
void FinalizeYear(Context& context, int32_t year) {
    MarkFinalized(context, {year, WholeYear});
    SumUpYear(context.db, year);
    GrantPeriodAwards(context, LoadYearlySnapshot(context.db, year), YearlyAwards, {year, std::nullopt});
}

std::optional<YearMonth> OpenMonth(Database& db) {
    Query row = db.Select("SELECT year, month FROM open_month");
    return row.Next() ? std::optional(YearMonth{row.Int(0), row.Int(1)}) : std::nullopt;
}

// The fixed rowid makes REPLACE overwrite the one row instead of adding another.
void SetOpenMonth(Database& db, YearMonth month) {
    db.Execute("REPLACE INTO open_month (rowid, year, month) VALUES (1, ?, ?)", month.year, month.month);
}

void FinalizeMonth(Context& context, YearMonth month) {
    if (!MarkFinalized(context, month))
        return;
    // The standings hold the results gathered for the open month alone. Any other month is marked,
    // and its awards rest on whatever entries the history already has.
    if (month == OpenMonth(context.db))
        ArchiveStandings(context.db, month);
    GrantPeriodAwards(context, LoadMonthlySnapshot(context.db, month), MonthlyAwards, {month.year, month.month});

    // December has been archived by now, so the year's sums include it.
    if (month.month == YearMonth::MonthsPerYear)
        FinalizeYear(context, month.year);
    // Closing an older month leaves the current points alone. When January to March are closed in
    // one run in April, only March resets them.
    if (month == PeriodRules::LastFinishedMonth(context.now))
        ResetAllPoints(context.db);
}

} // namespace

void FinalizeFinishedMonths(Context& context) {
    const YearMonth current = YearMonth::Of(context.now);
    const std::optional<YearMonth> open = OpenMonth(context.db);
    if (open && *open >= current)
        return;

    // Without an open month the loop is empty, and the first run only records the current month.
    // With November open and February current it closes November, December with its year, and
    // January.
    for (YearMonth month = open.value_or(current); month < current; month = month.PlusMonths(1))
        FinalizeMonth(context, month);
    // Moved on only after the loop, as FinalizeMonth compares each month with the open one to
    // decide what to archive.
    SetOpenMonth(context.db, current);
}

Answer AdminFinalizeMonthlyRanking(Call& call) {
    const YearMonth month{call.Int("year"), call.Int("month")};
    if (!PeriodRules::IsFinishedMonth(month, call.now))
        RefuseArgument("Only a month that has ended can be finalized.");

    // A month finalized before is left as it is and its snapshot returned all the same. The open
    // month does not move here; the periodic run later passes over this month by its mark.
    FinalizeMonth(call, month);
    return LoadMonthlySnapshot(call.db, month);
}

} // namespace zentara::server
