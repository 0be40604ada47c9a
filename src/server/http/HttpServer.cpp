#include "server/http/HttpServer.h"

#include "core/Log.h"
#include "protocol/RemoteCall.h"
#include "server/http/CloseFrames.h"
#include "server/http/RequestHead.h"
#include "server/http/WebSocket.h"
#include "server/limits/ConnectionCaps.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/format.h>

#include <deque>
#include <list>
#include <optional>
#include <thread>
#include <utility>

namespace zentara::server {
namespace {

/// A stream under a WebSocket that shows CloseAnswer the bytes both ways, and sends its answer to a client's close.
template <class Next>
class CloseAnswering {
public:
    using executor_type = typename Next::executor_type;
    using next_layer_type = Next;

    template <class... Arguments>
    explicit CloseAnswering(Arguments&&... arguments) : next_(std::forward<Arguments>(arguments)...) {}

    Next& next_layer() { return next_; }
    executor_type get_executor() { return next_.get_executor(); }
    /// From the end of the handshake on, the bytes are frames.
    void Watch() { watching_ = true; }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, size_t)>(
            [this](auto done, const Buffers& into) {
                next_.async_read_some(
                    into, [this, into, done = std::move(done)](boost::system::error_code error, size_t count) mutable {
                        if (watching_)
                            ForEachPiece(into, count, [&](std::string_view piece) { answer_.Heard(piece); });
                        std::move(done)(error, count);
                    });
            },
            handler, buffers);
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, size_t)>(
            [this](auto done, const Buffers& from) {
                auto sent = [this, from, done = std::move(done)](boost::system::error_code error,
                                                                 size_t count) mutable {
                    if (watching_)
                        ForEachPiece(from, count, [&](std::string_view piece) { answer_.Sent(piece); });
                    std::move(done)(error, count);
                };
                std::optional<std::string> replacement;
                if (watching_)
                    replacement = answer_.Rewrite(FirstBytes(from));
                if (replacement) {
                    replacement_ = std::move(*replacement);
                    next_.async_write_some(boost::asio::buffer(replacement_), std::move(sent));
                } else {
                    next_.async_write_some(from, std::move(sent));
                }
            },
            handler, buffers);
    }

private:
    /// Enough to tell a close frame.
    static constexpr size_t LookedAtBytes = 16;

    template <class Buffers, class Visit>
    static void ForEachPiece(const Buffers& buffers, size_t count, Visit&& visit) {
        for (auto buffer = boost::asio::buffer_sequence_begin(buffers);
             count > 0 && buffer != boost::asio::buffer_sequence_end(buffers); ++buffer) {
            const size_t size = std::min(count, boost::asio::buffer_size(*buffer));
            visit(std::string_view(static_cast<const char*>(boost::asio::buffer(*buffer).data()), size));
            count -= size;
        }
    }

    template <class Buffers>
    static std::string FirstBytes(const Buffers& buffers) {
        std::string bytes(std::min(LookedAtBytes, boost::asio::buffer_size(buffers)), '\0');
        boost::asio::buffer_copy(boost::asio::buffer(bytes), buffers);
        return bytes;
    }

    Next next_;
    bool watching_ = false;
    CloseAnswer answer_;
    std::string replacement_;
};

} // namespace
} // namespace zentara::server

