#include "server/http/HttpServer.h"

#include "core/Log.h"
#include "server/http/HttpConnection.h"
#include "server/limits/ClientNetwork.h"
#include "server/limits/CloseLog.h"
#include "server/limits/ConnectionCaps.h"
#include "server/limits/ConnectionsOpened.h"
#include "server/limits/HandshakeTurns.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>

#include <atomic>
#include <list>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zentara::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using LoopTimer = asio::steady_timer::rebind_executor<asio::io_context::executor_type>::other;

constexpr Milliseconds AcceptRetryDelay{100};
/// Connections taken off the listen queue at one wake before the accepting thread looks at its other work.
constexpr int MostAcceptedAtOnce = 1024;
/// Of the listen queue; the system holds it to its own maximum.
constexpr int ListenBacklog = 65'535;
/// How often the log hears of the connections closed since its last line about them.
constexpr Milliseconds CloseLogFlushInterval{1000};

std::optional<asio::ip::address> PeerOf(const Socket& socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? std::nullopt : std::optional(peer.address());
}

/// Closes with a reset, which leaves nothing of the connection with the system: nothing of it was read.
void TurnAway(Socket& socket) {
    error_code ignored;
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
}

/// Sent without waiting to a connection that finds no room, which is closed at once.
constexpr std::string_view NoRoomResponse =
    "HTTP/1.1 503 Service Unavailable\r\n"
    "Content-Type: application/json\r\n"
    "Content-Length: 66\r\n"
    "Connection: close\r\n"
    "Retry-After: 5\r\n"
    "\r\n"
    "{\"Reason\":9,\"Code\":0,\"Message\":\"Too many connections. Try again.\"}";

std::optional<asio::ssl::context> LoadCertificate(const ListenOptions& options) {
    if (options.tlsCertificateFile.empty() && options.tlsKeyFile.empty())
        return std::nullopt;
    try {
        asio::ssl::context tls(asio::ssl::context::tls_server);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.use_certificate_chain_file(options.tlsCertificateFile);
        tls.use_private_key_file(options.tlsKeyFile, asio::ssl::context::pem);
        return tls;
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}: {}",
                                             options.tlsCertificateFile, options.tlsKeyFile, error.code().message()));
    }
}

tcp::acceptor Listen(asio::io_context& io, const ListenOptions& options) {
    try {
        const auto endpoints = tcp::resolver(io).resolve(options.host, std::to_string(options.port));
        const tcp::endpoint endpoint = endpoints.begin()->endpoint();
        tcp::acceptor acceptor(io, endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(ListenBacklog);
        acceptor.non_blocking(true);
        return acceptor;
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}", options.host, options.port, error.code().message()));
    }
}

std::string UrlOf(const tcp::endpoint& endpoint, bool usesTls) {
    const std::string address = endpoint.address().to_string();
    const std::string host = endpoint.address().is_v6() ? "[" + address + "]" : address;
    return fmt::format("{}://{}:{}", usesTls ? "https" : "http", host, endpoint.port());
}

} // namespace

class HttpServer::Loop {
public:
    Loop(const ListenOptions& options, RequestHandler handler)
        : proxies_(options.trustedProxies), budget_(options.clientMemoryBytes, &closes_),
          uploads_(options.answerBytesPerSecondPerAddress, options.answerBurstBytesPerAddress),
          serving_{.requests = std::move(handler),
                   .headLimits = options.head,
                   .patience = Milliseconds(options.patienceMilliseconds),
                   .unreadOutput = Milliseconds(options.unreadOutputMilliseconds),
                   .webSocketWaitingBytes = options.webSocketWaitingBytes,
                   .webSocketUnreadBytes = options.webSocketUnreadBytes,
                   .budget = &budget_,
                   .uploads = &uploads_,
                   .closes = &closes_,
                   .handshakes = &handshakes_,
                   .handshakeTurn = Milliseconds(options.handshakeTurnMilliseconds),
                   .proxies = &proxies_},
          caps_(options.connectionsPerAddress, ConnectionsThatFit(options.connections)),
          opened_(options.connectionsOpenedPerAddress), handshakes_(options.handshakesPerAddress, options.handshakes),
          tls_(LoadCertificate(options)), doors_(OpenDoors(Listen(acceptIo_, options), options.acceptingThreads)),
          url_(UrlOf(doors_.front().acceptor.local_endpoint(), tls_.has_value())),
          onLoopback_(doors_.front().acceptor.local_endpoint().address().is_loopback()) {
        for (Door& door : doors_)
            Accept(door);
        Repeat(CloseLogFlushInterval, [this] { closes_.Flush(); });
    }

