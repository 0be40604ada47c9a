/*
 * Turns what two players report of their match into one settlement. The match takes the id of its
 * session and is started by the first confirmation or by a forfeit notice from the relay.
 * match_reports holds one row for each player, which first only confirms the start and later names
 * a winner. Two claims that agree settle the match with that winner, two that differ settle it
 * without one, and a forfeit settles it at once. Verdict then answers from the settled match,
 * which is why repeated calls get a fitting answer.
 */
#include "server/matches/MatchFunctions.h"

#include "protocol/RankedPlay.h"
#include "server/matches/ChallengeFunctions.h"
#include "server/matches/MatchSessions.h"
#include "server/matches/Matches.h"
#include "server/matches/RoomBoard.h"

namespace zentara::server {
namespace {

namespace Status = protocol::RankedStatus;
using protocol::ZentaraMatchResultResponse;

/// Whether the call names exactly these two players, and one of them made it.
bool IsCallOf(const Call& call, const std::string& player1Id, const std::string& player2Id) {
    // The order of the ids counts: in a session, player 1 is the host and player 2 the guest. An
    // empty second id is a session still without a guest, which must not become a match.
    return call.Text("player1Id") == player1Id && call.Text("player2Id") == player2Id && !player2Id.empty() &&
           (call.caller.id == player1Id || call.caller.id == player2Id);
}

std::optional<Match> FindCallersMatch(Call& call) {
    std::optional<Match> match = FindMatch(call.db, call.Text("matchId"));
    // Matches against the computer are kept out, since one player's word settles those.
    if (!match || match->kind == MatchKind::AgainstComputer || !IsCallOf(call, match->player1Id, match->player2Id))
        return std::nullopt;
    return match;
}

MatchKind KindOf(Database& db, const MatchSession& session) {
    // The session itself knows that it is a quick match. Otherwise the guest's accepted challenge
    // tells a challenge from a private match.
    if (session.isQuickMatch)
        return MatchKind::Quick;
    return IsAcceptedChallenge(db, session.id, session.guestId) ? MatchKind::Challenge : MatchKind::Private;
}

// Reusing the session's id lets one "matchId" from the game find both the session and the match.
Match StartMatchOf(Context& context, const MatchSession& session) {
    return StartMatch(context, session.id, KindOf(context.db, session), session.hostId, session.guestId);
}

// The match is looked up first, so the second player to confirm gets the one that the first has
// started.
std::optional<Match> FindOrStartCallersMatch(Call& call) {
    if (std::optional<Match> match = FindCallersMatch(call))
        return match;
    const std::optional<MatchSession> session = FindSession(call.db, call.Text("matchId"));
    if (!session || !IsCallOf(call, session->hostId, session->guestId))
        return std::nullopt;
    return StartMatchOf(call, *session);
}

bool HasConfirmed(Database& db, const Match& match, std::string_view playerId) {
    // A row of either sort will do, whether it only confirms the start or already names a winner.
    return db.Exists("SELECT 1 FROM match_reports WHERE match_id = ? AND player_id = ?", match.id, playerId);
}

/// Empty while the player has reported no result.
std::string WinnerReportedBy(Database& db, const Match& match, std::string_view playerId) {
    Query row =
        db.Select("SELECT winner_id FROM match_reports WHERE match_id = ? AND player_id = ?", match.id, playerId);
    return row.Next() ? row.Text(0) : "";
}

/// A player's first report stands.
void RecordReport(Call& call, const Match& match, std::optional<std::string_view> winnerId) {
    // After a confirmation the winner is null, so a claim of A fills it in. A later claim of B
    // finds it filled and changes nothing, and a repeated confirmation brings null and cannot
    // erase A.
    call.db.Execute("INSERT INTO match_reports (match_id, player_id, winner_id) VALUES (?1, ?2, ?3)"
                    " ON CONFLICT DO UPDATE SET winner_id = ?3 WHERE winner_id IS NULL AND ?3 IS NOT NULL",
                    match.id, call.caller.id, winnerId);
}

bool HasOpponentDeserted(Call& call, const Match& match) {
    const std::string& opponentId = match.OpponentOf(call.caller.id);
    // Leaving during the setup is not deserting, and neither is leaving after having won.
    if (!HasConfirmed(call.db, match, opponentId) ||
        call.db.Exists("SELECT 1 FROM match_reports WHERE match_id = ? AND winner_id = ?", match.id, opponentId))
        return false;
    return call.Memory<RoomBoard>().WasLeftAlone(match.id, call.caller.id, call.now);
}

ZentaraMatchResultResponse WithStatus(const Call& call, std::string_view status) {
    return {std::string(status), call.Text("matchId")};
}

/// What somebody who claims this winner is told.
ZentaraMatchResultResponse Verdict(const Call& call, const Match& match, const std::string& claimedWinnerId) {
    // This also covers a match that is not settled yet or was settled without a winner.
    if (match.winnerId != claimedWinnerId)
        return WithStatus(call, Status::Rejected);
    if (!match.points)
        return WithStatus(call, Status::Unranked);
    return {.Status = std::string(Status::Processed),
            .MatchId = match.id,
            .Processed = true,
            .OldWinnerScore = match.points->winner.before,
            .NewWinnerScore = match.points->winner.after,
            .OldLoserScore = match.points->loser.before,
            .NewLoserScore = match.points->loser.after};
}

} // namespace

Answer ConfirmMatchStarted(Call& call) {
    const std::optional<Match> match = FindOrStartCallersMatch(call);
    if (!match)
        return protocol::ZentaraMatchStartedResponse{std::string(Status::Rejected), call.Text("matchId")};
    // No winner is named, so this only notes that the caller was there, which HasOpponentDeserted
    // later asks about the opponent.
    RecordReport(call, *match, std::nullopt);
    return protocol::ZentaraMatchStartedResponse{
        .Status = std::string(Status::Started),
        .MatchId = match->id,
        .MatchStarted = true,
        .RankedEligible = match->isRanked,
        .RankedMatchesRemainingToday = RankedMatchesRemainingToday(call, match->player1Id, match->player2Id)};
}

Answer SubmitForfeit(Call& call) {
    // Starts nothing: a forfeit before the start was confirmed finds no match and is rejected.
    std::optional<Match> match = FindCallersMatch(call);
    if (!match)
        return WithStatus(call, Status::Rejected);
    const std::string& opponentId = match->OpponentOf(call.caller.id);
    SettleWithWinner(call, *match, opponentId);
    return Verdict(call, *match, opponentId);
}

Answer SubmitDisconnectWin(Call& call) {
    std::optional<Match> match = FindCallersMatch(call);
    // Only quick matches can be won this way, and the player named must be the caller's opponent.
    if (!match || match->kind != MatchKind::Quick ||
        call.Text("disconnectedPlayerId") != match->OpponentOf(call.caller.id))
        return WithStatus(call, Status::Rejected);
    // Without a desertion nothing is settled, yet Verdict still runs: a caller who has already won
    // is told so again.
    if (HasOpponentDeserted(call, *match))
        SettleWithWinner(call, *match, call.caller.id);
    return Verdict(call, *match, call.caller.id);
}

Answer SubmitMatchResult(Call& call) {
    std::optional<Match> match = FindCallersMatch(call);
    const std::string winnerId = call.Text("winnerPlayerId");
    const std::string loserId = call.Text("loserPlayerId");
    // Compared both ways, so that winner and loser must each be the other's opponent.
    if (!match || loserId != match->OpponentOf(winnerId) || winnerId != match->OpponentOf(loserId))
        return WithStatus(call, Status::Rejected);
    // A late report can no longer change the result and learns whether its claim matches.
    if (match->isSettled)
        return Verdict(call, *match, winnerId);

    RecordReport(call, *match, winnerId);
    // Read back because the first claim stands: somebody who named A before and now names B is
    // rejected.
    if (WinnerReportedBy(call.db, *match, call.caller.id) != winnerId)
        return WithStatus(call, Status::Rejected);
    const std::string opponentsWord = WinnerReportedBy(call.db, *match, match->OpponentOf(call.caller.id));
    // The first of the two to report waits and learns the outcome by repeating the call.
    if (opponentsWord.empty())
        return WithStatus(call, Status::Pending);

    if (opponentsWord == winnerId) {
        SettleWithWinner(call, *match, winnerId);
    } else {
        // If A and B each claim to have won, neither gains: the match ends without a winner, and
        // Verdict rejects both claims.
        SettleWithoutWinner(call.db, *match);
        ForgiveLeaving(call, *match);
    }
    return Verdict(call, *match, winnerId);
}

void NoteForfeitNotice(Context& context, std::string_view sessionId, std::string_view playerId) {
    const std::optional<MatchSession> session = FindSession(context.db, sessionId);
    if (!session || session->guestId.empty())
        return;
    // The notice may overtake both confirmations of the start.
    std::optional<Match> match = FindMatch(context.db, sessionId);
    if (!match)
        match = StartMatchOf(context, *session);
    // The notice names the player who gives up, so the other one wins.
    SettleWithWinner(context, *match, match->OpponentOf(playerId));
}

} // namespace zentara::server
