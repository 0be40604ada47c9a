#pragma once

#include <string>
#include <string_view>

namespace zentara::support {

/// A blocking TCP connection to a server on this machine, for what no well-behaved HTTP client would send.
class RawConnection {
public:
    /// The port is taken from the address. Throws if nobody listens.
    explicit RawConnection(const std::string& url);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    void Send(std::string_view bytes) const;

    /// One HTTP response, head and body; less if the server closes first.
    std::string ReceiveResponse();

private:
    bool ReceiveMore();

    int socket_;
    std::string received_;
};

/// The bytes of a call, such as of "ZentaraBackend/GetChat".
std::string RawCall(std::string_view function, std::string_view body, std::string_view token = "");

} // namespace zentara::support
