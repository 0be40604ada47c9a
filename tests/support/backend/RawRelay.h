#pragma once

#include "protocol/Relay.h"
#include "support/backend/RawConnection.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zentara::support {

/// A session request as the game sends it first.
std::string SessionRequestFrame(protocol::SessionRequestKind kind, const std::string& target = "");

/// Asks for a WebSocket to the relay. `fields` are more lines of the head, each ending in CRLF.
std::string RelayUpgradeRequest(std::string_view token, std::string_view fields = {});

/// A WebSocket to the relay, written by hand so that the bytes on the wire are the test's.
class RawRelay {
public:
    /// `early` goes out in the same packet as the upgrade, whose head has the lines of `fields` besides its own.
    RawRelay(const std::string& url, const std::string& from, const std::string& token, std::string_view early = {},
             int receiveBufferBytes = 0, std::string_view fields = {});

    void Send(std::string_view frame) { connection.Send(Masked(frame)); }

    /// A frame with this first byte (the final bit, the reserved bits and the opcode) and this payload.
    static std::string FrameOf(char first, std::string_view payload, bool masked = true);
    /// A binary message as a client sends it.
    static std::string Masked(std::string_view payload) { return FrameOf('\x82', payload); }

    /// The next binary message, or "" when the relay closes or stays silent.
    std::string Next();
    /// The kind of the next message, and its body.
    std::pair<protocol::FrameKind, std::string> NextFrame();

    RawConnection connection;
    std::string head;
    bool upgraded = false;
    /// Of the close frame that the relay sent, once it has; 0 for one without a code.
    std::optional<int> closeCode;
};

} // namespace zentara::support
