#include "services/ZentaraMatchResultBackend.h"

#include "services/RankingDataPage.h"

namespace zentara::services {
namespace {

using net::Arguments;
using protocol::DirectChallengeResponse;
using protocol::ZentaraFallbackMatchResponse;
using protocol::ZentaraMatchResultResponse;
using protocol::ZentaraMatchStartedResponse;

Arguments MatchArguments(const std::string& matchId, const std::string& player1Id, const std::string& player2Id) {
    return Arguments().With("matchId", matchId).With("player1Id", player1Id).With("player2Id", player2Id);
}

} // namespace

Task<ZentaraMatchStartedResponse> ZentaraMatchResultBackend::ConfirmMatchStartedAsync(const std::string& matchId,
                                                                                      const std::string& player1Id,
                                                                                      const std::string& player2Id) {
    return Call<ZentaraMatchStartedResponse>("ConfirmMatchStarted", MatchArguments(matchId, player1Id, player2Id));
}

Task<ZentaraMatchStartedResponse> ZentaraMatchResultBackend::ReportMatchPresenceAsync(const std::string& matchId,
                                                                                      const std::string& player1Id,
                                                                                      const std::string& player2Id) {
    return Call<ZentaraMatchStartedResponse>("ReportMatchPresence", MatchArguments(matchId, player1Id, player2Id));
}

Task<ZentaraMatchResultResponse> ZentaraMatchResultBackend::SubmitForfeitAsync(const std::string& matchId,
                                                                               const std::string& player1Id,
                                                                               const std::string& player2Id) {
    return Call<ZentaraMatchResultResponse>("SubmitForfeit", MatchArguments(matchId, player1Id, player2Id));
}

Task<ZentaraMatchResultResponse>
ZentaraMatchResultBackend::SubmitDisconnectWinAsync(const std::string& matchId, const std::string& player1Id,
                                                    const std::string& player2Id,
                                                    const std::string& disconnectedPlayerId) {
    Arguments arguments = MatchArguments(matchId, player1Id, player2Id);
    arguments.With("disconnectedPlayerId", disconnectedPlayerId);
    return Call<ZentaraMatchResultResponse>("SubmitDisconnectWin", arguments);
}

Task<ZentaraMatchResultResponse>
ZentaraMatchResultBackend::SubmitForServerValidationAsync(const protocol::ZentaraMatchResult& result) {
    Arguments arguments = MatchArguments(result.MatchId, result.Player1Id, result.Player2Id);
    arguments.With("winnerPlayerId", result.WinnerPlayerId)
        .With("loserPlayerId", result.LoserPlayerId)
        .With("completedAtUtc", result.CompletedAtUtc);
    return Call<ZentaraMatchResultResponse>("SubmitMatchResult", arguments);
}

Task<ZentaraFallbackMatchResponse> ZentaraMatchResultBackend::CreateFallbackMatchAsync() {
    return Call<ZentaraFallbackMatchResponse>("CreateFallbackMatch");
}

Task<ZentaraFallbackMatchResponse> ZentaraMatchResultBackend::SubmitFallbackResultAsync(const std::string& matchId,
                                                                                        bool playerWon) {
    return Call<ZentaraFallbackMatchResponse>("SubmitFallbackResult",
                                              Arguments().With("matchId", matchId).With("playerWon", playerWon));
}

Task<ZentaraFallbackMatchResponse>
ZentaraMatchResultBackend::CreateBotChallengeAsync(const std::string& targetPlayerId) {
    return Call<ZentaraFallbackMatchResponse>("CreateSimulatedChallenge",
                                              Arguments().With("targetPlayerId", targetPlayerId));
}

Task<> ZentaraMatchResultBackend::ReportDirectChallengePresenceAsync() {
    return Call<void>("ReportDirectChallengePresence");
}

Task<DirectChallengeResponse> ZentaraMatchResultBackend::CreateDirectChallengeAsync(const PlayerRankingEntry& target,
                                                                                    const std::string& joinCode,
                                                                                    const std::string& challengerName) {
    Arguments arguments;
    arguments.With("targetPlayerId", target.PlayerId)
        .With("targetName", target.PlayerName)
        .With("challengerName", challengerName)
        .With("joinCode", joinCode);
    return Call<DirectChallengeResponse>("CreateDirectChallenge", arguments);
}

Task<DirectChallengeResponse> ZentaraMatchResultBackend::GetIncomingDirectChallengeAsync() {
    return Call<DirectChallengeResponse>("GetIncomingDirectChallenge");
}

Task<DirectChallengeResponse> ZentaraMatchResultBackend::GetDirectChallengeAsync(const std::string& challengeId) {
    return Call<DirectChallengeResponse>("GetDirectChallenge", Arguments().With("challengeId", challengeId));
}

Task<DirectChallengeResponse> ZentaraMatchResultBackend::RespondToDirectChallengeAsync(const std::string& challengeId,
                                                                                       bool accepted) {
    return Call<DirectChallengeResponse>("RespondToDirectChallenge",
                                         Arguments().With("challengeId", challengeId).With("accepted", accepted));
}

} // namespace zentara::services
