/*
 * Keeps one seat in a relayed two-player session going, from the wait for admission to the final
 * hang-up. A coroutine polls the connection once a frame: message frames go to the peer link,
 * while session frames replace the stored data and raise events for what changed. One promise
 * resolves with the first sound session data, the other when the connection is given up after a
 * leave or a failed admission, which also ends the polling. A connection lost after admission just
 * changes the state, and later session data can bring it back.
 */
#include "net/Session.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/RelayConnection.h"
#include "net/RelayRefusals.h"
#include "net/RemoteFunctions.h"

namespace zentara::net {
namespace {

using protocol::FrameKind;

/// Takes a copy, since a listener may replace the events.
template <class... Parameters, class... Values>
void Raise(std::function<void(Parameters...)> event, const Values&... values) {
    if (event)
        event(values...);
}

bool IsSound(const protocol::SessionData& data) {
    // AnnouncePeer indexes the player list by client id, so the local id must lie inside the list,
    // and the list may not run past the guest's seat.
    const auto count = static_cast<ClientId>(data.Players.size());
    return data.LocalClientId >= HostClientId && data.LocalClientId < count && count <= GuestClientId + 1;
}

/// A listener that throws must not stop the session from being served.
template <class Work>
void Guarded(const Work& work) {
    try {
        work();
    } catch (...) {
        Log::Unhandled("session", std::current_exception());
    }
}

} // namespace

std::string_view NameOf(SessionState state) {
    switch (state) {
    case SessionState::Connected: return "Connected";
    case SessionState::Disconnected: return "Disconnected";
    default: return "Deleted";
    }
}

// The link refers to the connection that connection_ owns, so connection_ must stay declared
// first: built before the link, destroyed after it.
Session::Session(std::unique_ptr<RelayConnection> connection)
    : connection_(std::move(connection)), link_(*connection_) {}

Session::~Session() = default;

Task<> Session::LeaveAsync() {
    const std::shared_ptr<Session> self = shared_from_this();
    if (link_.IsListening()) {
        link_.Shutdown();
        events_ = {};
        // The relay answers by closing the connection, which shows that it has read everything before.
        connection_->Send(protocol::WriteFrame(FrameKind::Leave));
        // On a closed connection no answer can come, so the end is declared here; otherwise a
        // later Poll sees the loss and OnConnectionLost finishes.
        if (!connection_->IsOpen())
            Finish();
    }
    co_await finished_.GetTask();
}

Task<> Session::Start(core::Scheduler& scheduler) {
    polling_ = PollEveryFrame(weak_from_this(), scheduler);
    return admitted_.GetTask();
}

Task<> Session::PollEveryFrame(std::weak_ptr<Session> session, core::Scheduler& scheduler) {
    while (true) {
        co_await scheduler.NextFrame();
        // Held for one poll, not across the wait: a listener may drop the session while Poll runs,
        // yet the polling does not keep it alive between frames.
        const std::shared_ptr<Session> self = session.lock();
        if (!self || self->finished_.IsDone())
            co_return;
        self->Poll();
    }
}

void Session::Poll() {
    const RelayConnection::Arrivals arrivals = connection_->Poll();
    for (const std::string& frame : arrivals.frames) {
        if (link_.IsListening())
            Guarded([&] { Receive(protocol::ReadFrame(frame)); });
    }
    if (arrivals.loss && arrivals.wasRefused && link_.IsListening())
        Guarded([&] { OnRefused(*arrivals.loss); });
    else if (arrivals.loss)
        Guarded([&] { OnConnectionLost(arrivals); });
}

void Session::Receive(protocol::Frame frame) {
    if (frame.kind == FrameKind::Message) {
        link_.Deliver(frame.body);
    } else if (frame.kind == FrameKind::Refusal) {
        OnRefused(RelayRefusalText(frame.body));
    } else if (frame.kind == FrameKind::Session) {
        std::optional<protocol::SessionData> data = core::TryFromJson<protocol::SessionData>(frame.body);
        // With two players known, data listing one is ignored, so the list never shrinks.
        if (data && IsSound(*data) && data->Players.size() >= data_.Players.size())
            Apply(std::move(*data));
    }
}

void Session::Apply(protocol::SessionData data) {
    // On admission the new list serves as its own past, so a guest is not told that the waiting
    // host has joined. Later the old list of one shows the second seat as new.
    const std::vector<protocol::SessionPlayer> before = IsAdmitted() ? data_.Players : data.Players;
    data_ = std::move(data);
    connection_->KeepSeatIn(data_.Id);
    admitted_.Resolve();
    // The state starts as Connected, so admission raises no stateChanged; data after a loss does.
    SetState(SessionState::Connected);
    if (Peer() < PlayerCount())
        AnnouncePeer(before);
}

void Session::AnnouncePeer(const std::vector<protocol::SessionPlayer>& before) {
    const auto seat = static_cast<size_t>(Peer());
    const protocol::SessionPlayer peer = data_.Players[seat];
    const bool isNew = seat >= before.size();
    if (isNew)
        Raise(events_.playerJoined, peer.Id);
    // A peer first seen as already gone is announced as joined, then as leaving; one known to have
    // left is not announced again.
    if (peer.HasLeft && (isNew || !before[seat].HasLeft)) {
        Raise(events_.playerLeaving, peer.Id);
        if (!IsHost()) {
            Raise(events_.deleted);
            SetState(SessionState::Deleted);
        }
    }
    peerWasReached_ = peerWasReached_ || peer.IsConnected;
    link_.SetPeerConnected(Peer(), peer.IsConnected);
}

void Session::OnRefused(const core::TextPair& reason) {
    connection_->HangUp();
    if (!IsAdmitted()) {
        FailAdmission(reason);
        return;
    }
    Log::Warning("[ONLINE] The session's seat is lost: {}", reason.english);
    Raise(events_.removedFromSession);
    SetState(SessionState::Disconnected);
    link_.SetPeerConnected(Peer(), false);
}

void Session::ReturnBy(double time) {
    connection_->DialBy(time);
}

void Session::OnConnectionLost(const RelayConnection::Arrivals& loss) {
    const std::string& cause = loss.loss->english;
    const bool wasShed = loss.wasShed;
    if (!link_.IsListening()) {
        Finish();
        return;
    }
    if (!IsAdmitted()) {
        // A server that closed the connection itself was reached, and its close says why.
        FailAdmission(loss.wasClosedByServer ? *loss.loss : core::Prefixed(UnreachablePrefix, *loss.loss));
        return;
    }
    // Stands outside the check for Connected: each redial that is shed raises serverBusy again,
    // while the state changes once.
    if (wasShed) {
        Log::Warning("[ONLINE] The relay is busy and closed the connection: {}", cause);
        Raise(events_.serverBusy);
    }
    if (state_ == SessionState::Connected) {
        if (!wasShed)
            Log::Warning("[ONLINE] The connection to the relay is lost: {}", cause);
        if (!peerWasReached_)
            Raise(events_.networkStartFailed);
        SetState(SessionState::Disconnected);
        link_.SetPeerConnected(Peer(), false);
    }
}

void Session::FailAdmission(core::TextPair message) {
    link_.Shutdown();
    Finish();
    admitted_.Reject(std::make_exception_ptr(SessionError(std::move(message))));
}

void Session::Finish() {
    connection_->HangUp();
    finished_.Resolve();
}

void Session::SetState(SessionState state) {
    // Deleted is final: neither a lost connection nor fresh session data replaces it.
    if (state_ == state || state_ == SessionState::Deleted)
        return;
    state_ = state;
    Raise(events_.stateChanged, state);
}

} // namespace zentara::net
