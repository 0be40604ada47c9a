/*
 * Passes named messages between the session and the handlers registered by name. Send frames a
 * text for the connection; Deliver parses what came in and picks the handler by its name. Shutdown
 * makes both fall silent.
 */
#include "net/PeerLink.h"

#include "net/RelayConnection.h"

#include <utility>

namespace zentara::net {

void PeerLink::SetHandler(std::string name, Handler handler) {
    handlers_[std::move(name)] = std::move(handler);
}

void PeerLink::Send(std::string_view name, std::string_view text) {
    if (!listening_)
        throw SendError("The online connection is closed.");
    std::optional<std::string> frame = protocol::WriteMessageFrame(name, text);
    if (!frame)
        throw SendError("Online snapshot exceeds the message size limit.");
    connection_.Send(std::move(*frame));
}

void PeerLink::Deliver(std::string_view body) {
    const std::optional<protocol::PeerMessage> message = protocol::ReadPeerMessage(body);
    if (!message || !listening_)
        return;
    if (const auto found = handlers_.find(message->name); found != handlers_.end()) {
        // Nothing here touches a member after the call, so the handler may even destroy this link.
        const Handler handler = found->second; // it may remove itself
        handler(message->sender, message->text);
    }
}

void PeerLink::SetPeerConnected(ClientId peer, bool connected) {
    // The new state is stored before the callback runs, and hearing the same state twice calls
    // nothing.
    if (!listening_ || std::exchange(peerConnected_, connected) == connected)
        return;
    // A copy, so the callback may replace the callbacks while it runs.
    if (const auto callback = connected ? callbacks_.connected : callbacks_.disconnected)
        callback(peer);
}

void PeerLink::Shutdown() {
    listening_ = false;
    peerConnected_ = false;
}

} // namespace zentara::net