    /// What is left waiting for a turn holds connections, which must end before the serving threads' context.
    ~Loop() { handshakes_.Clear(); }

    asio::io_context& Io() { return io_; }
    asio::io_context& AcceptIo() { return acceptIo_; }
    /// One for each door.
    size_t AcceptingThreads() const { return doors_.size(); }
    const std::string& Url() const { return url_; }
    const MemoryBudget& Budget() const { return budget_; }
    bool OnLoopback() const { return onLoopback_; }

    void ServeWebSockets(std::string_view path, WebSocketHandler& handler, UpgradeCheck check) {
        serving_.webSocketPath = path;
        serving_.webSockets = &handler;
        serving_.checkUpgrade = std::move(check);
    }

    void Repeat(Milliseconds interval, std::function<void()> work) {
        Schedule(repeaters_.emplace_back(Repeater{LoopTimer(io_), interval, std::move(work)}));
    }

private:
    struct Repeater {
        LoopTimer timer;
        Milliseconds interval;
        std::function<void()> work;
    };

    static void Schedule(Repeater& repeater) {
        repeater.timer.expires_after(repeater.interval);
        repeater.timer.async_wait([&repeater](error_code error) {
            if (error)
                return;
            Schedule(repeater);
            repeater.work();
        });
    }

    /// One way in to the listening socket, for one accepting thread.
    struct Door {
        tcp::acceptor acceptor;
        LoopTimer retry;
    };

    /// One door for each accepting thread.
    std::list<Door> OpenDoors(tcp::acceptor listening, int count) {
        std::list<Door> doors;
        const tcp::endpoint endpoint = listening.local_endpoint();
        for (int more = 1; more < count; ++more) {
            tcp::acceptor other(acceptIo_, endpoint.protocol(), ::dup(listening.native_handle()));
            other.non_blocking(true);
            doors.push_back(Door{std::move(other), LoopTimer(acceptIo_)});
        }
        doors.push_front(Door{std::move(listening), LoopTimer(acceptIo_)});
        return doors;
    }

    /// On an accepting thread: each wake takes every connection that waits, up to a bound, so that one address that
    /// opens connections as fast as it can does not fill the listen queue ahead of everyone else.
    void Accept(Door& door) {
        door.acceptor.async_accept(asio::make_strand(io_), [this, &door](error_code error, Socket socket) {
            if (error) {
                AcceptLater(door, error);
                return;
            }
            if (acceptFailing_.exchange(false))
                Log::Info("[SERVER] Accepting connections again.");
            ServeOrDrop(std::move(socket));
            for (int accepted = 1; accepted < MostAcceptedAtOnce; ++accepted) {
                Socket next = door.acceptor.accept(asio::make_strand(io_), error);
                if (error == asio::error::would_block || error == asio::error::try_again)
                    break;
                if (error) {
                    AcceptLater(door, error);
                    return;
                }
                ServeOrDrop(std::move(next));
            }
            Accept(door);
        });
    }

    /// Out of file descriptors, most likely: trying again at once would spin.
    void AcceptLater(Door& door, error_code cause) {
        if (!acceptFailing_.exchange(true))
            Log::Warning("[SERVER] Cannot accept connections for now: {}", cause.message());
        door.retry.expires_after(AcceptRetryDelay);
        door.retry.async_wait([this, &door](error_code) { Accept(door); });
    }

