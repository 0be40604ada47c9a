#pragma once

#include "core/LocalizedFailure.h"
#include "core/Task.h"

#include <optional>
#include <string>

namespace zentara::core {
class Clock;
}

namespace zentara::online {

class MatchBridge;
class OnlineSession;
struct OnlineState;
class PeerChannel;
class RankedReports;
class StateSync;

/// A player stops: this one by leaving, the other by a forfeit, or either by losing the connection for good.
class Departure {
public:
    static constexpr int TechnicalDisconnectGracePeriodSeconds = 60;
    /// The relay may ask a shed seat to wait up to half a minute, and a wait may begin late in the grace. Whatever the
    /// wait, the seat is dialled again this long before the grace ends and then every second, so that a server that
    /// recovers before the grace ends has the player back in time, as dialling every second all along would.
    static constexpr double LastDialLeadSeconds = 5;

    Departure(OnlineState& state, OnlineSession& session, PeerChannel& channel, MatchBridge& game, StateSync& sync,
              RankedReports& reports, const core::Clock& clock)
        : state_(state), session_(session), channel_(channel), game_(game), sync_(sync), reports_(reports),
          clock_(clock) {}

    /// The player's way out of anything online. Leaving an unfinished match is a forfeit.
    void LeaveOnlineSession();

    void OnClientConnected();
    void OnClientDisconnected();
    void ReceiveForfeit();
    void UpdateGrace();

    /// 0 once the opponent can no longer come back.
    int ReconnectSecondsRemaining() const;
    /// Until that number goes down.
    double ReconnectSecondsUntilTick() const;
    /// This player's own connection to the relay is down, so the relay cannot tell which of the two is missing.
    bool IsAwayFromRelay() const;

    void Reset() { graceEndsAt_.reset(); }

private:
    /// What the player is told of a win without a fight.
    struct Verdicts {
        core::TextPair awarded;
        core::TextPair underReview;
        core::TextPair unranked;
    };

    void FreezeBoard(const core::TextPair& message);
    Task<> ForfeitAsync();
    Task<> ClaimWinAsync(Verdicts verdicts);

    OnlineState& state_;
    OnlineSession& session_;
    PeerChannel& channel_;
    MatchBridge& game_;
    StateSync& sync_;
    RankedReports& reports_;
    const core::Clock& clock_;

    std::optional<double> graceEndsAt_;
    core::TaskScope tasks_;
};

} // namespace zentara::online
