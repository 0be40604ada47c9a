/*
 * Opens WebSocket connections over plain TCP or TLS and runs them without a thread of their own:
 * asynchronous operations complete when a socket's Send, Receive or destructor polls the shared
 * event loop. Behind a socket stands a channel, whose handlers lead from name lookup through
 * connect, TLS handshake and upgrade to a chain of reads, while messages leave one at a time from
 * an outbox. Pending handlers hold the channel too, so it can outlive its socket until the aborted
 * operations have run. An error closes the channel, and the first cause is the one the socket
 * reports.
 */
#include "net/WebSocketDialer.h"

#include "core/Json.h"
#include "core/LocalizedFailure.h"
#include "core/Log.h"
#include "core/SystemCauses.h"
#include "net/CertificateRefusal.h"
#include "net/WebSocket.h"
#include "protocol/Relay.h"
#include "protocol/RemoteCall.h"
#include "protocol/WebAddress.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <deque>
#include <optional>
#include <utility>

namespace zentara::net {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using TcpSocket = tcp::socket::rebind_executor<asio::io_context::executor_type>::other;
using TlsStream = asio::ssl::stream<TcpSocket>;

constexpr size_t WriteChunkBytes = 64 << 10;
/// Reading pauses above this, so that a flood cannot hold up a frame.
constexpr size_t MaxInboxBytes = 4 << 20;
// Counted beside the bytes, so that a flood of tiny or empty messages pauses the reading too.
constexpr size_t MaxInboxMessages = 1024;
/// The connection is given up above this: a peer can ask for states faster than they leave.
constexpr size_t MaxOutboxBytes = 32 << 20;

struct Destination {
    bool usesTls = false;
    /// An IPv6 address is without its brackets.
    std::string host;
    std::string port;
    // Unlike host, this keeps an IPv6 address in its brackets and ends in the port, as the HTTP
    // Host header needs it.
    std::string hostHeader;
    std::string path;
};

/// Reads the address with the parser that the HTTP requests go through.
std::optional<Destination> DestinationOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!protocol::IsSecureOrLoopback(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        // The flag fills in the scheme's usual port when the address names none, so an https
        // address without one yields 443. The text is curl's allocation and goes back through
        // curl_free.
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return std::string(text ? text : "");
    };
    const std::string host = part(CURLUPART_HOST);
    // The address carries an HTTP scheme, and https is what selects TLS. From a bracketed host of
    // 12 characters, substr(1, 10) takes the 10 inside, the form that make_address can read.
    return Destination{.usesTls = part(CURLUPART_SCHEME) == "https",
                       .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
                       .port = part(CURLUPART_PORT),
                       .hostHeader = host + ":" + part(CURLUPART_PORT),
                       .path = part(CURLUPART_PATH)};
}

/// The game's words for a socket's failure that the system or the network library names, if it is a common one.
std::optional<core::TextPair> CommonSocketCauseOf(const error_code& error) {
    if (error.category() == boost::system::system_category())
        return core::CommonCauseOf(std::error_code(error.value(), std::generic_category()));
    if (error == asio::error::host_not_found || error == asio::error::host_not_found_try_again ||
        error == asio::error::service_not_found)
        return core::TextPair(core::UnknownServerNameCause);
    // The same event seen from three layers: the stream ended under TCP, during the HTTP upgrade,
    // or without a TLS goodbye.
    if (error == asio::error::eof || error == boost::beast::http::error::end_of_stream ||
        error == asio::ssl::error::stream_truncated)
        return core::TextPair(core::BrokenConnectionCause);
    return std::nullopt;
}

/// A socket's failure: a common cause in the game's words, with the system's words in the log; else the system's words.
core::TextPair SocketFailure(const error_code& error) {
    if (std::optional<core::TextPair> common = CommonSocketCauseOf(error)) {
        Log::Info("[ONLINE] The relay connection failed: {}", error.message());
        return std::move(*common);
    }
    return core::TextPair::Untranslated(error.message());
}

