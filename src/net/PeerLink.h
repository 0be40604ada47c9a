#pragma once

#include "protocol/Relay.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zentara::net {

class RelayConnection;

using protocol::ClientId;
using protocol::GuestClientId;
using protocol::HostClientId;

class SendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Named messages between the two players of a Session, whole and in order.
///
/// A lost connection is dialled again until the session is left. Messages can be lost only with the connection, and
/// then both players hear of a disconnect, whichever of them lost it, and of a connect once both are back.
/// Handlers and callbacks run in the scheduler's update and may do anything, such as leave or drop the session.
class PeerLink {
public:
    using Handler = std::function<void(ClientId sender, const std::string& text)>;

    /// Both are told the id of the other player.
    struct Callbacks {
        std::function<void(ClientId)> connected;
        std::function<void(ClientId)> disconnected;
    };

    explicit PeerLink(RelayConnection& connection) : connection_(connection) {}

    /// Until the session is left.
    bool IsListening() const { return listening_; }
    /// Whether both players are on the relay.
    bool IsPeerConnected() const { return peerConnected_; }

    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    /// Replaces the name's handler. A message without a handler is dropped, and so is a malformed one.
    void SetHandler(std::string name, Handler handler);

    /// To the other player; dropped while that one is not connected.
    /// Throws SendError if the text is too long or the session has been left.
    void Send(std::string_view name, std::string_view text);

private:
    friend class Session;

    void Deliver(std::string_view body);
    void SetPeerConnected(ClientId peer, bool connected);
    void Shutdown();

    RelayConnection& connection_;
    bool listening_ = true;
    bool peerConnected_ = false;
    Callbacks callbacks_;
    std::map<std::string, Handler> handlers_;
};

} // namespace zentara::net
