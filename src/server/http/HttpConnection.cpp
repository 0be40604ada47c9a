#include "server/http/HttpConnection.h"

#include "protocol/RemoteCall.h"
#include "server/http/RequestHead.h"
#include "server/http/WebSocketConnection.h"
#include "server/limits/ClientNetwork.h"
#include "server/limits/TrustedProxies.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <fmt/format.h>

#include <optional>
#include <utility>

namespace zentara::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using Timer = asio::steady_timer::rebind_executor<Strand>::other;
using BeastRequest = http::request<http::string_body>;

constexpr size_t DiscardChunkBytes = 4096;
/// What of a request may wait unread beyond its head: a piece of a body, with a chunk's line about it.
constexpr size_t PieceBytes = 16 * 1024;
/// What a body may take on the wire with its chunks' lines, extensions and trailers: as much again as the body.
constexpr size_t MaxFramedBodyBytes = 2 * HttpServer::MaxBodyBytes;
constexpr std::string_view ContinueResponse = "HTTP/1.1 100 Continue\r\n\r\n";

/// Without the body: all that an upgrade's session check and the relay need, so that no copy of a body escapes the
/// memory budget.
HttpRequest WithoutBody(const BeastRequest& message, const std::string& clientAddress) {
    constexpr std::string_view BearerPrefix = "Bearer ";
    const std::string_view authorization = message[http::field::authorization];
    const std::string_view target = OriginFormOf(message.target());

    HttpRequest request;
    request.method = std::string(message.method_string());
    request.path = target.substr(0, target.find('?'));
    if (authorization.starts_with(BearerPrefix))
        request.bearerToken = authorization.substr(BearerPrefix.size());
    request.clientAddress = clientAddress;
    return request;
}

HttpRequest ToRequest(BeastRequest message, const std::string& clientAddress) {
    HttpRequest request = WithoutBody(message, clientAddress);
    request.body = std::move(message.body());
    return request;
}

/// A client that has as many connections open as it may, none of them idle.
HttpResponse NoRoomResponse() {
    constexpr int RetryAfterSeconds = 5;
    HttpResponse response =
        FailureResponse({protocol::FailureReason::ServiceUnavailable, "Too many connections. Try again."});
    response.retryAfterSeconds = RetryAfterSeconds;
    return response;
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
    head.hostFields = message.count(http::field::host);
    return head;
}
std::vector<std::string_view> ExpectationsOf(const BeastRequest& message) {
    std::vector<std::string_view> expectations;
    const auto [first, last] = message.equal_range(http::field::expect);
    for (auto field = first; field != last; ++field)
        expectations.push_back(field->value());
    return expectations;
}

ForwardingFields ForwardingFieldsOf(const BeastRequest& message) {
    const auto valuesOf = [&](std::string_view name) {
        std::vector<std::string_view> values;
        const auto [first, last] = message.equal_range(name);
        for (auto field = first; field != last; ++field)
            values.push_back(field->value());
        return values;
    };
    return {.forwardedFor = valuesOf("X-Forwarded-For"), .forwarded = valuesOf("Forwarded")};
}

UpgradeRequest UpgradeOf(const BeastRequest& message) {
    UpgradeRequest upgrade{.method = std::string(message.method_string()),
                           .target = std::string(message.target()),
                           .version = message.version()};
    for (const auto& field : message)
        upgrade.fields.emplace_back(field.name_string(), field.value());
    return upgrade;
}

/// One client: reads a request, answers it, and starts over. Lives as long as an operation is pending.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, ConnectionCaps::Slot slot, const std::optional<asio::ip::address>& peer,
               const Serving& serving)
        : stream_(std::move(stream)), deadline_(stream_.get_executor()), upload_(stream_.get_executor()),
          serving_(serving), slot_(std::move(slot)), peer_(peer), peerNetwork_(peer ? NetworkOf(*peer) : std::string()),
          clientAddress_(peerNetwork_), input_(serving.headLimits.headBytes + PieceBytes) {}

    void Start() {
        OpenShare();
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            RestartDeadline();
            MarkIdle();
            AwaitHello();
        } else {
            ReadRequest();
        }
    }