/// An answer to the upgrade other than the switch: the server's message, and whether it is meant for good. Busy,
/// failing or pressed for time, the server may well take the connection a moment later.
std::pair<core::TextPair, bool> ReadDeclinedUpgrade(const websocket::response_type& answer) {
    const unsigned status = answer.result_int();
    // 403 and 404 are for good; 408, 429, 503 and also a 302 are not, so the caller may dial
    // again.
    const bool isForGood = status >= 400 && status < 500 && status != 408 && status != 429;
    const auto failure = core::TryFromJson<protocol::FailureData>(answer.body());
    if (failure && !failure->Message.empty())
        return {core::TextPair::Untranslated(failure->Message), isForGood};
    // Not our server's words: a proxy in front of it, or some other site.
    return {isForGood ? core::TextPair::Format("Der Server hat die Verbindung abgelehnt (HTTP {}).",
                                               "The server refused the connection (HTTP {}).", status)
                      : core::TextPair::Format("Der Server ist nicht verfügbar (HTTP {}).",
                                               "The server is unavailable (HTTP {}).", status),
            isForGood};
}

/// What a connection is, whatever stream it runs on. This base alone is one that never came about.
class Channel {
public:
    virtual ~Channel() = default;

    virtual void Send(std::string) {}
    virtual std::vector<std::string> TakeInbox() { return {}; }

    // The first cause wins. Closing aborts the pending operations, whose handlers call this again
    // with an error that says nothing new, and the socket's destructor calls it with an empty
    // cause.
    virtual void Close(core::TextPair cause) {
        if (std::exchange(state, WebSocket::State::Closed) != WebSocket::State::Closed)
            failure = std::move(cause);
    }

    WebSocket::State state = WebSocket::State::Connecting;
    core::TextPair failure;
    bool wasRefused = false;
    uint16_t closeCode = 0;
};

/// Lives as long as its socket wants it or an operation is pending.
template <class Stream>
class StreamChannel final : public Channel, public std::enable_shared_from_this<StreamChannel<Stream>> {
public:
    StreamChannel(Stream stream, Destination destination, const std::string& bearerToken)
        : stream_(std::move(stream)), resolver_(stream_.get_executor()), destination_(std::move(destination)) {
        stream_.binary(true);
        // A message leaves as a single frame. Client frames have to be masked, so Beast copies the
        // payload through its write buffer piece by piece: 200 KiB pass through in four chunks of
        // at most 64 KiB.
        stream_.auto_fragment(false);
        stream_.write_buffer_bytes(WriteChunkBytes);
        // A longer message makes the read fail, which closes the channel through the usual error
        // path.
        stream_.read_message_max(protocol::MaximumTransportPayloadBytes);
        // The token is captured by value, as the decorator runs later, when the upgrade request is
        // built.
        stream_.set_option(websocket::stream_base::decorator([bearerToken](websocket::request_type& request) {
            request.set(boost::beast::http::field::authorization, "Bearer " + bearerToken);
        }));
    }

    // Kept out of the constructor because the handlers need shared_from_this, which works once a
    // shared_ptr owns the channel. A literal IP address skips the name lookup and goes straight to
    // Connect.
    void Start() {
        error_code notAnAddress;
        const asio::ip::address address = asio::ip::make_address(destination_.host, notAnAddress);
        if constexpr (std::is_same_v<Stream, TlsStream>)
            ExpectHost(notAnAddress.failed());
        if (notAnAddress)
            resolver_.async_resolve(destination_.host, destination_.port, Then(&StreamChannel::OnResolved));
        else
            Connect({tcp::endpoint(address, static_cast<uint16_t>(std::stoi(destination_.port)))});
    }

    void Send(std::string message) override {
        if (state != WebSocket::State::Open)
            return;
        // The total includes the message being written. With 30 MiB waiting, another 5 MiB makes
        // 35, above the limit of 32, and closes the whole connection instead of losing one message
        // from the middle of the stream.
        outboxBytes_ += message.size();
        if (outboxBytes_ > MaxOutboxBytes)
            return Close({"Die Verbindung kommt nicht nach.", "It does not keep up."});
        outbox_.push_back(std::move(message));
        // Beast allows one write at a time. A size of 1 means that nothing was under way;
        // otherwise OnWritten gets to this message in its turn.
        if (outbox_.size() == 1)
            WriteNext();
    }

