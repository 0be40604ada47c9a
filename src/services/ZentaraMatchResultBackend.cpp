/*
 * Reports ranked matches, fallback matches and direct challenges to the server, one remote call
 * per method. The methods gather their arguments first and hand them to the base's `Call`, which
 * awaits the service start before sending. None of them is a coroutine itself, so the arguments
 * are put together before the method returns its task. Nothing is remembered between calls: match
 * and challenge ids come from the caller each time.
 */
#include "services/ZentaraMatchResultBackend.h"

#include "services/RankingDataPage.h"

namespace zentara::services {
namespace {

using net::Arguments;
using protocol::DirectChallengeResponse;
using protocol::ZentaraFallbackMatchResponse;
using protocol::ZentaraMatchResultResponse;
using protocol::ZentaraMatchStartedResponse;

// The common part of the five ranked-match calls, kept in one place so that their argument names
// cannot drift apart. The order matters, since both players are plain strings and a swap would
// compile: the host goes first.
Arguments MatchArguments(const std::string& matchId, const std::string& player1Id, const std::string& player2Id) {
    return Arguments().With("matchId", matchId).With("player1Id", player1Id).With("player2Id", player2Id);
}

} // namespace

Task<ZentaraMatchStartedResponse> ZentaraMatchResultBackend::ConfirmMatchStartedAsync(const std::string& matchId,
                                                                                      const std::string& player1Id,
                                                                                      const std::string& player2Id) {
    return Call<ZentaraMatchStartedResponse>(MatchStartedEndpointName, MatchArguments(matchId, player1Id, player2Id));
}

// Sends the same three values as `ConfirmMatchStartedAsync`, and the endpoint name alone tells the
// server which of the two is meant.
Task<ZentaraMatchStartedResponse> ZentaraMatchResultBackend::ReportMatchPresenceAsync(const std::string& matchId,
                                                                                      const std::string& player1Id,
                                                                                      const std::string& player2Id) {
    return Call<ZentaraMatchStartedResponse>(MatchPresenceEndpointName, MatchArguments(matchId, player1Id, player2Id));
}

// No argument says who gives up. The server has to take that from the signed-in caller, so this
// cannot report the opponent's forfeit.
Task<ZentaraMatchResultResponse> ZentaraMatchResultBackend::SubmitForfeitAsync(const std::string& matchId,
                                                                               const std::string& player1Id,
                                                                               const std::string& player2Id) {
    return Call<ZentaraMatchResultResponse>(ForfeitEndpointName, MatchArguments(matchId, player1Id, player2Id));
}

Task<ZentaraMatchResultResponse>
ZentaraMatchResultBackend::SubmitDisconnectWinAsync(const std::string& matchId, const std::string& player1Id,
                                                    const std::string& player2Id,
                                                    const std::string& disconnectedPlayerId) {
    Arguments arguments = MatchArguments(matchId, player1Id, player2Id);
    // Names the player who left, not the one claiming the win. If the host "a" stays and "b" drops
    // out, the call carries player1Id "a", player2Id "b" and disconnectedPlayerId "b".
    arguments.With("disconnectedPlayerId", disconnectedPlayerId);
    return Call<ZentaraMatchResultResponse>(DisconnectWinEndpointName, arguments);
}

Task<ZentaraMatchResultResponse>
ZentaraMatchResultBackend::SubmitForServerValidationAsync(const protocol::ZentaraMatchResult& result) {
    // The ids come from the record itself, so its host must already be in `Player1Id`. Six values
    // travel in all, and whatever else the record may hold stays behind.
    Arguments arguments = MatchArguments(result.MatchId, result.Player1Id, result.Player2Id);
    // Winner and loser are sent separately from the player order, since either side can win: with
    // host "a" beaten by "b", player1Id stays "a" while winnerPlayerId is "b".
    arguments.With("winnerPlayerId", result.WinnerPlayerId)
        .With("loserPlayerId", result.LoserPlayerId)
        .With("completedAtUtc", result.CompletedAtUtc);
    return Call<ZentaraMatchResultResponse>(EndpointName, arguments);
}

// Takes no arguments, so the answer is the caller's source for the details of the new match.
Task<ZentaraFallbackMatchResponse> ZentaraMatchResultBackend::CreateFallbackMatchAsync() {
    return Call<ZentaraFallbackMatchResponse>(CreateFallbackEndpointName);
}

// `playerWon` is seen from the signed-in player, and no player ids go along, so `matchId` alone
// ties the result to its match.
Task<ZentaraFallbackMatchResponse> ZentaraMatchResultBackend::SubmitFallbackResultAsync(const std::string& matchId,
                                                                                        bool playerWon) {
    return Call<ZentaraFallbackMatchResponse>(SubmitFallbackEndpointName,
                                              Arguments().With("matchId", matchId).With("playerWon", playerWon));
}

// Answers the same type as a fallback match, so a caller can read both answers with the same code.
Task<ZentaraFallbackMatchResponse>
ZentaraMatchResultBackend::CreateBotChallengeAsync(const std::string& targetPlayerId) {
    return Call<ZentaraFallbackMatchResponse>(CreateBotChallengeEndpointName,
                                              Arguments().With("targetPlayerId", targetPlayerId));
}

// Has no answer to read: the task either completes or fails.
Task<> ZentaraMatchResultBackend::ReportDirectChallengePresenceAsync() {
    return Call<void>(DirectChallengePresenceEndpointName);
}

// Takes a whole ranking row because both its id and its name are needed. For a row with PlayerId
// "p7", PlayerName "Nova" and GlobalRank 12, "p7" and "Nova" are sent and the rank is not.
Task<DirectChallengeResponse> ZentaraMatchResultBackend::CreateDirectChallengeAsync(const PlayerRankingEntry& target,
                                                                                    const std::string& joinCode,
                                                                                    const std::string& challengerName) {
    Arguments arguments;
    arguments.With("targetPlayerId", target.PlayerId)
        .With("targetName", target.PlayerName)
        .With("challengerName", challengerName)
        .With("joinCode", joinCode);
    return Call<DirectChallengeResponse>(CreateDirectChallengeEndpointName, arguments);
}

// Needs no id, as the signed-in player is the one being asked about. `GetDirectChallengeAsync` is
// for a challenge whose id is already known.
Task<DirectChallengeResponse> ZentaraMatchResultBackend::GetIncomingDirectChallengeAsync() {
    return Call<DirectChallengeResponse>(IncomingDirectChallengeEndpointName);
}

Task<DirectChallengeResponse> ZentaraMatchResultBackend::GetDirectChallengeAsync(const std::string& challengeId) {
    return Call<DirectChallengeResponse>(GetDirectChallengeEndpointName, Arguments().With("challengeId", challengeId));
}

// Accepting and declining share this call, so a refusal is also sent, with `accepted` false.
Task<DirectChallengeResponse> ZentaraMatchResultBackend::RespondToDirectChallengeAsync(const std::string& challengeId,
                                                                                       bool accepted) {
    return Call<DirectChallengeResponse>(RespondDirectChallengeEndpointName,
                                         Arguments().With("challengeId", challengeId).With("accepted", accepted));
}

} // namespace zentara::services
