#pragma once

#include "support/backend/RawConnection.h"

#include <memory>
#include <string>
#include <string_view>

namespace zentara::support {

/// The first bytes that a TLS client sends, made once by a real client: replayed, they cost the server a whole
/// handshake's work and their sender none.
const std::string& CannedClientHello();

/// A blocking TLS connection to a server on this machine that trusts whatever certificate it is shown, with the
/// handshake done in the constructor. `from` is the client's own loopback address. Throws if the handshake fails or
/// the server is silent for five seconds.
class RawTlsConnection {
public:
    explicit RawTlsConnection(const std::string& url, const std::string& from = "127.0.0.1");
    RawTlsConnection(const RawTlsConnection&) = delete;
    RawTlsConnection& operator=(const RawTlsConnection&) = delete;
    ~RawTlsConnection();

    /// Sends the call and waits for its response.
    RawReply Call(std::string_view function, std::string_view body = "{}", std::string_view token = "");

private:
    struct Session;
    int socket_ = -1;
    std::unique_ptr<Session> session_;
};

} // namespace zentara::support