    std::vector<std::string> TakeInbox() override {
        // Asked before the inbox is emptied, for afterwards the pause would no longer show.
        // Without a pause a read is already pending, and a second one beside it is not allowed.
        const bool readingPaused = IsInboxFull();
        std::vector<std::string> messages = std::exchange(inbox_, {});
        inboxBytes_ = 0;
        if (readingPaused && state == WebSocket::State::Open)
            ReadNext();
        return messages;
    }

    // Drops the TCP connection without sending a close frame. Pending operations are aborted, and
    // their handlers still run when the loop is next polled. Messages already in the inbox can
    // still be taken.
    void Close(core::TextPair cause) override {
        Channel::Close(std::move(cause));
        error_code ignored;
        resolver_.cancel();
        Tcp().close(ignored);
    }

private:
    TcpSocket& Tcp() { return boost::beast::get_lowest_layer(stream_); }

    /// A completion handler that goes on with `step`, or closes the channel on an error.
    template <class... Results>
    auto Then(void (StreamChannel::*step)(Results...)) {
        // The captured pointer keeps the channel alive while the operation is pending. An
        // operation may have succeeded just before Close with its handler still queued; the check
        // of the state ends the chain there.
        return [self = this->shared_from_this(), step](error_code error, Results... results) {
            if (error)
                self->Close(SocketFailure(error));
            else if (self->state != WebSocket::State::Closed)
                (*self.*step)(results...);
        };
    }