private:
    /// What the connection holds counts under the client it serves now: the peer's address until a head names
    /// another.
    void OpenShare() {
        share_ = serving_.budget->Open(clientAddress_, [weak = this->weak_from_this()] {
            if (const auto self = weak.lock())
                asio::post(self->stream_.get_executor(), [self] {
                    // An answer waiting for its turn on the upload is never sent: what it took of its address's
                    // share is given back before the client can see the close, and what it holds goes with it.
                    self->waiting_ = UploadShares::Taken();
                    self->upload_.cancel();
                    error_code ignored;
                    self->stream_.lowest_layer().close(ignored);
                });
        });
    }

    /// Who the request just read is from: the peer, or the client that a trusted proxy forwards it for. Each request
    /// of a proxy's connection may be another client's, and all that the connection does for it, its body, its call,
    /// its answer and the relay's upgrade, counts under that client.
    void ServeClientOf(const BeastRequest& message) {
        if (peer_)
            ServeFor(serving_.proxies->ClientOf(*peer_, ForwardingFieldsOf(message)));
    }

    void ServeFor(const std::string& client) {
        if (client == clientAddress_)
            return;
        clientAddress_ = client;
        OpenShare();
    }

    /// A client that has sent nothing takes no handshake's place: its turn is asked for once its first bytes arrive.
    void AwaitHello() {
        stream_.lowest_layer().async_wait(Socket::wait_read, [self = this->shared_from_this()](error_code error) {
            if (error)
                return;
            self->serving_.handshakes->Enter(self->clientAddress_, [self](HandshakeTurns::Turn turn) {
                asio::post(self->stream_.get_executor(),
                           [self, turn = std::move(turn)]() mutable { self->Handshake(std::move(turn)); });
            });
        });
    }

    /// The turn ends with the handshake, whichever way it ends, or once it has lasted its time.
    void Handshake(HandshakeTurns::Turn turn) {
        turn_ = std::move(turn);
        turnEnd_.emplace(stream_.get_executor());
        turnEnd_->expires_after(serving_.handshakeTurn);
        turnEnd_->async_wait([weak = this->weak_from_this()](error_code error) {
            if (const auto self = weak.lock(); self && !error)
                self->turn_ = {};
        });
        stream_.async_handshake(TlsStream::server, [self = this->shared_from_this()](error_code error) {
            self->turn_ = {};
            self->turnEnd_->cancel();
            if (!error)
                self->ReadRequest();
        });
    }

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
        deadline_.expires_after(serving_.patience);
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
        // Until its head names another, the next request is the peer's.
        ServeFor(peerNetwork_);
        parser_.emplace();
        parser_->header_limit(static_cast<uint32_t>(serving_.headLimits.headBytes));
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
        ServeClientOf(parser_->get());
        if (std::optional<HttpResponse> refusal = RefusalOf(HeadOf(*parser_, bytes), serving_.headLimits))
            return Refuse(*refusal);
        bodyBytes_ = 0;
        if (!parser_->is_done() && ExpectsContinue(parser_->get().version(), ExpectationsOf(parser_->get())))
            return Continue();
        ReadBody();
    }

    /// A client that waits to be told before it sends its body would otherwise wait until its own patience ends.
    void Continue() {
        asio::async_write(stream_, asio::buffer(ContinueResponse),
                          [self = this->shared_from_this()](error_code error, size_t) {
                              if (!error)
                                  self->ReadBody();
                          });
    }

    /// Piece by piece, so that neither one endless line nor endless trailers can grow what the request holds.
    /// Until the body has arrived too, the connection still counts as idle.
    void ReadBody() {
        if (parser_->is_done())
            return OnRequest();
        http::async_read_some(stream_, input_, *parser_,
                              [self = this->shared_from_this()](error_code error, size_t bytes) {
                                  self->bodyBytes_ += bytes;
                                  self->Account(self->parser_->get().body().capacity());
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
        Refuse(UnreadableRequestResponse(error, parser_->get(), buffered, serving_.headLimits));
    }

    /// Closes after the answer: where a next request would begin is unknown. What was read of the request goes at
    /// once, as the connection may linger a while to let its client see the answer.
    void Refuse(const HttpResponse& response) {
        slot_.MarkBusy();
        parser_.reset();
        Write(response, false);
    }

    /// What the connection holds for its client: the body it reads, or the answer it writes.
    void Account(size_t bodyBytes) { share_.Hold(bodyBytes + (output_.empty() ? 0 : output_.capacity())); }

    void OnRequest() {
        // While its token is checked, nothing is owed to the client yet: it stays idle, and may give way.
        if (AsksForWebSocket(parser_->get())) {
            // A relay connection serves one client for as long as it lasts, also one that came through a proxy.
            if (!slot_.CountUnder(clientAddress_))
                return Refuse(NoRoomResponse());
            CheckUpgrade();
            return;
        }
        slot_.MarkBusy();
        const bool keepAlive = parser_->keep_alive();
        HttpRequest request = ToRequest(parser_->release(), clientAddress_);
        // The body goes with the request, and counts until the call is done with it: closing the connection would
        // not free it sooner.
        Account(0);
        if (!request.body.empty()) {
            auto body = std::make_shared<MemoryBudget::Share>(serving_.budget->Open(clientAddress_, nullptr));
            body->Hold(request.body.capacity());
            request.bodyHeld = std::move(body);
        }
        // The response may come from another thread.
        serving_.requests(std::move(request), [self = this->shared_from_this(), keepAlive](HttpResponse response) {
            asio::dispatch(self->stream_.get_executor(),
                           [self, keepAlive, response = std::move(response)] { self->Write(response, keepAlive); });
        });
    }

    /// The protocol switches only once the check has let it; a refusal is answered as a request would be.
    void CheckUpgrade() {
        serving_.checkUpgrade(WithoutBody(parser_->get(), clientAddress_),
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
        const BeastRequest& upgrade = parser_->get();
        OpenWebSocket(std::move(stream_), input_.cdata(), UpgradeOf(upgrade), WithoutBody(upgrade, clientAddress_),
                      std::move(slot_), serving_);
    }

    bool AsksForWebSocket(const BeastRequest& request) const {
        return serving_.webSockets && websocket::is_upgrade(request) &&
               OriginFormOf(request.target()) == serving_.webSocketPath;
    }

    /// Once the address's share of the upload has room for the answer. Until then nothing more is read of the
    /// connection, and the answer counts in the budget.
    void Write(const HttpResponse& response, bool keepAlive) {
        output_ = Serialize(response, keepAlive);
        Account(0);
        const auto wait = serving_.uploads->Take(clientAddress_, output_.size());
        if (wait <= Timer::duration::zero())
            return Send(keepAlive);
        // The client's patience runs from when its answer goes.
        deadline_.cancel();
        waiting_ = UploadShares::Taken(serving_.uploads, clientAddress_, output_.size());
        upload_.expires_after(wait);
        upload_.async_wait([self = this->shared_from_this(), keepAlive](error_code error) {
            if (error)
                return;
            self->waiting_.Keep();
            self->Send(keepAlive);
        });
    }

    void Send(bool keepAlive) {
        RestartDeadline();
        asio::async_write(stream_, asio::buffer(output_),
                          [self = this->shared_from_this(), keepAlive](error_code error, size_t) {
                              if (!error)
                                  self->OnWritten(keepAlive);
                          });
    }

    void OnWritten(bool keepAlive) {
        // Assigning an empty string would keep the buffer.
        std::string().swap(output_);
        Account(0);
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
    /// Until the answer's turn on the upload of its address, and what it took of the share meanwhile.
    Timer upload_;
    UploadShares::Taken waiting_;
    const Serving& serving_;
    ConnectionCaps::Slot slot_;
    MemoryBudget::Share share_;
    const std::optional<asio::ip::address> peer_;
    const std::string peerNetwork_;
    /// Of the request being served: the peer's network until its head has been read.
    std::string clientAddress_;
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    /// What the body has taken on the wire so far.
    size_t bodyBytes_ = 0;
    std::string output_;
    /// While a TLS handshake has its place.
    HandshakeTurns::Turn turn_;
    std::optional<Timer> turnEnd_;
};

} // namespace

void ServeHttp(Socket socket, asio::ssl::context* tls, ConnectionCaps::Slot slot,
               const std::optional<asio::ip::address>& peer, const Serving& serving) {
    const auto strand = socket.get_executor();
    if (tls) {
        auto connection =
            std::make_shared<Connection<TlsStream>>(TlsStream(std::move(socket), *tls), std::move(slot), peer, serving);
        asio::dispatch(strand, [connection] { connection->Start(); });
    } else {
        auto connection = std::make_shared<Connection<Socket>>(std::move(socket), std::move(slot), peer, serving);
        asio::dispatch(strand, [connection] { connection->Start(); });
    }
}

} // namespace zentara::server
