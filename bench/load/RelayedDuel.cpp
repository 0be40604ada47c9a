#include "RelayedDuel.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "net/WebSocket.h"
#include "net/WebSocketDialer.h"
#include "protocol/Relay.h"

#include <unistd.h>

namespace zentara::load {
namespace {

using net::WebSocket;
using protocol::FrameKind;
using protocol::SessionRequestKind;

constexpr size_t InputCharacters = 90;
constexpr size_t StateCharacters = 1500;
constexpr int MessagesPerStep = 3;
constexpr int PauseMicroseconds = 20;

/// The bodies of the frames of this kind that have arrived.
std::vector<std::string> Receive(WebSocket& socket, FrameKind kind) {
    std::vector<std::string> bodies;
    for (const std::string& bytes : socket.Receive()) {
        const protocol::Frame frame = protocol::ReadFrame(bytes);
        if (frame.kind == kind)
            bodies.emplace_back(frame.body);
    }
    if (socket.GetState() == WebSocket::State::Closed)
        throw std::runtime_error("The relay closed a connection: " + socket.Failure().english);
    return bodies;
}

protocol::SessionData TakeSeat(WebSocket& socket, const protocol::SessionRequest& request) {
    for (; socket.GetState() != WebSocket::State::Open; ::usleep(PauseMicroseconds))
        Receive(socket, FrameKind::Session);
    socket.Send(protocol::WriteFrame(FrameKind::Request, core::ToJson(request)));

    std::vector<std::string> answers;
    for (; answers.empty(); ::usleep(PauseMicroseconds))
        answers = Receive(socket, FrameKind::Session);
    return core::FromJson<protocol::SessionData>(answers.front());
}

std::string MessageOf(size_t characters) {
    return protocol::WriteMessageFrame("Zentara.ArenaState.v1", std::string(characters, '0')).value();
}

} // namespace

RelayedDuel::RelayedDuel(net::WebSocketDialer& dialer, const std::string& serverUrl, const std::string& hostToken,
                         const std::string& guestToken)
    : host_(dialer.Dial(serverUrl + std::string(protocol::RelayPath), hostToken)),
      guest_(dialer.Dial(serverUrl + std::string(protocol::RelayPath), guestToken)) {
    const std::string code = TakeSeat(*host_, {SessionRequestKind::Create}).Code;
    TakeSeat(*guest_, {SessionRequestKind::Join, code});
}

RelayedDuel::RelayedDuel(RelayedDuel&&) noexcept = default;
RelayedDuel::~RelayedDuel() = default;

void RelayedDuel::Step(std::vector<double>& latencies) {
    static const std::string input = MessageOf(InputCharacters);
    static const std::string state = MessageOf(StateCharacters);

    const double sentAt = core::MonotonicSeconds();
    guest_->Send(input);
    host_->Send(input);
    host_->Send(state);
    const size_t complete = latencies.size() + MessagesPerStep;
    while (latencies.size() < complete) {
        ::usleep(PauseMicroseconds);
        const size_t arrived = Receive(*host_, FrameKind::Message).size() + Receive(*guest_, FrameKind::Message).size();
        latencies.insert(latencies.end(), arrived, core::MonotonicSeconds() - sentAt);
    }
}

} // namespace zentara::load
