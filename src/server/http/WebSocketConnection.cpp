#include "server/http/WebSocketConnection.h"

#include "server/http/CloseFrames.h"
#include "server/http/WebSocket.h"

#include <boost/asio/dispatch.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <optional>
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
using boost::system::error_code;

constexpr size_t FirstMessageLimitBytes = 1024;
/// What a queued message costs besides its bytes, roughly.
constexpr size_t QueueEntryBytes = 64;

/// The upgrade request again, for the handshake: its head is all the answer is made from.
http::request<http::empty_body> HeadOf(const UpgradeRequest& upgrade) {
    http::request<http::empty_body> head;
    head.method_string(upgrade.method);
    head.target(upgrade.target);
    head.version(upgrade.version);
    for (const auto& [name, value] : upgrade.fields)
        head.insert(name, value);
    return head;
}

/// A connection after its upgrade. Lives as long as its handler wants it or an operation is pending.
template <class Stream>
class WebSocketConnection final : public WebSocket, public std::enable_shared_from_this<WebSocketConnection<Stream>> {
public:
    /// `early` holds what the client sent after the upgrade request, which is read first.
    WebSocketConnection(Stream stream, asio::const_buffer early, ConnectionCaps::Slot slot, Milliseconds patience,
                        WebSocketHandler& handler)
        : stream_(std::move(stream)), handler_(handler), slot_(std::move(slot)) {
        auto& buffered = stream_.next_layer().next_layer().buffer();
        buffered.commit(asio::buffer_copy(buffered.prepare(early.size()), early));
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(FirstMessageLimitBytes);
        stream_.set_option(websocket::stream_base::timeout{patience, websocket::stream_base::none(), false});
    }

    void Start(const http::request<http::empty_body>& upgrade, HttpRequest request) {
        // Until the handler admits it, it may be closed to make room for another, as an idle connection. The caps
        // may have done so while its upgrade was checked, with a closer that found nothing left to close.
        if (!MarkIdle())
            return AbortNow();
        stream_.async_accept(upgrade,
                             [self = this->shared_from_this(), request = std::move(request)](error_code error) {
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
template <class Stream>
void Open(Stream stream, asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
          ConnectionCaps::Slot slot, Milliseconds patience, WebSocketHandler& handler) {
    std::make_shared<WebSocketConnection<Stream>>(std::move(stream), early, std::move(slot), patience, handler)
        ->Start(HeadOf(upgrade), std::move(request));
}

} // namespace

void OpenWebSocket(Socket stream, asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
                   ConnectionCaps::Slot slot, Milliseconds patience, WebSocketHandler& handler) {
    Open(std::move(stream), early, upgrade, std::move(request), std::move(slot), patience, handler);
}

void OpenWebSocket(TlsStream stream, asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
                   ConnectionCaps::Slot slot, Milliseconds patience, WebSocketHandler& handler) {
    Open(std::move(stream), early, upgrade, std::move(request), std::move(slot), patience, handler);
}

} // namespace zentara::server
