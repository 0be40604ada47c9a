/*
 * Stores awards as one row per grant and shapes them when they are read. LoadAwards folds the rows
 * into one entry per award, while LoadAwardPeriods keeps each grant with its period.
 */
#include "server/accounts/Awards.h"

#include "server/Call.h"

namespace zentara::server {
namespace {

// Keeps a grant without a period apart from one whose year or month is a number.
std::optional<int32_t> OptionalInt(const Query& row, int column) {
    return row.IsNull(column) ? std::nullopt : std::optional(row.Int(column));
}

} // namespace

void GrantAward(Context& context, std::string_view playerId, std::string_view awardId, AwardPeriod period) {
    // The row is selected from players, so an unknown id yields no row and nothing is inserted.
    context.db.Execute("INSERT INTO award_grants (player_id, award_id, granted_at, year, month)"
                       " SELECT id, ?, ?, ?, ? FROM players WHERE id = ?",
                       awardId, context.now, period.year, period.month, playerId);
}

void GrantAwardOnce(Context& context, std::string_view playerId, std::string_view awardId) {
    // Any earlier grant of the award counts, whatever its period.
    if (!context.db.Exists("SELECT 1 FROM award_grants WHERE player_id = ? AND award_id = ?", playerId, awardId))
        GrantAward(context, playerId, awardId, {});
}

void RevokeAward(Database& db, std::string_view playerId, std::string_view awardId) {
    // Removes the grants of all periods, not just the latest.
    db.Execute("DELETE FROM award_grants WHERE player_id = ? AND award_id = ?", playerId, awardId);
}

std::vector<protocol::PlayerAwardData> LoadAwards(Database& db, std::string_view playerId) {
    std::vector<protocol::PlayerAwardData> awards;
    Query grant = db.Select(
        "SELECT award_id, granted_at, year, month FROM award_grants WHERE player_id = ? ORDER BY award_id, rowid",
        playerId);
    while (grant.Next()) {
        const std::string awardId = grant.Text(0);
        // Only the last entry is compared, which works because the query sorts by award. Rows A,
        // A, B give A with a count of 2 and B with 1.
        if (awards.empty() || awards.back().AwardId != awardId) {
            awards.emplace_back().AwardId = awardId;
            awards.back().FirstEarnedAt = grant.Time(1);
        }
        protocol::PlayerAwardData& award = awards.back();
        ++award.Count;
        // Overwritten by each further row, so the grant stored last sets the time, year and month.
        award.LastEarnedAt = grant.Time(1);
        award.Year = OptionalInt(grant, 2);
        award.Month = OptionalInt(grant, 3);
    }
    return awards;
}

std::vector<protocol::PlayerAwardPeriodData> LoadAwardPeriods(Database& db, std::string_view playerId) {
    std::vector<protocol::PlayerAwardPeriodData> periods;
    Query grant =
        db.Select("SELECT award_id, year, month FROM award_grants WHERE player_id = ? ORDER BY rowid", playerId);
    while (grant.Next())
        periods.push_back(
            {.AwardId = grant.Text(0), .Year = OptionalInt(grant, 1), .Month = OptionalInt(grant, 2), .SeasonId = ""});
    return periods;
}

} // namespace zentara::server
