#pragma once

#include "online/Deadline.h"

namespace zentara::online {

enum class PauseOffer : std::int32_t { None, Host, Guest };

/// The turn's deadline and the agreed pause. The host keeps them, and the guest copies them from every state.
struct MatchTimes {
    Deadline turnDeadline = 0;
    Deadline pauseEnds = 0;
    PauseOffer pauseOffer = PauseOffer::None;
    bool pauseUsed = false;

    // The host's own.
    int timedTurn = 0; ///< The id of the turn that the deadline was set for.
    bool turnClockRunning = false;

    static constexpr int TurnTimeLimitSeconds = 15;
    static constexpr int TurnCountdownDelaySeconds = 5;
    static constexpr int TurnSeconds = TurnTimeLimitSeconds + TurnCountdownDelaySeconds;
    static constexpr int AgreedPauseSeconds = 60;

    bool IsAgreedPauseActive(UtcTime now) const { return SecondsLeft(pauseEnds, now) > 0; }
    int TurnSecondsRemaining(UtcTime now) const {
        return turnDeadline == 0 ? TurnSeconds : SecondsLeft(turnDeadline, now);
    }

    /// Gives a turn that has no deadline yet its full time.
    void EnsureTurnDeadline(int turnId, UtcTime now);

    /// The side to move gets its full time again when play goes on.
    void StopTurnClock();
};

} // namespace zentara::online