namespace boost::beast {

// A WebSocket over a stream that first hands out what was read past the upgrade request closes as that stream does.
template <class Next, class Buffer>
void teardown(role_type role, buffered_read_stream<Next, Buffer>& stream, error_code& error) {
    using websocket::teardown;
    teardown(role, stream.next_layer(), error);
}

template <class Next, class Buffer, class Handler>
void async_teardown(role_type role, buffered_read_stream<Next, Buffer>& stream, Handler&& handler) {
    using websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

template <class Next>
void teardown(role_type role, zentara::server::CloseAnswering<Next>& stream, error_code& error) {
    teardown(role, stream.next_layer(), error);
}

template <class Next, class Handler>
void async_teardown(role_type role, zentara::server::CloseAnswering<Next>& stream, Handler&& handler) {
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

} // namespace boost::beast

namespace zentara::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using Milliseconds = std::chrono::milliseconds;
/// A connection's operations and timer share a strand, so that one thread at a time serves it.
using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = tcp::socket::rebind_executor<Strand>::other;
using Timer = asio::steady_timer::rebind_executor<Strand>::other;
using LoopTimer = asio::steady_timer::rebind_executor<asio::io_context::executor_type>::other;
using TlsStream = asio::ssl::stream<Socket>;
using BeastRequest = http::request<http::string_body>;

constexpr Milliseconds AcceptRetryDelay{100};
constexpr size_t DiscardChunkBytes = 4096;
/// What of a request may wait unread beyond its head: a piece of a body, with a chunk's line about it.
constexpr size_t PieceBytes = 16 * 1024;
/// What a body may take on the wire with its chunks' lines, extensions and trailers: as much again as the body.
constexpr size_t MaxFramedBodyBytes = 2 * HttpServer::MaxBodyBytes;
constexpr size_t FirstMessageLimitBytes = 1024;
/// What a queued message costs besides its bytes, roughly.
constexpr size_t QueueEntryBytes = 64;

struct Handlers {
    HttpServer::RequestHandler requests;
    HeadLimits headLimits;
    std::string webSocketPath;
    WebSocketHandler* webSockets = nullptr;
    HttpServer::UpgradeCheck checkUpgrade;
};

/// What the limits count a client by: an IPv4 address, or the first 64 bits of an IPv6 one, which one
/// client usually holds all of.
std::string NetworkOf(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return NetworkOf(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()));
    if (address.is_v4())
        return address.to_string();
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string NetworkOf(const Socket& socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? std::string() : NetworkOf(peer.address());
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

HttpRequest ToRequest(BeastRequest message, const std::string& clientAddress) {
    constexpr std::string_view BearerPrefix = "Bearer ";
    const std::string_view authorization = message[http::field::authorization];
    const std::string_view target = message.target();

    HttpRequest request;
    request.method = std::string(message.method_string());
    request.path = target.substr(0, target.find('?'));
    if (authorization.starts_with(BearerPrefix))
        request.bearerToken = authorization.substr(BearerPrefix.size());
    request.body = std::move(message.body());
    request.clientAddress = clientAddress;
    return request;
}

std::string Serialize(const HttpResponse& response, bool keepAlive) {
    const std::string_view reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(response.status)));
    const std::string retryAfter =
        response.retryAfterSeconds > 0 ? fmt::format("Retry-After: {}\r\n", response.retryAfterSeconds) : "";
    return fmt::format("HTTP/1.1 {} {}\r\n"
                       "Content-Type: {}\r\n"
                       "Content-Length: {}\r\n"
                       "Connection: {}\r\n"
                       "Cache-Control: no-store\r\n"
                       "X-Frame-Options: DENY\r\n"
                       "{}"
                       "\r\n",
                       response.status, reason, response.contentType, response.body.size(),
                       keepAlive ? "keep-alive" : "close", retryAfter) +
           response.body;
}

/// `received` is what is buffered of the request that could not be read and is not in `message`.
HttpResponse UnreadableRequestResponse(error_code error, const BeastRequest& message, std::string_view received,
                                       const HeadLimits& limits) {
    const auto refusal = [](http::status status, const char* message) {
        return InvalidRequestResponse(static_cast<int>(status), message);
    };
    if (error == http::error::header_limit)
        return RefusalOfOversizedHead(message.target(), received, limits);
    if (error == http::error::body_limit || error == http::error::buffer_overflow)
        return refusal(http::status::payload_too_large, "The request is too large.");
    if (error == asio::error::operation_aborted)
        return refusal(http::status::request_timeout, "The request did not arrive in time.");
    return refusal(http::status::bad_request, "The request is not valid HTTP.");
}

RequestHead HeadOf(const http::request_parser<http::string_body>& parser, size_t bytes) {
    const BeastRequest& message = parser.get();
    RequestHead head{.version = message.version(), .bytes = bytes, .target = message.target()};
    const auto [first, last] = message.equal_range(http::field::transfer_encoding);
    for (auto field = first; field != last; ++field)
        head.transferEncodings.push_back(field->value());
    head.hasContentLength = message.count(http::field::content_length) > 0;
    head.readAsChunked = parser.chunked();
    return head;
}

/// A connection after its upgrade. Lives as long as its handler wants it or an operation is pending.
template <class Stream>
class WebSocketConnection final : public WebSocket, public std::enable_shared_from_this<WebSocketConnection<Stream>> {
public:
    /// `early` holds what the client sent after the upgrade request, which is read first.
    WebSocketConnection(Stream stream, const boost::beast::flat_buffer& early, ConnectionCaps::Slot slot,
                        Milliseconds patience, WebSocketHandler& handler)
        : stream_(std::move(stream)), handler_(handler), slot_(std::move(slot)) {
        auto& buffered = stream_.next_layer().next_layer().buffer();
        buffered.commit(asio::buffer_copy(buffered.prepare(early.size()), early.data()));
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(FirstMessageLimitBytes);
        stream_.set_option(websocket::stream_base::timeout{patience, websocket::stream_base::none(), false});
    }

