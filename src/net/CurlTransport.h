#pragma once

#include "net/HttpTransport.h"
#include "net/WebSocketDialer.h"

#include <memory>

namespace zentara::core {
class Scheduler;
}

namespace zentara::net {

/// The real network. It talks only HTTPS with a verified certificate, or to this machine, and looks after its
/// transfers once a frame, from the scheduler's update.
class CurlTransport final : public HttpTransport {
public:
    /// `authoritiesFile` holds the certificates to trust, if not the system's.
    explicit CurlTransport(core::Scheduler& scheduler, std::string authoritiesFile = {});
    ~CurlTransport() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url, const std::string& bearerToken) override;

    /// Whether no request is under way.
    bool IsIdle() const;

private:
    class Transfers;

    Task<> PollUntilIdle();

    core::Scheduler& scheduler_;
    WebSocketDialer dialer_;
    std::unique_ptr<Transfers> transfers_;
    Task<> polling_;
};

} // namespace zentara::net
