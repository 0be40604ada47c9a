/*
 * Runs the turn clock on the host and handles the agreed pause for both sides. UpdateTurnClock is
 * meant to be called again and again: it starts a fresh turn, ends one that is due, or stands
 * still. Pause requests of either player end in the host's ApplyPauseControl, which changes the
 * shared MatchTimes and has StateSync publish them, so the guest sees the outcome only in the next
 * state.
 */
#include "online/TurnClock.h"

#include "core/Clock.h"
#include "online/MatchBridge.h"
#include "online/OnlineState.h"
#include "online/PeerChannel.h"
#include "online/StateSync.h"

namespace zentara::online {
namespace {

PauseOffer OfferOf(bool host) {
    return host ? PauseOffer::Host : PauseOffer::Guest;
}

} // namespace

void TurnClock::UpdateTurnClock() {
    SessionState& session = state_.session;
    MatchTimes& times = session.times;
    if (!session.isHost || !session.matchStarted || session.opponentDeparturePending ||
        times.IsAgreedPauseActive(clock_.UtcNow()))
        return;

    // Reached only when no pause is active, so a pause that has run out is cleared here.
    times.pauseEnds = 0;
    if (!game_.IsOnlineTurnClockActive())
        times.turnClockRunning = false;
    else if (times.turnClockRunning)
        EndTurnIfDue();
    else
        StartFreshTurn();
}

bool TurnClock::CanRequestPause() const {
    const MatchTimes& times = state_.session.times;
    return state_.session.matchStarted && !times.pauseUsed && times.pauseOffer == PauseOffer::None;
}

bool TurnClock::LocalPlayerOfferedPause() const {
    return state_.session.times.pauseOffer == OfferOf(state_.session.isHost);
}

bool TurnClock::OpponentOfferedPause() const {
    return state_.session.times.pauseOffer == OfferOf(!state_.session.isHost);
}

void TurnClock::RequestPause() {
    if (CanRequestPause())
        ControlPause({.Offer = true});
}

void TurnClock::AcceptPause() {
    if (OpponentOfferedPause())
        ControlPause({.Accept = true});
}

void TurnClock::DeclinePause() {
    if (OpponentOfferedPause())
        ControlPause({.Decline = true});
}

void TurnClock::ReceivePauseControl(const PauseControlMessage& message) {
    ApplyPauseControl(message, false);
}

void TurnClock::StartFreshTurn() {
    state_.session.times.StopTurnClock();
    sync_.PublishState();
}

void TurnClock::EndTurnIfDue() {
    MatchTimes& times = state_.session.times;
    if (times.TurnSecondsRemaining(clock_.UtcNow()) > 0)
        return;
    // Stopped before the timeout is handled, so the result is captured without the expired turn's
    // clock still running.
    times.StopTurnClock();
    if (rules::MatchActionResult result = game_.HandleOnlineTurnTimeout(); result.Success)
        sync_.PublishAuthoritativeResult(result);
}

void TurnClock::ControlPause(const PauseControlMessage& message) {
    if (state_.session.isHost)
        ApplyPauseControl(message, true);
    else
        channel_.Send(message);
}

// Only the other side can answer an offer: if the guest offered, an Accept from the guest finds
// OfferOf(true), which is Host, and changes nothing. Accepting uses up the pause, while declining
// leaves room for a new offer.
void TurnClock::ApplyPauseControl(const PauseControlMessage& message, bool fromHost) {
    MatchTimes& times = state_.session.times;
    const bool answersAnOffer = times.pauseOffer == OfferOf(!fromHost);
    if (message.Offer && CanRequestPause()) {
        times.pauseOffer = OfferOf(fromHost);
    } else if (message.Accept && answersAnOffer) {
        times.pauseOffer = PauseOffer::None;
        times.pauseUsed = true;
        times.pauseEnds = DeadlineIn(MatchTimes::AgreedPauseSeconds, clock_.UtcNow());
        times.StopTurnClock();
    } else if (message.Decline && answersAnOffer) {
        times.pauseOffer = PauseOffer::None;
    }
    // Published even if the message changed nothing, so that the guest gets the times that really
    // hold.
    sync_.PublishState();
}

} // namespace zentara::online
