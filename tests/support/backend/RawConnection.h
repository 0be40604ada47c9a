#pragma once

#include "protocol/SignIn.h"

#include <string>
#include <string_view>

namespace zentara::support {

/// A blocking TCP connection to a server on this machine, for what no well-behaved HTTP client would send.
class RawConnection {
public:
    /// The port is taken from the address. Throws if nobody listens. `from` is the client's own loopback address:
    /// 127.0.0.2 stands for a second machine. Waiting for the server gives up after five seconds. A small
    /// `receiveBufferBytes` keeps what the server sends with the server, as over a slow line, when it is not read.
    explicit RawConnection(const std::string& url, const std::string& from = "127.0.0.1", int receiveBufferBytes = 0);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    void Send(std::string_view bytes) const;
    /// Ends the connection both ways, also for a send that waits on another thread.
    void Shutdown() const;

    /// One HTTP response, head and body; less if the server closes first.
    std::string ReceiveResponse();
    /// Up to the empty line, for a response without a body such as an upgrade.
    std::string ReceiveHead();
    /// So many bytes; less if the server closes first or is silent.
    std::string Receive(size_t count);
    /// True once the server has closed the connection, false if it is still open after a while.
    bool IsClosed();
    /// Whether the server has sent anything, or closed, that has not been received yet; at once, without waiting.
    bool HasSentSomething() const;

private:
    bool ReceiveMore();

    int socket_;
    std::string received_;
};

/// The bytes of a call, such as of "ZentaraBackend/GetChat".
std::string RawCall(std::string_view function, std::string_view body, std::string_view token = "");

/// A response taken apart; all empty when none came whole.
struct RawReply {
    int status = 0;
    std::string head;
    std::string body;

    /// The session token of a sign-in's answer; empty for any other.
    std::string Token() const;
};
RawReply ReadReply(const std::string& response);

/// Sends the call and waits for its response.
RawReply CallOn(RawConnection& connection, std::string_view function, std::string_view body = "{}",
                std::string_view token = "");

/// Makes a new player from the address `from`; throws when no session comes back.
protocol::SignInResponse SignInAnonymouslyFrom(const std::string& url, const std::string& from);

} // namespace zentara::support
