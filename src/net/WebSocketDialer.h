#pragma once

#include <memory>
#include <string>

namespace zentara::net {

class WebSocket;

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