    void Start(const BeastRequest& upgrade, const std::string& clientAddress) {
        // Until the handler admits it, it may be closed to make room for another, as an idle connection. The caps
        // may have done so while its upgrade was checked, with a closer that found nothing left to close.
        if (!MarkIdle())
            return AbortNow();
        stream_.async_accept(
            upgrade, [self = this->shared_from_this(), request = ToRequest(upgrade, clientAddress)](error_code error) {
                if (error)
                    return;
                self->stream_.next_layer().Watch();
                self->handler_.OnOpened(self, request);
                self->ReadNext();
            });
    }

    // The handler may call these from another thread: they continue on the connection's strand.
    void SetMessageLimit(size_t bytes) override {
        OnStrand([bytes](WebSocketConnection& self) { self.stream_.read_message_max(bytes); });
    }

    void Send(std::string message) override {
        OnStrand([message = std::move(message)](WebSocketConnection& self) mutable { self.Queue(std::move(message)); });
    }

    void Close() override {
        OnStrand([](WebSocketConnection& self) { self.CloseAfterQueue(); });
    }

    void Abort() override {
        OnStrand([](WebSocketConnection& self) { self.AbortNow(); });
    }

    void MarkAdmitted() override { slot_.MarkBusy(); }

    void MarkDismissed() override { MarkIdle(); }

private:
    /// Any thread may call it, as the caps are guarded.
    bool MarkIdle() {
        return slot_.MarkIdle([weak = this->weak_from_this()] {
            if (const auto self = weak.lock())
                self->Abort();
        });
    }

    template <class Work>
    void OnStrand(Work work) {
        asio::dispatch(stream_.get_executor(),
                       [self = this->shared_from_this(), work = std::move(work)]() mutable { work(*self); });
    }

    void Queue(std::string message) {
        if (closing_)
            return;
        queuedBytes_ += QueueEntryBytes + message.size();
        if (queuedBytes_ > MaxQueuedBytes)
            return AbortNow();
        outbox_.push_back(std::move(message));
        if (outbox_.size() == 1)
            WriteNext();
    }

    void CloseAfterQueue() {
        if (!std::exchange(closing_, true) && outbox_.empty())
            WriteNext();
    }

    /// The pending read fails, and reports the end.
    void AbortNow() {
        closing_ = true;
        error_code ignored;
        boost::beast::get_lowest_layer(stream_).close(ignored);
    }

