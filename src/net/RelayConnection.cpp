/*
 * Runs the relay connection from repeated calls to Poll, without blocking. Each call dials if a
 * redial is due, collects frames, looks for a loss and, once the socket is open, sends the session
 * request. A loss drops the socket, and its kind decides how long the next dial has to wait. Only
 * after KeepSeatIn is a lost connection dialled again.
 */
#include "net/RelayConnection.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "net/HttpTransport.h"
#include "net/WebSocket.h"

#include <algorithm>

namespace zentara::net {

using protocol::FrameKind;
using protocol::KeepAlive;
using protocol::WriteFrame;

RelayConnection::RelayConnection(HttpTransport& transport, const core::Clock& clock, core::Random& random,
                                 Address address, protocol::SessionRequest request)
    : transport_(transport), clock_(clock), address_(std::move(address)), request_(std::move(request)),
      backoff_(random) {
    Dial();
}

RelayConnection::~RelayConnection() = default;

void RelayConnection::Send(std::string frame) {
    if (IsOpen())
        socket_->Send(std::move(frame));
}

RelayConnection::Arrivals RelayConnection::Poll() {
    const double now = clock_.UnscaledTime();
    // Ten seconds after its request went out, a connection counts as held, which ends both the
    // growing waits and the deadline set by DialBy.
    if (openedAt_ && now - *openedAt_ >= RedialBackoff::HeldSeconds) {
        backoff_.Reset();
        dialBy_.reset();
    }
    // Both times must have passed: the ordinary gap between dials and the wait after a shed.
    if (!socket_ && redials_ && now >= nextDialAt_ && now >= shedWaitEndsAt_)
        Dial();
    if (!socket_)
        return {};

    // Braces evaluate from left to right: frames are taken before the loss is looked for, so the
    // last ones before a close still arrive, and what was just heard counts for the keep-alive.
    Arrivals arrivals{ReceiveFrames(), FindLoss()};
    if (arrivals.loss) {
        // The socket must be asked before NoteLoss destroys it.
        arrivals.wasRefused = socket_->WasRefused();
        arrivals.wasShed = protocol::IsShedding(socket_->CloseCode());
        arrivals.wasClosedByServer = socket_->CloseCode() != 0;
        NoteLoss(arrivals.wasShed);
    } else if (!requestSent_ && socket_->GetState() == WebSocket::State::Open) {
        requestSent_ = true;
        openedAt_ = now;
        Send(WriteFrame(FrameKind::Request, core::ToJson(request_)));
    }
    return arrivals;
}

void RelayConnection::KeepSeatIn(const std::string& sessionId) {
    // Replaces the first request, so that every later dial resumes this seat instead of asking for
    // a new session.
    request_ = {protocol::SessionRequestKind::Resume, sessionId};
    redials_ = true;
    nextDialAt_ = clock_.UnscaledTime();
}

void RelayConnection::DialBy(double time) {
    dialBy_ = time;
    // Also cuts a wait that is already running: one that ends at 120 ends at 110 after
    // DialBy(110).
    shedWaitEndsAt_ = std::min(shedWaitEndsAt_, time);
}

void RelayConnection::HangUp() {
    redials_ = false;
    socket_.reset();
    openedAt_.reset();
}

void RelayConnection::Dial() {
    socket_ = transport_.OpenWebSocket(address_.url, address_.sessionToken);
    requestSent_ = false;
    keepAlive_ = KeepAlive(clock_.UnscaledTime());
    // Counted from the dial, not from the loss: a connection lost after 0.2 seconds waits 0.8
    // more, one lost after 5 is dialled at the next poll.
    nextDialAt_ = clock_.UnscaledTime() + RedialIntervalSeconds;
}

void RelayConnection::NoteLoss(bool wasShed) {
    socket_.reset();
    openedAt_.reset();
    const double now = clock_.UnscaledTime();
    // Past the time asked for, every dial counts: a shed waits no longer than an ordinary drop.
    if (!wasShed || (dialBy_ && now >= *dialBy_))
        return;
    shedWaitEndsAt_ = now + backoff_.NextWaitSeconds();
    // A shed at 100 with a wait of 16 would end at 116; a deadline of 108 brings it forward to
    // 108.
    if (dialBy_)
        shedWaitEndsAt_ = std::min(shedWaitEndsAt_, *dialBy_);
}

std::vector<std::string> RelayConnection::ReceiveFrames() {
    std::vector<std::string> frames;
    const double now = clock_.UnscaledTime();
    for (std::string& bytes : socket_->Receive()) {
        // Any frame shows that the relay is alive, not only a pong.
        keepAlive_.Heard(now);
        const protocol::Frame frame = protocol::ReadFrame(bytes);
        if (frame.kind == FrameKind::Ping)
            Send(WriteFrame(FrameKind::Pong, frame.body));
        else if (frame.kind != FrameKind::Pong)
            frames.push_back(std::move(bytes));
    }
    return frames;
}

std::optional<core::TextPair> RelayConnection::FindLoss() {
    if (socket_->GetState() == WebSocket::State::Closed)
        return socket_->Failure();

    const KeepAlive::Step step = keepAlive_.Next(clock_.UnscaledTime());
    if (step == KeepAlive::Step::GiveUp)
        return core::TextPair{"Er antwortet nicht.", "It does not answer."};
    if (step == KeepAlive::Step::Ping)
        Send(WriteFrame(FrameKind::Ping));
    return std::nullopt;
}

} // namespace zentara::net
