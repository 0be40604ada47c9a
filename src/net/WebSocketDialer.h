#pragma once

#include "core/LocalizedFailure.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zentara::net {

class WebSocket;

/// Why the server closed a connection, said in the game's words: the reason in its close frame is English, and goes
/// to the log.
core::TextPair ClosedByServerMessage(uint16_t closeCode);

/// Opens real WebSockets. They have no thread: they work while one of them is asked to send or receive.
class WebSocketDialer {
public:
    /// `authoritiesFile` holds the certificates to trust, if not the system's.
    explicit WebSocketDialer(std::string authoritiesFile);

    /// The address is https with a certificate that verifies, or on this machine; else the socket ends up closed.
    std::unique_ptr<WebSocket> Dial(const std::string& url, const std::string& bearerToken);

private:
    class Loop;
    class Socket;

    std::string authoritiesFile_;
    std::shared_ptr<Loop> loop_;
};

} // namespace zentara::net
