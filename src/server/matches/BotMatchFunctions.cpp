/*
 * Registers ranked matches of the caller against computer players and settles them by the result
 * the caller reports. Both ways to start one check the ban, the bot configuration and the daily
 * limit, then meet in StartAgainst, which first gives up the caller's open computer matches. A
 * result is taken only from the person who started the match and only after the shortest time, and
 * the answer is built from the match as settled.
 */
#include "server/matches/BotMatchFunctions.h"

#include "protocol/RankedPlay.h"
#include "server/bots/BotPopulation.h"
#include "server/limits/ServerLimits.h"
#include "server/matches/Matches.h"

namespace zentara::server {
namespace {

namespace Status = protocol::RankedStatus;
using protocol::ZentaraFallbackMatchResponse;

ZentaraFallbackMatchResponse WithStatus(std::string_view status) {
    return {std::string(status)};
}

// Player 2 is the computer player, so the name and the points are the opponent's, read at the time
// of the call.
ZentaraFallbackMatchResponse Describe(Database& db, const Match& match, std::string_view status) {
    return {std::string(status), match.id, RequirePlayer(db, match.player2Id).displayName,
            PointsOf(db, match.player2Id)};
}

bool MayPlayComputerPlayers(Call& call) {
    return !call.caller.IsBanned(call.now) && LoadBotConfiguration(call.db).Enabled;
}

/// A game plays one match against the computer at a time: registering a new one gives up those before it, so that
/// their results cannot all arrive together once the shortest time has passed.
void AbandonEarlierComputerMatches(Call& call) {
    for (const std::string& id : call.db.Texts("SELECT id FROM matches WHERE player1_id = ? AND kind = ?"
                                               " AND NOT is_settled",
                                               call.caller.id, MatchKind::AgainstComputer)) {
        Match earlier = FindMatch(call.db, id).value();
        SettleWithoutWinner(call.db, earlier);
    }
}

/// Not even the fastest real match against the computer is over this soon after its registration.
bool EndedTooSoon(Call& call, const Match& match) {
    Query row = call.db.Select("SELECT started_at FROM matches WHERE id = ?", match.id);
    // With a shortest time of 60 seconds, a result after 59 is too soon and one after exactly 60
    // is not.
    return row.Next() && call.now.SecondsSince(row.Time(0)) < call.Memory<ServerLimits>().shortestComputerMatchSeconds;
}

// The order matters: once registered, the new match would itself be among the unsettled ones that
// are given up.
ZentaraFallbackMatchResponse StartAgainst(Call& call, const std::string& botId) {
    AbandonEarlierComputerMatches(call);
    const Match match = StartMatch(call, call.NewId(), MatchKind::AgainstComputer, call.caller.id, botId);
    return Describe(call.db, match, Status::Created);
}

} // namespace

Answer CreateFallbackMatch(Call& call) {
    if (!MayPlayComputerPlayers(call))
        return WithStatus(Status::Unavailable);
    // Distance counts in both directions: for a caller with 1000 points, bots with 980 and 1020
    // are equally near, and the lower creation_order goes first. The join leaves out bots without
    // a standing.
    const std::vector<std::string> nearestFirst =
        call.db.Texts("SELECT player_id FROM bots JOIN standings USING (player_id) WHERE active"
                      " ORDER BY abs(points - ?), creation_order",
                      PointsOf(call.db, call.caller.id));
    for (const std::string& botId : nearestFirst) {
        if (RankedMatchesRemainingToday(call, call.caller.id, botId) > 0)
            return StartAgainst(call, botId);
    }
    return WithStatus(Status::Unavailable);
}

Answer CreateSimulatedChallenge(Call& call) {
    const std::string botId = call.Text("targetPlayerId");
    // An unknown id, a person's id and an inactive bot get the same answer.
    if (!MayPlayComputerPlayers(call) || !call.db.Exists("SELECT 1 FROM bots WHERE player_id = ? AND active", botId))
        return WithStatus(Status::Unavailable);
    if (!AreWithinChallengeRange(call, call.caller.id, botId))
        return WithStatus(Status::OutOfRange);
    if (RankedMatchesRemainingToday(call, call.caller.id, botId) == 0)
        return WithStatus(Status::DailyLimitReached);
    return StartAgainst(call, botId);
}

Answer SubmitFallbackResult(Call& call) {
    std::optional<Match> match = FindMatch(call.db, call.Text("matchId"));
    const bool playerWon = call.Flag("playerWon");
    if (!match || match->kind != MatchKind::AgainstComputer || match->player1Id != call.caller.id)
        return WithStatus(Status::Rejected);
    // The match stays open: a repeat after the shortest time still counts.
    if (!match->isSettled && EndedTooSoon(call, *match))
        return WithStatus(Status::Rejected);

    // A reference into the match, whose ids must therefore stay as they are while it is settled.
    const std::string& winnerId = playerWon ? match->player1Id : match->player2Id;
    SettleWithWinner(call, *match, winnerId);
    // What the match holds after settling decides, not the claim: if it names another winner or
    // none, the report is rejected.
    if (match->winnerId != winnerId)
        return WithStatus(Status::Rejected);

    // Without points, value() throws. The caller is one side of the change, so a win reads the
    // winner's half and a loss the loser's.
    const PointsChange change = playerWon ? match->points.value().winner : match->points.value().loser;
    ZentaraFallbackMatchResponse response = Describe(call.db, *match, Status::Processed);
    response.Processed = true;
    response.OldPlayerScore = change.before;
    response.NewPlayerScore = change.after;
    return response;
}

} // namespace zentara::server