    /// The door waits again only once its wake is done: a connection that cannot be served (short of memory, most
    /// likely) is closed, and must not leave the door shut.
    void ServeOrDrop(Socket socket) {
        try {
            Serve(std::move(socket));
        } catch (...) {
            Log::Unhandled("accepting a connection", std::current_exception());
        }
    }

    /// A trusted proxy's connections count only in all: each of its requests counts under the client it forwards.
    void Serve(Socket socket) {
        error_code ignored;
        const std::optional<asio::ip::address> peer = PeerOf(socket);
        const bool fromProxy = peer && proxies_.Contains(*peer);
        std::string address = peer ? NetworkOf(*peer) : std::string();
        // Before anything of it is read and before any TLS work: an address that opens too many costs no more. A
        // trusted proxy opens connections for many clients, each of whom it names only in its requests.
        if (!fromProxy && !opened_.Admit(address)) {
            TurnAway(socket);
            return;
        }
        std::optional<ConnectionCaps::Slot> slot =
            caps_.Open(address, fromProxy ? ConnectionCaps::Counted::InTotalOnly : ConnectionCaps::Counted::PerAddress);
        if (!slot) {
            if (!tls_) {
                socket.non_blocking(true, ignored);
                socket.write_some(asio::buffer(NoRoomResponse), ignored);
            }
            socket.close(ignored);
            return;
        }
        socket.set_option(tcp::no_delay(true), ignored);
        ServeHttp(std::move(socket), tls_ ? &*tls_ : nullptr, std::move(*slot), peer, serving_);
    }

    /// Before the connections, which ask it who their requests' clients are.
    const TrustedProxies proxies_;
    /// Before the budget and the connections that note closes in it.
    CloseLog closes_;
    /// Before the connections that hold shares of it.
    MemoryBudget budget_;
    UploadShares uploads_;
    Serving serving_;
    /// Before the connections that hold slots.
    ConnectionCaps caps_;
    ConnectionsOpened opened_;
    /// Before the connections that hold turns.
    HandshakeTurns handshakes_;
    std::atomic<bool> acceptFailing_ = false;
    std::optional<asio::ssl::context> tls_;
    asio::io_context io_;
    /// The accepting thread's, so that serving threads busy with handshakes or large bodies never delay it.
    asio::io_context acceptIo_;
    std::list<Door> doors_;
    std::list<Repeater> repeaters_;
    std::string url_;
    bool onLoopback_;
};

HttpServer::HttpServer(const ListenOptions& options, RequestHandler handler)
    : loop_(std::make_unique<Loop>(options, std::move(handler))) {}

HttpServer::~HttpServer() = default;

const std::string& HttpServer::Url() const {
    return loop_->Url();
}

bool HttpServer::ListensOnLoopback() const {
    return loop_->OnLoopback();
}

const MemoryBudget& HttpServer::ClientMemory() const {
    return loop_->Budget();
}

void HttpServer::ServeWebSockets(std::string_view path, WebSocketHandler& handler, UpgradeCheck check) {
    loop_->ServeWebSockets(path, handler, std::move(check));
}

void HttpServer::Repeat(int intervalMilliseconds, std::function<void()> work) {
    loop_->Repeat(Milliseconds(intervalMilliseconds), std::move(work));
}

void HttpServer::Run(int threads) {
    const auto runUntilStopped = [](asio::io_context& io) {
        while (!io.stopped()) {
            try {
                io.run();
            } catch (...) {
                Log::Unhandled("server", std::current_exception());
            }
        }
    };
    const auto serve = [&] { runUntilStopped(loop_->Io()); };
    std::vector<std::thread> others;
    for (size_t count = 0; count < loop_->AcceptingThreads(); ++count)
        others.emplace_back([&] { runUntilStopped(loop_->AcceptIo()); });
    for (int count = 1; count < threads; ++count)
        others.emplace_back(serve);
    serve();
    for (std::thread& other : others)
        other.join();
}

void HttpServer::Post(std::function<void()> work) {
    asio::post(loop_->Io(), std::move(work));
}

void HttpServer::Stop() {
    loop_->AcceptIo().stop();
    loop_->Io().stop();
}

} // namespace zentara::server
