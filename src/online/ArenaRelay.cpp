/*
 * Throttles the two duel messages separately: a send moves that message's next allowed time on by
 * 0.05 s, and offers before then are dropped, not queued.
 */
#include "online/ArenaRelay.h"

#include "core/Clock.h"
#include "online/OnlineState.h"
#include "online/PeerChannel.h"

namespace zentara::online {

bool ArenaRelay::IsOpponentDeparturePending() const {
    return state_.session.opponentDeparturePending;
}

void ArenaRelay::SendArenaInput(const arena::ArenaInputMessage& input) {
    // Once the match has started, a retreat goes out even inside the interval, because a dropped
    // offer is not repeated here.
    if (!state_.session.matchStarted || (!input.Retreat && clock_.UnscaledTime() < nextArenaInputSendAt_))
        return;
    nextArenaInputSendAt_ = clock_.UnscaledTime() + SendIntervalSeconds;
    channel_.Send(input);
}

void ArenaRelay::PublishArenaState(const arena::ArenaStateMessage& state) {
    const SessionState& session = state_.session;
    if (!session.isHost || !session.matchStarted || clock_.UnscaledTime() < nextArenaStateSendAt_)
        return;
    nextArenaStateSendAt_ = clock_.UnscaledTime() + SendIntervalSeconds;
    channel_.Send(state);
}

} // namespace zentara::online