    void ReadNext() {
        stream_.async_read(input_,
                           [self = this->shared_from_this()](error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(error_code error) {
        if (error) {
            AbortNow();
            handler_.OnClosed(*this);
            return;
        }
        std::string message = boost::beast::buffers_to_string(input_.data());
        input_.clear();
        handler_.OnMessage(*this, std::move(message));
        ReadNext();
    }

    void WriteNext() {
        const auto self = this->shared_from_this();
        if (!outbox_.empty())
            stream_.async_write(asio::buffer(outbox_.front()),
                                [self](error_code error, size_t) { self->OnWritten(error); });
        else if (closing_)
            stream_.async_close(websocket::close_code::normal, [self](error_code) {});
    }

    void OnWritten(error_code error) {
        if (error)
            return AbortNow();
        queuedBytes_ -= QueueEntryBytes + outbox_.front().size();
        outbox_.pop_front();
        WriteNext();
    }

    websocket::stream<CloseAnswering<boost::beast::buffered_read_stream<Stream, boost::beast::flat_buffer>>, false>
        stream_;
    WebSocketHandler& handler_;
    ConnectionCaps::Slot slot_;
    boost::beast::flat_buffer input_;
    std::deque<std::string> outbox_;
    size_t queuedBytes_ = 0;
    bool closing_ = false;
};

/// One client: reads a request, answers it, and starts over. Lives as long as an operation is pending.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, ConnectionCaps::Slot slot, std::string clientAddress, Milliseconds patience,
               const Handlers& handlers)
        : stream_(std::move(stream)), deadline_(stream_.get_executor()), patience_(patience), handlers_(handlers),
          slot_(std::move(slot)), clientAddress_(std::move(clientAddress)),
          input_(handlers.headLimits.headBytes + PieceBytes) {}

    void Start() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            RestartDeadline();
            MarkIdle();
            stream_.async_handshake(TlsStream::server, [self = this->shared_from_this()](error_code error) {
                if (!error)
                    self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

private:
    /// Until a request has arrived, the connection may be closed to make room for another.
    void MarkIdle() {
        // Called on the thread that accepts another connection: the closing waits for this one's strand.
        slot_.MarkIdle([weak = this->weak_from_this()] {
            if (const auto self = weak.lock())
                asio::dispatch(self->stream_.get_executor(), [self] {
                    error_code ignored;
                    self->stream_.lowest_layer().close(ignored);
                });
        });
    }

    void RestartDeadline() {
        deadline_.expires_after(patience_);
        deadline_.async_wait([weak = this->weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (!error && self && self->deadline_.expiry() <= Timer::clock_type::now())
                self->AbortTransfer();
        });
    }

    void AbortTransfer() {
        error_code ignored;
        stream_.lowest_layer().cancel(ignored);
        // A transfer that was between two reads has escaped the cancellation.
        RestartDeadline();
    }

    /// The head first, so that a body whose end is in doubt is never read, nor anything after it.
    void ReadRequest() {
        parser_.emplace();
        parser_->header_limit(static_cast<uint32_t>(handlers_.headLimits.headBytes));
        parser_->body_limit(HttpServer::MaxBodyBytes);
        RestartDeadline();
        MarkIdle();
        // The parser's own limit is on each part it takes at once; the head's whole size is checked once it ends.
        http::async_read_header(
            stream_, input_, *parser_,
            [self = this->shared_from_this()](error_code error, size_t bytes) { self->OnHead(error, bytes); });
    }

    void OnHead(error_code error, size_t bytes) {
        if (error)
            return Refuse(error);
        if (std::optional<HttpResponse> refusal = RefusalOf(HeadOf(*parser_, bytes), handlers_.headLimits))
            return Refuse(*refusal);
        bodyBytes_ = 0;
        ReadBody();
    }

    /// Piece by piece, so that neither one endless line nor endless trailers can grow what the request holds.
    /// Until the body has arrived too, the connection still counts as idle.
    void ReadBody() {
        if (parser_->is_done())
            return OnRequest();
        http::async_read_some(stream_, input_, *parser_,
                              [self = this->shared_from_this()](error_code error, size_t bytes) {
                                  self->bodyBytes_ += bytes;
                                  if (!error && self->bodyBytes_ > MaxFramedBodyBytes)
                                      error = http::error::body_limit;
                                  if (error)
                                      return self->Refuse(error);
                                  self->ReadBody();
                              });
    }

    void Refuse(error_code error) {
        if (!parser_->got_some()) {
            slot_.MarkBusy();
            return;
        }
        const auto received = input_.cdata();
        const std::string_view buffered(static_cast<const char*>(received.data()), received.size());
        Refuse(UnreadableRequestResponse(error, parser_->get(), buffered, handlers_.headLimits));
    }

    /// Closes after the answer: where a next request would begin is unknown.
    void Refuse(const HttpResponse& response) {
        slot_.MarkBusy();
        Write(response, false);
    }

    void OnRequest() {
        // While its token is checked, nothing is owed to the client yet: it stays idle, and may give way.
        if (AsksForWebSocket(parser_->get())) {
            CheckUpgrade();
            return;
        }
        slot_.MarkBusy();
        const bool keepAlive = parser_->keep_alive();
        // The response may come from another thread.
        handlers_.requests(ToRequest(parser_->release(), clientAddress_), [self = this->shared_from_this(),
                                                                           keepAlive](HttpResponse response) {
            asio::dispatch(self->stream_.get_executor(),
                           [self, keepAlive, response = std::move(response)] { self->Write(response, keepAlive); });
        });
    }

    /// The protocol switches only once the check has let it; a refusal is answered as a request would be.
    void CheckUpgrade() {
        handlers_.checkUpgrade(ToRequest(parser_->get(), clientAddress_),
                               [self = this->shared_from_this()](std::optional<HttpResponse> refusal) {
                                   // The stream may have been closed meanwhile, which the writing or the
                                   // handshake then finds.
                                   asio::dispatch(self->stream_.get_executor(), [self, refusal = std::move(refusal)] {
                                       if (refusal)
                                           self->Refuse(*refusal);
                                       else
                                           self->Upgrade();
                                   });
                               });
    }

    void Upgrade() {
        std::make_shared<WebSocketConnection<Stream>>(std::move(stream_), input_, std::move(slot_), patience_,
                                                      *handlers_.webSockets)
            ->Start(parser_->get(), clientAddress_);
    }

    bool AsksForWebSocket(const BeastRequest& request) const {
        return handlers_.webSockets && websocket::is_upgrade(request) && request.target() == handlers_.webSocketPath;
    }

    void Write(const HttpResponse& response, bool keepAlive) {
        output_ = Serialize(response, keepAlive);
        RestartDeadline();
        asio::async_write(stream_, asio::buffer(output_),
                          [self = this->shared_from_this(), keepAlive](error_code error, size_t) {
                              if (!error)
                                  self->OnWritten(keepAlive);
                          });
    }

    void OnWritten(bool keepAlive) {
        output_ = std::string();
        if (keepAlive) {
            ReadRequest();
            return;
        }
        error_code ignored;
        stream_.lowest_layer().shutdown(tcp::socket::shutdown_send, ignored);
        // Nothing more is owed to a client that lingers.
        MarkIdle();
        DiscardInput();
    }

    /// Closing with unread input would reset the connection before the client has seen the response.
    void DiscardInput() {
        input_.clear();
        stream_.async_read_some(input_.prepare(DiscardChunkBytes),
                                [self = this->shared_from_this()](error_code error, size_t) {
                                    if (!error)
                                        self->DiscardInput();
                                });
    }

    Stream stream_;
    Timer deadline_;
    Milliseconds patience_;
    const Handlers& handlers_;
    ConnectionCaps::Slot slot_;
    std::string clientAddress_;
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    /// What the body has taken on the wire so far.
    size_t bodyBytes_ = 0;
    std::string output_;
};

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
        return tcp::acceptor(io, endpoints.begin()->endpoint());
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
        : handlers_{std::move(handler), options.head}, patience_(options.patienceMilliseconds),
          caps_(options.connectionsPerAddress, ConnectionsThatFit(options.connections)), tls_(LoadCertificate(options)),
          acceptor_(Listen(io_, options)), acceptRetry_(io_), url_(UrlOf(acceptor_.local_endpoint(), tls_.has_value())),
          onLoopback_(acceptor_.local_endpoint().address().is_loopback()) {
        Accept();
    }

    asio::io_context& Io() { return io_; }
    const std::string& Url() const { return url_; }
    bool OnLoopback() const { return onLoopback_; }

    void ServeWebSockets(std::string_view path, WebSocketHandler& handler, UpgradeCheck check) {
        handlers_.webSocketPath = path;
        handlers_.webSockets = &handler;
        handlers_.checkUpgrade = std::move(check);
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

    void Accept() {
        acceptor_.async_accept(asio::make_strand(io_), [this](error_code error, Socket socket) {
            if (error) {
                AcceptLater(error);
                return;
            }
            if (std::exchange(acceptFailing_, false))
                Log::Info("[SERVER] Accepting connections again.");
            Accept();
            Serve(std::move(socket));
        });
    }

    /// Out of file descriptors, most likely: trying again at once would spin.
    void AcceptLater(error_code cause) {
        if (!std::exchange(acceptFailing_, true))
            Log::Warning("[SERVER] Cannot accept connections for now: {}", cause.message());
        acceptRetry_.expires_after(AcceptRetryDelay);
        acceptRetry_.async_wait([this](error_code) { Accept(); });
    }

    void Serve(Socket socket) {
        error_code ignored;
        std::string address = NetworkOf(socket);
        std::optional<ConnectionCaps::Slot> slot = caps_.Open(address);
        if (!slot) {
            if (!tls_) {
                socket.non_blocking(true, ignored);
                socket.write_some(asio::buffer(NoRoomResponse), ignored);
            }
            socket.close(ignored);
            return;
        }
        socket.set_option(tcp::no_delay(true), ignored);
        const auto strand = socket.get_executor();
        if (tls_) {
            auto connection = std::make_shared<Connection<TlsStream>>(
                TlsStream(std::move(socket), *tls_), std::move(*slot), std::move(address), patience_, handlers_);
            asio::dispatch(strand, [connection] { connection->Start(); });
        } else {
            auto connection = std::make_shared<Connection<Socket>>(std::move(socket), std::move(*slot),
                                                                   std::move(address), patience_, handlers_);
            asio::dispatch(strand, [connection] { connection->Start(); });
        }
    }

    Handlers handlers_;
    Milliseconds patience_;
    /// Before the connections that hold slots.
    ConnectionCaps caps_;
    bool acceptFailing_ = false;
    std::optional<asio::ssl::context> tls_;
    asio::io_context io_;
    tcp::acceptor acceptor_;
    LoopTimer acceptRetry_;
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

void HttpServer::ServeWebSockets(std::string_view path, WebSocketHandler& handler, UpgradeCheck check) {
    loop_->ServeWebSockets(path, handler, std::move(check));
}

void HttpServer::Repeat(int intervalMilliseconds, std::function<void()> work) {
    loop_->Repeat(Milliseconds(intervalMilliseconds), std::move(work));
}

void HttpServer::Run(int threads) {
    const auto serve = [this] {
        while (!loop_->Io().stopped()) {
            try {
                loop_->Io().run();
            } catch (...) {
                Log::Unhandled("server", std::current_exception());
            }
        }
    };
    std::vector<std::thread> others;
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
    loop_->Io().stop();
}

} // namespace zentara::server
