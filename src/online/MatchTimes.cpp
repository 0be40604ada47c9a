/*
 * Sets a deadline 20 seconds ahead once per turn id, except during an agreed pause; after
 * StopTurnClock the same turn gets a new one.
 */
#include "online/MatchTimes.h"

namespace zentara::online {

void MatchTimes::EnsureTurnDeadline(int turnId, UtcTime now) {
    if (IsAgreedPauseActive(now) || (turnDeadline != 0 && timedTurn == turnId))
        return;
    timedTurn = turnId;
    turnClockRunning = true;
    turnDeadline = DeadlineIn(TurnSeconds, now);
}

void MatchTimes::StopTurnClock() {
    turnDeadline = 0;
    turnClockRunning = false;
}

} // namespace zentara::online
