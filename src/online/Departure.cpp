/*
 * Decides what happens to a running match when one side stops. A lost connection freezes the board
 * and starts a grace period; a return before its end clears it and synchronises the state again,
 * while UpdateGrace ends it by claiming the win or, if this device is the one cut off, by
 * interrupting the session. Leaving on purpose and receiving a forfeit skip the grace. The
 * submissions run as tasks that compare the operation generation after their wait, so a late
 * result cannot end a newer session.
 */
#include "online/Departure.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "net/PeerLink.h"
#include "online/Deadline.h"
#include "online/MatchBridge.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "online/PeerChannel.h"
#include "online/RankedReports.h"
#include "online/StateSync.h"

namespace zentara::online {
namespace {

core::TextPair ConnectionClosedMessage() {
    return core::TextPair{"Online-Verbindung beendet.", "Online connection closed."};
}

// Only the game that kept its connection may be told to stay for the win.
core::TextPair GraceMessage(const SessionState& session, bool awayFromRelay, int seconds) {
    // The order matters: a busy server explains the interruption whoever is missing, so it is
    // tested before the promise of a win, which needs a quick match and a seat still held at the
    // relay.
    if (session.serverBusy)
        return ServerBusyMessage();
    if (session.quickMatchSession && !awayFromRelay)
        return core::TextPair::Format(
            "Die Gegenseite hat das Spiel verlassen. Bleibe noch {0} Sekunden im Match, damit der Sieg und die "
            "Punkte gewertet werden.",
            "The opponent left the game. Stay in the match for {0} more seconds so the win and points can be "
            "awarded.",
            seconds);
    return core::TextPair::Format("Verbindung unterbrochen. Warte {0} Sekunden auf Wiederverbindung …",
                                  "Connection interrupted. Waiting {0} seconds for reconnection …", seconds);
}

// Names the side that went, which is the opposite of the own role: a host logs "Client" with the
// guest's id.
void LogDisconnect(bool isHost, bool completed) {
    const std::string_view peer = isHost ? "Client" : "Host";
    const net::ClientId clientId = isHost ? net::GuestClientId : net::HostClientId;
    if (completed)
        Log::Info("[ONLINE] {0} disconnected after completed match (clientId={1}).", peer, clientId);
    else
        Log::Warning("[ONLINE][DISCONNECT] {0} disconnected (clientId={1}).", peer, clientId);
}

} // namespace

void Departure::LeaveOnlineSession() {
    const SessionState& session = state_.session;
    // A forfeit needs a match that is running and not decided yet. Leaving again while the forfeit
    // is being submitted goes straight to the cleanup, so the player need not wait for the server
    // and no second forfeit is sent.
    if (session.matchStarted && !game_.IsMatchOver() && !session.forfeitSubmissionStarted)
        tasks_.Spawn(ForfeitAsync());
    else
        session_.Cleanup(ConnectionClosedMessage());
}

void Departure::OnClientConnected() {
    // A running grace means that the peer or the own connection has come back. Without one, this
    // is a guest arriving at a host whose match has not started. Once UpdateGrace has cleared the
    // deadline, a late return no longer lands here and cannot undo the claim.
    if (graceEndsAt_) {
        graceEndsAt_.reset();
        state_.session.opponentDeparturePending = false;
        // Only a ranked match warned the player to stay for the points.
        if (state_.session.quickMatchSession) {
            state_.status = core::TextPair{"Gegenseite wieder verbunden.", "Opponent reconnected."};
            game_.ShowNotice(state_.status);
        }
        // FreezeBoard has dropped the pending action and stopped the turn clock, so clearing the
        // flag alone would not bring the match back to where it was.
        sync_.Resynchronize();
    } else if (state_.session.isHost && !state_.session.matchStarted) {
        state_.status = OpponentConnectedMessage();
        Log::Info("[ONLINE] Client connected");
        Log::Info("[ONLINE] Player assigned: P2");
    }
}

void Departure::OnClientDisconnected() {
    const SessionState& session = state_.session;
    // FreezeBoard sets the pending flag, so a repeated disconnect does not start the 60 seconds
    // anew. After the own forfeit, the other side going away is expected.
    if (session.opponentDeparturePending || session.forfeitSubmissionStarted)
        return;
    LogDisconnect(session.isHost, game_.IsMatchOver());
    if (session_.IsConnecting()) {
        session_.Interrupt(MatchStartFailureMessage());
    } else if (!session.matchStarted || game_.IsMatchOver()) {
        session_.Interrupt(session.serverBusy ? ServerBusyEndMessage()
                           : session.isHost   ? HostDisconnectMessage()
                                              : ClientDisconnectMessage());
    } else {
        FreezeBoard(GraceMessage(session, IsAwayFromRelay(), TechnicalDisconnectGracePeriodSeconds));
        // With the clock at 100 s the grace ends at 160 s, and the session is told to return by
        // 155 s.
        graceEndsAt_ = clock_.UnscaledTime() + TechnicalDisconnectGracePeriodSeconds;
        session_.ReturnBy(*graceEndsAt_ - LastDialLeadSeconds);
    }
}

void Departure::ReceiveForfeit() {
    const core::TextPair message = core::TextPair{"Die Gegenseite hat das Match verlassen. Du gewinnst durch Aufgabe.",
                                                  "The opponent left the match. You win by forfeit."};
    FreezeBoard(message);
    tasks_.Spawn(ClaimWinAsync({
        .awarded = core::TextPair{"Die Gegenseite hat aufgegeben. Der Sieg und die Punkte wurden gewertet.",
                                  "The opponent forfeited. The win and points were awarded."},
        .underReview = core::TextPair{"Die Gegenseite hat aufgegeben. Der Sieg wird serverseitig geprüft.",
                                      "The opponent forfeited. The win is being verified by the server."},
        .unranked = message,
    }));
}

void Departure::UpdateGrace() {
    if (!graceEndsAt_ || clock_.UnscaledTime() < *graceEndsAt_)
        return;
    // Cleared before the claim is spawned, so that the next update does not find the same expired
    // deadline and claim a second time.
    graceEndsAt_.reset();
    if (IsAwayFromRelay()) {
        // Away from the relay, this device cannot tell which of the two left: the one that stayed claims the win.
        Log::Warning("[ONLINE][DISCONNECT] Grace period expired while this device was away from the relay; no win "
                     "is claimed.");
        session_.InterruptAndTell(OwnConnectionLostMessage());
        return;
    }
    // This branch only logs. ClaimWinAsync makes the same test itself, skips the submission and
    // shows the `unranked` text.
    if (!state_.session.quickMatchSession)
        Log::Warning("[ONLINE][DISCONNECT] Grace period expired; P2P disconnect is not submitted to ranking.");
    tasks_.Spawn(ClaimWinAsync({
        .awarded = core::TextPair{"Die Gegenseite ist nicht zurückgekehrt. Der Sieg und die Punkte wurden gewertet.",
                                  "The opponent did not return. The win and points were awarded."},
        .underReview =
            core::TextPair{"Die Gegenseite ist nicht zurückgekehrt. Das Quick Match wurde automatisch beendet; die "
                           "Wertung wird serverseitig geprüft.",
                           "The opponent did not return. Quick Match ended automatically; the result is being verified "
                           "by the server."},
        .unranked = core::TextPair{"Die Gegenseite ist nicht zurückgekehrt. Du gewinnst durch Verbindungsabbruch.",
                                   "The opponent did not return. You win by disconnect."},
    }));
}

int Departure::ReconnectSecondsRemaining() const {
    // Rounded up, so 12.3 s left shows as 13 and the count does not reach 0 while time remains.
    return graceEndsAt_ ? core::CeilToInt(*graceEndsAt_ - clock_.UnscaledTime()) : 0;
}

double Departure::ReconnectSecondsUntilTick() const {
    // With 12.3 s left the shown 13 becomes 12 after 0.3 s. Passing 0.0 gives infinity, meaning no
    // tick is due.
    return graceEndsAt_ ? SecondsUntilTick(*graceEndsAt_ - clock_.UnscaledTime()) : SecondsUntilTick(0.0);
}

bool Departure::IsAwayFromRelay() const {
    return !session_.HoldsSeat();
}

void Departure::FreezeBoard(const core::TextPair& message) {
    SessionState& session = state_.session;
    // This flag is also what ArenaRelay reports to the arena and what makes OnClientDisconnected
    // ignore further calls.
    session.opponentDeparturePending = true;
    session.pendingAction.reset();
    session.times.StopTurnClock();
    state_.status = message;
    game_.ShowNotice(message);
}

Task<> Departure::ForfeitAsync() {
    // Taken before the wait and compared after it: if the session was ended or replaced meanwhile,
    // the cleanup must not hit what came next.
    const int generation = state_.onlineOperationGeneration;
    state_.session.forfeitSubmissionStarted = true;
    graceEndsAt_.reset();
    // The peer is told before the server is asked, so it need not wait for the submission to learn
    // that it has won.
    channel_.Send(ForfeitSignal());
    co_await reports_.SubmitExplicitForfeitAsync();
    if (state_.onlineOperationGeneration == generation)
        session_.Cleanup(ConnectionClosedMessage());
}

Task<> Departure::ClaimWinAsync(Verdicts verdicts) {
    const int generation = state_.onlineOperationGeneration;
    core::TextPair message = verdicts.unranked;
    // Only quick matches are ranked. An answer of false still counts as a win for the player on
    // screen, but with the text that the server is checking it.
    if (state_.session.quickMatchSession) {
        const bool awarded = co_await reports_.SubmitDisconnectWinAsync(state_.session.isHost);
        message = awarded ? verdicts.awarded : verdicts.underReview;
    }
    if (state_.onlineOperationGeneration != generation)
        co_return;
    // The game gets the result before the session is taken down, and both get the same message.
    game_.HandleOnlineOpponentForfeit(message);
    session_.Cleanup(message);
}

} // namespace zentara::online