    // Has to come before the TLS handshake. Checking the certificate chain alone would accept a
    // valid certificate of some other host. A name is also sent along as the server name
    // indication, which has no form for IP addresses; an address is compared with those in the
    // certificate.
    void ExpectHost(bool isName) {
        SSL* const tls = stream_.next_layer().native_handle();
        const char* const host = destination_.host.c_str();
        const bool expected = isName ? SSL_set1_host(tls, host) && SSL_set_tlsext_host_name(tls, host)
                                     : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host);
        if (!expected)
            throw core::LocalizedError(
                {"Der Name des Servers lässt sich nicht bestätigen.", "The server's name cannot be verified."});
    }

    void OnResolved(const tcp::resolver::results_type& results) { Connect({results.begin(), results.end()}); }

    void Connect(const std::vector<tcp::endpoint>& endpoints) {
        // Tries the endpoints in turn until one accepts, so a name with several addresses survives
        // a dead one.
        asio::async_connect(Tcp(), endpoints, Then(&StreamChannel::OnConnected));
    }

    void OnConnected(const tcp::endpoint&) {
        error_code ignored;
        // Small messages go out at once instead of waiting to be merged. A failure here costs
        // delay and nothing else, so it does not end the connection.
        Tcp().set_option(tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Stream, TlsStream>)
            stream_.next_layer().async_handshake(
                TlsStream::client,
                [self = this->shared_from_this(), shaken = Then(&StreamChannel::Upgrade)](error_code error) {
                    // Asked before the general handler, whose Close would otherwise record the
                    // plain handshake error first and leave wasRefused unset.
                    if (error && self->RefusedCertificate())
                        return;
                    shaken(error);
                });
        else
            Upgrade();
    }

    /// True when the handshake failed at a check of the server's certificate: the channel is then closed for good
    /// with the TLS library's words for the check, as no later dial finds another certificate.
    bool RefusedCertificate() {
        const long check = SSL_get_verify_result(stream_.next_layer().native_handle());
        // The result is also X509_V_OK when no certificate arrived, so a handshake cut off early
        // is treated as an ordinary failure that a new dial may cure.
        if (check == X509_V_OK || state == WebSocket::State::Closed)
            return false;
        Close(CertificateRefusalMessage(X509_verify_cert_error_string(check)));
        wasRefused = true;
        return true;
    }

    void Upgrade() {
        stream_.async_handshake(
            upgradeAnswer_, destination_.hostHeader, destination_.path,
            [self = this->shared_from_this(), opened = Then(&StreamChannel::OnOpen)](error_code error) {
                // A declined upgrade still brought a full HTTP answer. It is kept in a member, as
                // it must outlast the operation, and OnDeclined reads the reason from it.
                if (error == websocket::error::upgrade_declined)
                    self->OnDeclined();
                else
                    opened(error);
            });
    }

    void OnDeclined() {
        // This path goes around Then, so it needs its own check: an answer that comes after Close
        // must not mark the channel as refused.
        if (state == WebSocket::State::Closed)
            return;
        auto [message, isForGood] = ReadDeclinedUpgrade(upgradeAnswer_);
        Close(std::move(message));
        wasRefused = isForGood;
    }

    void OnOpen() {
        // From here on Send accepts messages. One read stays pending until the inbox is full or
        // the channel closes.
        state = WebSocket::State::Open;
        ReadNext();
    }

    // Checked after a message is stored, so the last one may overshoot: one byte below the limit,
    // another whole message is still read.
    bool IsInboxFull() const { return inboxBytes_ >= MaxInboxBytes || inbox_.size() >= MaxInboxMessages; }

    void ReadNext() {
        stream_.async_read(input_, [self = this->shared_from_this(),
                                    read = Then(&StreamChannel::OnRead)](error_code error, size_t bytes) {
            // A close frame from the server gets its own path, because the general one would lose
            // its code and reason.
            if (error == websocket::error::closed)
                self->OnClosedByServer(error);
            else
                read(error, bytes);
        });
    }

    /// The server's close frame: its code tells whether dialling again at once is of any use.
    void OnClosedByServer(error_code error) {
        if (state == WebSocket::State::Closed)
            return;
        const websocket::close_reason& reason = stream_.reason();
        closeCode = reason.code;
        Log::Info("[ONLINE] The relay closed the connection ({}): {}", closeCode,
                  reason.reason.empty() ? error.message() : std::string(reason.reason.data(), reason.reason.size()));
        Close(ClosedByServerMessage(closeCode));
    }

    void OnRead(size_t bytes) {
        inbox_.push_back(boost::beast::buffers_to_string(input_.data()));
        inboxBytes_ += bytes;
        // Beast appends to this buffer, so without the clear the next message would begin with
        // this one.
        input_.clear();
        // With a full inbox no read is started, and TakeInbox has to resume the reading.
        if (!IsInboxFull())
            ReadNext();
    }

    // The operation refers to the string without copying it. It stays at the front until OnWritten
    // removes it, and a deque does not move its elements when Send appends more.
    void WriteNext() { stream_.async_write(asio::buffer(outbox_.front()), Then(&StreamChannel::OnWritten)); }

    void OnWritten(size_t) {
        outboxBytes_ -= outbox_.front().size();
        outbox_.pop_front();
        if (!outbox_.empty())
            WriteNext();
    }

    // The false leaves out Beast's support for message compression.
    websocket::stream<Stream, false> stream_;
    tcp::resolver resolver_;
    Destination destination_;
    websocket::response_type upgradeAnswer_;
    boost::beast::flat_buffer input_;
    std::vector<std::string> inbox_;
    size_t inboxBytes_ = 0;
    std::deque<std::string> outbox_;
    size_t outboxBytes_ = 0;
};

template <class Stream>
std::shared_ptr<Channel> StartChannel(Stream stream, const Destination& destination, const std::string& bearerToken) {
    const auto channel = std::make_shared<StreamChannel<Stream>>(std::move(stream), destination, bearerToken);
    channel->Start();
    return channel;
}

} // namespace

core::TextPair ClosedByServerMessage(uint16_t closeCode) {
    if (protocol::IsShedding(closeCode))
        return {"Der Server ist ausgelastet und hat die Verbindung getrennt.",
                "The server is busy and closed the connection."};
    return {"Der Server hat die Verbindung getrennt.", "The server closed the connection."};
}

