#pragma once

#include "core/Task.h"
#include "protocol/RankedPlay.h"

namespace zentara::services {

/// Tells the server how ranked matches begin and end. Each operation is one call; retries are the caller's.
/// Player 1 is the host. A null answer is a record without status.
class IZentaraMatchResultBackend {
public:
    virtual ~IZentaraMatchResultBackend() = default;

    virtual Task<protocol::ZentaraMatchStartedResponse> ConfirmMatchStartedAsync(const std::string& matchId,
                                                                                 const std::string& player1Id,
                                                                                 const std::string& player2Id) = 0;
    virtual Task<protocol::ZentaraMatchStartedResponse> ReportMatchPresenceAsync(const std::string& matchId,
                                                                                 const std::string& player1Id,
                                                                                 const std::string& player2Id) = 0;

    /// The signed-in player gives up.
    virtual Task<protocol::ZentaraMatchResultResponse>
    SubmitForfeitAsync(const std::string& matchId, const std::string& player1Id, const std::string& player2Id) = 0;
    /// Claim it before leaving the session: the server wants to see the caller on the relay.
    virtual Task<protocol::ZentaraMatchResultResponse>
    SubmitDisconnectWinAsync(const std::string& matchId, const std::string& player1Id, const std::string& player2Id,
                             const std::string& disconnectedPlayerId) = 0;
    virtual Task<protocol::ZentaraMatchResultResponse>
    SubmitForServerValidationAsync(const protocol::ZentaraMatchResult& result) = 0;

    virtual Task<protocol::ZentaraFallbackMatchResponse> CreateFallbackMatchAsync() = 0;
    virtual Task<protocol::ZentaraFallbackMatchResponse> SubmitFallbackResultAsync(const std::string& matchId,
                                                                                   bool playerWon) = 0;
};

} // namespace zentara::services
