#pragma once

#include "core/Task.h"

namespace zentara::protocol {
struct ZentaraFallbackMatchResponse;
}

namespace zentara::services {
class IZentaraMatchResultBackend;
}

namespace zentara::online {

class HostSetup;
class MatchBridge;
struct OnlineState;

/// Seats a rated computer player in place of a guest. There is no session, and the match itself is played offline.
class FallbackSetup {
public:
    FallbackSetup(OnlineState& state, services::IZentaraMatchResultBackend& backend, MatchBridge& game,
                  HostSetup& setup)
        : state_(state), backend_(backend), game_(game), setup_(setup) {}

    /// After a search that found nobody. Unless the server registers the match, it is played unranked.
    Task<> PrepareQuickMatchBotFallbackAsync();

    /// For a match that the server has registered already.
    void PrepareDirectBotChallenge(const protocol::ZentaraFallbackMatchResponse& registered);

    static bool IsRegistered(const protocol::ZentaraFallbackMatchResponse& answer);

private:
    void SeatOpponent(const protocol::ZentaraFallbackMatchResponse& registered);

    OnlineState& state_;
    services::IZentaraMatchResultBackend& backend_;
    MatchBridge& game_;
    HostSetup& setup_;
};

} // namespace zentara::online