// The event loop and TLS settings that the sockets of one dialer share. Polling it for one socket
// also moves the others along.
class WebSocketDialer::Loop {
public:
    explicit Loop(std::string authoritiesFile) : authoritiesFile_(std::move(authoritiesFile)) {}

    std::shared_ptr<Channel> Open(const std::string& url, const std::string& bearerToken) {
        const std::optional<Destination> destination = DestinationOf(url);
        if (!destination)
            throw core::LocalizedError(SecureAddressRequired());
        if (destination->usesTls)
            return StartChannel(TlsStream(TcpSocket(io_), Tls()), *destination, bearerToken);
        return StartChannel(TcpSocket(io_), *destination, bearerToken);
    }

    void RunWhatIsReady() {
        // A poll that runs out of work leaves the context stopped, and without the restart later
        // polls would return at once. Neither call waits for anything to arrive.
        io_.restart();
        io_.poll();
    }

private:
    asio::ssl::context& Tls() {
        if (!tls_) {
            asio::ssl::context tls(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
            tls.set_verify_mode(asio::ssl::verify_peer);
            if (authoritiesFile_.empty())
                tls.set_default_verify_paths();
            else
                tls.load_verify_file(authoritiesFile_);
            // Stored last, so that a certificate file that fails to load leaves nothing half set
            // up, and the next dial over TLS tries again.
            tls_ = std::move(tls);
        }
        return *tls_;
    }

    std::string authoritiesFile_;
    std::optional<asio::ssl::context> tls_;
    // The hint tells Asio to expect one thread. The channels have no locks either, so the sockets
    // of a dialer belong on the same thread.
    asio::io_context io_{1};
};

class WebSocketDialer::Socket final : public WebSocket {
public:
    Socket(std::shared_ptr<Loop> loop, const std::string& url, const std::string& bearerToken)
        : loop_(std::move(loop)) {
        try {
            channel_ = loop_->Open(url, bearerToken);
        } catch (const std::runtime_error& error) {
            // A dial that cannot even start still gives a socket: a bare channel, closed with the
            // message. The caller learns of it from the first Receive, like any later failure.
            channel_ = std::make_shared<Channel>();
            channel_->Close(core::MessageOf(error));
        }
    }

    ~Socket() override {
        try {
            channel_->Close({});
            loop_->RunWhatIsReady(); // lets the aborted operations release the channel
        } catch (...) {
            Log::Unhandled("relay connection", std::current_exception());
        }
    }

    State GetState() const override { return state_; }
    core::TextPair Failure() const override { return channel_->failure; }
    bool WasRefused() const override { return channel_->wasRefused; }
    uint16_t CloseCode() const override { return channel_->closeCode; }

    void Send(std::string message) override {
        channel_->Send(std::move(message));
        // Lets the write get on now instead of at the next Receive. If this closes the channel,
        // GetState does not show it yet.
        loop_->RunWhatIsReady();
    }

    std::vector<std::string> Receive() override {
        loop_->RunWhatIsReady();
        // Taken together with the inbox: messages that arrived ahead of a close are handed over in
        // the same call that first shows Closed.
        state_ = channel_->state;
        return channel_->TakeInbox();
    }

private:
    // Declared before the channel, so that it is released after it.
    std::shared_ptr<Loop> loop_;
    std::shared_ptr<Channel> channel_;
    State state_ = State::Connecting;
};

WebSocketDialer::WebSocketDialer(std::string authoritiesFile) : authoritiesFile_(std::move(authoritiesFile)) {}

std::unique_ptr<WebSocket> WebSocketDialer::Dial(const std::string& url, const std::string& bearerToken) {
    // The sockets share ownership of the loop, so they can outlive the dialer.
    if (!loop_)
        loop_ = std::make_shared<Loop>(authoritiesFile_);
    return std::make_unique<Socket>(loop_, url, bearerToken);
}

} // namespace zentara::net
