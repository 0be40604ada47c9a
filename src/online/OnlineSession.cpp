/*
 * Owns the current online session and turns its events into changes of the shared state, calls to
 * the listener and, when the start fails or the seat is lost, its end. Adopt fills the state and
 * subscribes; once two players are present a deadline runs until CompleteMatchStartConnection
 * clears it or the watchdog fails the start. Ending goes through Cleanup, which detaches
 * everything at once and leaves the session in a background task. Until that task is done, a
 * further Cleanup is refused.
 */
#include "online/OnlineSession.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "match/MatchState.h"
#include "net/SessionService.h"
#include "online/MatchBridge.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "online/PeerChannel.h"

namespace zentara::online {

void OnlineSession::Adopt(std::shared_ptr<net::Session> session) {
    session_ = std::move(session);
    // The whole session state is replaced before Subscribe, so a callback finds the right role and
    // nothing left from an earlier session.
    state_.session = {.isHost = session_->IsHost(), .isClientOnly = !session_->IsHost()};
    Subscribe();
    // A guest enters a session that already counts two players, so its deadline starts here. A
    // host that is still alone gets its deadline from the playerJoined event.
    if (session_->PlayerCount() > 1)
        BeginMatchStartConnection();
}

void OnlineSession::LeaveSupersededSession(const std::shared_ptr<net::Session>& session) {
    if (session)
        tasks_.Spawn(session->LeaveAsync());
}

std::string OnlineSession::JoinCode() const {
    return session_ ? session_->Code() : "";
}

MatchIdentity OnlineSession::Identity() const {
    // The guest's entry exists only with a second player, so this check has to come before the
    // list is indexed.
    if (!session_ || session_->PlayerCount() < 2)
        return {};
    return {session_->Id(), session_->HostId(), session_->Players()[net::GuestClientId].Id};
}

bool OnlineSession::IsGuestAdministrator() const {
    return session_ && session_->PlayerCount() > 1 && session_->Players()[net::GuestClientId].IsAdministrator;
}

bool OnlineSession::HoldsSeat() const {
    return session_ && session_->State() != net::SessionState::Disconnected;
}

void OnlineSession::CompleteMatchStartConnection() {
    // The exchange clears the deadline and tells whether one was set, so a repeated call changes
    // nothing and logs nothing.
    if (std::exchange(matchStartDeadline_, {}))
        Log::Info("[ONLINE] Both players confirmed over Lattix; match start timeout cleared.");
}

// Works only while the deadline runs. Events such as a leaving player can therefore report here at
// any time, and have no effect once the match start is confirmed.
void OnlineSession::FailMatchStart(std::string_view reason) {
    if (!IsConnecting())
        return;
    Log::Warning("[ONLINE] {}", reason);
    Interrupt(MatchStartFailureMessage());
}

void OnlineSession::UpdateWatchdog() {
    // A deadline set at time 100 fails the start at the first update from 115 on. IsConnecting
    // comes first because an empty deadline must not be read.
    if (IsConnecting() && clock_.UnscaledTime() >= *matchStartDeadline_)
        FailMatchStart("Match start connection timed out.");
}

bool OnlineSession::Cleanup(const core::TextPair& message) {
    if (state_.cleanupInProgress || (!state_.busy && !state_.HasRole()))
        return false;
    state_.cleanupInProgress = true;
    Log::Info("[ONLINE][CLEANUP] Online cleanup started.");
    // The new number sets operations begun before this cleanup apart from later ones.
    ++state_.onlineOperationGeneration;
    state_.busy = false;
    sessions_.CancelMatchmaking();
    // Has to be read before ResetSessionState, which clears this flag with the rest of the session
    // state.
    if (state_.session.botFallbackSetup)
        game_.Fallback() = {};

    // Ownership moves out first, so the listener's reset already finds no current session, while
    // the old one lives on for the leaving task.
    std::shared_ptr<net::Session> ended = std::move(session_);
    ResetSessionState();
    state_.status = message;
    // Comes last because the task clears cleanupInProgress, and without a session it has nothing
    // to wait for before doing so.
    tasks_.Spawn(LeaveAsync(std::move(ended)));
    return true;
}

void OnlineSession::Interrupt(const core::TextPair& message) {
    // A match that is already over keeps its screen. If Cleanup refuses, the game is not told
    // either, so one end is not reported twice.
    if (Cleanup(message) && !game_.IsMatchOver())
        game_.HandleOnlineDisconnect(message);
}

void OnlineSession::InterruptAndTell(const core::TextPair& message) {
    if (Cleanup(message) && !game_.IsMatchOver()) {
        game_.HandleOnlineDisconnect(message);
        state_.ShowOnlinePopup(true);
    }
}

void OnlineSession::ResetSessionState() {
    channel_.Detach();
    matchStartDeadline_.reset();
    state_.session = {};
    listener_.OnSessionReset();
}

void OnlineSession::ReturnBy(double time) {
    if (session_)
        session_->ReturnBy(time);
}

// A session that has been left calls nothing back, so none of these can reach a later one.
void OnlineSession::Subscribe() {
    // Any state but Connected counts as a failed start, which FailMatchStart ignores outside the
    // connecting phase.
    const auto onStateChanged = [this](net::SessionState state) {
        if (state == net::SessionState::Connected)
            OnReconnected();
        else
            FailMatchStart(fmt::format("Session became {0} during match start.", net::NameOf(state)));
    };
    session_->SetEvents({
        .playerJoined = [this](const std::string&) { BeginMatchStartConnection(); },
        .playerLeaving = [this](const std::string&) { FailMatchStart("Player left session during match start."); },
        .removedFromSession = [this] { OnSeatLost(); },
        .deleted = [this] { FailMatchStart("Session was deleted during match start."); },
        .stateChanged = onStateChanged,
        .networkStartFailed = [this] { FailMatchStart("Relay/Lattix start failed."); },
        .serverBusy = [this] { OnServerBusy(); },
    });
    session_->Link().SetCallbacks({
        .connected = [this](net::ClientId) { listener_.OnClientConnected(); },
        .disconnected = [this](net::ClientId) { listener_.OnClientDisconnected(); },
    });
    channel_.Attach(session_->Link(), [this](const PeerMessage& message) { listener_.OnPeerMessage(message); });
}

// In a match the departure tells it, on the board and in its overlay.
void OnlineSession::OnServerBusy() {
    // Only the first busy report saves the status. A second one would save the busy line itself,
    // and OnReconnected would then bring that back instead of the earlier text.
    if (!std::exchange(state_.session.serverBusy, true))
        statusBeforeBusy_ = state_.status;
    if (!state_.session.matchStarted)
        state_.status = ServerBusyMessage();
}

// Whoever wrote the busy line, in the setup or on the board, it goes with the return.
void OnlineSession::OnReconnected() {
    if (!std::exchange(state_.session.serverBusy, false))
        return;
    // A status that was replaced in the meantime is newer than the saved one and stays.
    if (state_.status == ServerBusyMessage())
        state_.status = std::move(statusBeforeBusy_);
    if (state_.session.matchStarted)
        game_.ClearNotice(ServerBusyMessage());
}

// Nothing dials a lost seat again, so whatever said that it would must give way, in the setup and in a match alike.
void OnlineSession::OnSeatLost() {
    // Asked before InterruptAndTell, whose cleanup clears the deadline.
    if (IsConnecting())
        Log::Warning("[ONLINE] Local player was removed during match start.");
    Log::Warning("[ONLINE] The local player's seat is lost; the session ends.");
    InterruptAndTell(SeatLostMessage());
}

// A further call while a deadline runs replaces it, so the full time starts again.
void OnlineSession::BeginMatchStartConnection() {
    matchStartDeadline_ = clock_.UnscaledTime() + MatchStartTimeoutSeconds;
    Log::Info("[ONLINE] Match start connection timeout armed ({:.0f}s).", MatchStartTimeoutSeconds);
}

// Takes the pointer by value, so the coroutine itself keeps the session alive until the leaving is
// done.
Task<> OnlineSession::LeaveAsync(std::shared_ptr<net::Session> session) {
    if (session)
        co_await session->LeaveAsync();
    state_.cleanupInProgress = false;
    Log::Info("[ONLINE][CLEANUP] Online state reset.");
}

} // namespace zentara::online
