#pragma once

#include "protocol/RemoteCall.h"
#include "services/BackendClient.h"
#include "services/IZentaraMatchResultBackend.h"

namespace zentara::services {

struct PlayerRankingEntry;

/// Ranked play and direct challenges.
class ZentaraMatchResultBackend final : public IZentaraMatchResultBackend, private BackendClient {
public:
    static constexpr std::string_view ModuleName = protocol::Modules::Backend;
    static constexpr const char* EndpointName = "SubmitMatchResult";
    static constexpr const char* MatchStartedEndpointName = "ConfirmMatchStarted";
    static constexpr const char* MatchPresenceEndpointName = "ReportMatchPresence";
    static constexpr const char* ForfeitEndpointName = "SubmitForfeit";
    static constexpr const char* DisconnectWinEndpointName = "SubmitDisconnectWin";
    static constexpr const char* CreateFallbackEndpointName = "CreateFallbackMatch";
    static constexpr const char* SubmitFallbackEndpointName = "SubmitFallbackResult";
    static constexpr const char* DirectChallengePresenceEndpointName = "ReportDirectChallengePresence";
    static constexpr const char* CreateDirectChallengeEndpointName = "CreateDirectChallenge";
    static constexpr const char* IncomingDirectChallengeEndpointName = "GetIncomingDirectChallenge";
    static constexpr const char* GetDirectChallengeEndpointName = "GetDirectChallenge";
    static constexpr const char* RespondDirectChallengeEndpointName = "RespondToDirectChallenge";
    static constexpr const char* CreateBotChallengeEndpointName = "CreateSimulatedChallenge";

    using BackendClient::BackendClient;

    Task<protocol::ZentaraMatchStartedResponse> ConfirmMatchStartedAsync(const std::string& matchId,
                                                                         const std::string& player1Id,
                                                                         const std::string& player2Id) override;
    Task<protocol::ZentaraMatchStartedResponse> ReportMatchPresenceAsync(const std::string& matchId,
                                                                         const std::string& player1Id,
                                                                         const std::string& player2Id) override;
    Task<protocol::ZentaraMatchResultResponse>
    SubmitForfeitAsync(const std::string& matchId, const std::string& player1Id, const std::string& player2Id) override;
    Task<protocol::ZentaraMatchResultResponse>
    SubmitDisconnectWinAsync(const std::string& matchId, const std::string& player1Id, const std::string& player2Id,
                             const std::string& disconnectedPlayerId) override;
    Task<protocol::ZentaraMatchResultResponse>
    SubmitForServerValidationAsync(const protocol::ZentaraMatchResult& result) override;
    Task<protocol::ZentaraFallbackMatchResponse> CreateFallbackMatchAsync() override;
    Task<protocol::ZentaraFallbackMatchResponse> SubmitFallbackResultAsync(const std::string& matchId,
                                                                           bool playerWon) override;

    Task<protocol::ZentaraFallbackMatchResponse> CreateBotChallengeAsync(const std::string& targetPlayerId);
    /// Says that the player can be challenged for the next few seconds.
    Task<> ReportDirectChallengePresenceAsync();
    /// `joinCode` is that of the private session in which the caller waits.
    Task<protocol::DirectChallengeResponse> CreateDirectChallengeAsync(const PlayerRankingEntry& target,
                                                                       const std::string& joinCode,
                                                                       const std::string& challengerName);
    Task<protocol::DirectChallengeResponse> GetIncomingDirectChallengeAsync();
    Task<protocol::DirectChallengeResponse> GetDirectChallengeAsync(const std::string& challengeId);
    Task<protocol::DirectChallengeResponse> RespondToDirectChallengeAsync(const std::string& challengeId,
                                                                          bool accepted);
};

} // namespace zentara::services
