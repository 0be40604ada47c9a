#pragma once

#include "online/PeerMessages.h"

#include <functional>

namespace zentara::net {
class PeerLink;
}

namespace zentara::online {

/// Peer messages as records, over the link of the current session.
class PeerChannel {
public:
    using Receiver = std::function<void(const PeerMessage&)>;

    /// The receiver gets only sound messages that the other peer's role may send.
    void Attach(net::PeerLink& link, const Receiver& receiver);
    void Detach() { link_ = nullptr; }

    bool IsPeerConnected() const;

    /// False without a session, and after logging a failure. While the peer is away a message is lost silently.
    bool Send(const PeerMessage& message);

private:
    net::PeerLink* link_ = nullptr;
    std::string text_; ///< Of the latest message; the next is written into its memory.
};

} // namespace zentara::online
