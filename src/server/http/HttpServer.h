#pragma once

#include "server/http/Http.h"
#include "server/http/RequestHead.h"
#include "server/limits/ServerLimits.h"
#include "server/limits/TrustedProxies.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentara::server {

class MemoryBudget;
class WebSocketHandler;

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 lets the system pick a free port.
    uint16_t port = 0;
    /// PEM files. With them the port speaks HTTPS only.
    std::string tlsCertificateFile;
    std::string tlsKeyFile;
    /// How long a connection may take to deliver its next request, or to accept a response.
    int patienceMilliseconds = 30'000;
    /// Open connections of one client address, and in all; the total is kept below the limit on open files.
    int connectionsPerAddress = 256;
    int connections = 20'000;
    /// New connections of one client address; one past the rate is closed before anything of it is read.
    Rate connectionsOpenedPerAddress{256, 0.05};
    /// TLS handshakes under way of one client address, and in all; the others wait for their turn.
    int handshakesPerAddress = 4;
    int handshakes = 64;
    /// How long a handshake keeps its place; one whose client is slower goes on without it.
    int handshakeTurnMilliseconds = 1'000;
    /// A larger head or target is refused, and the connection closed.
    HeadLimits head;
    /// What all connections together may hold for their clients; past it, those that hold the most are closed.
    size_t clientMemoryBytes = size_t{256} << 20;
    /// A WebSocket whose client takes nothing of its output for so long is closed.
    int unreadOutputMilliseconds = 10'000;
    /// While a WebSocket's messages that wait for their handler hold more than this, it is not read.
    size_t webSocketWaitingBytes = size_t{256} << 10;
    /// A WebSocket whose client lets more than this of its output wait unread is closed.
    size_t webSocketUnreadBytes = size_t{8} << 20;
    /// Threads that take new connections off the listen queue.
    int acceptingThreads = 4;
    /// Proxies whose requests count under the clients they forward.
    TrustedProxies trustedProxies;
    /// Bytes of answers sent to one client address a second, and at once beyond that; 0 for no limit.
    int64_t answerBytesPerSecondPerAddress = int64_t{8} << 20;
    int64_t answerBurstBytesPerAddress = int64_t{8} << 20;
};

/// The event loop of the serving threads: accepts connections, reads requests and writes responses,
/// without ever waiting for one client. Each connection is served by one thread at a time, though not always the same.
class HttpServer {
public:
    using RequestHandler = std::function<void(HttpRequest, Responder)>;
    /// Answers nothing to let a WebSocket open, or the response that refuses it. Called once, from any thread.
    using UpgradeVerdict = std::function<void(std::optional<HttpResponse>)>;
    using UpgradeCheck = std::function<void(HttpRequest, UpgradeVerdict)>;

    static constexpr size_t MaxBodyBytes = 256 * 1024;

    /// Binds the port; throws if that fails or the certificate is unusable.
    HttpServer(const ListenOptions& options, RequestHandler handler);
    ~HttpServer();

    /// For example "http://127.0.0.1:40123".
    const std::string& Url() const;
    bool ListensOnLoopback() const;
    /// What the connections hold for their clients.
    const MemoryBudget& ClientMemory() const;

    /// Hands the connections that ask for a WebSocket at this path to the handler, once `check` lets them. Call it
    /// before Run.
    void ServeWebSockets(std::string_view path, WebSocketHandler& handler, UpgradeCheck check);

    /// Runs `work` on a serving thread at this interval. Call it before Run.
    void Repeat(int intervalMilliseconds, std::function<void()> work);

    /// Serves on the calling thread and `threads` - 1 more until Stop; threads of their own take the new
    /// connections.
    void Run(int threads = 1);

    /// These two may be called from any thread. Posted work may run on any serving thread.
    void Post(std::function<void()> work);
    void Stop();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace zentara::server
