#include "server/http/WebSocketConnection.h"

#include "server/http/CloseFrames.h"
#include "server/http/WebSocket.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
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
    /// How many bytes the client has taken so far.
    uint64_t SentBytes() const { return sentBytes_; }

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
                    sentBytes_ += count;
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
    uint64_t sentBytes_ = 0;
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

using Timer = asio::steady_timer::rebind_executor<Strand>::other;

constexpr size_t FirstMessageLimitBytes = 1024;
/// What a read buffer may keep between messages; only what it holds beyond this counts against the memory budget.
constexpr size_t BaseReadBytes = 64 * 1024;
constexpr size_t ReadPieceBytes = 64 * 1024;
/// How long a client that is being closed may take to see the close before its connection just ends, and how often
/// it must have taken some of it meanwhile.
constexpr Milliseconds CloseGrace{1000};
constexpr Milliseconds ClosingLook{100};
const websocket::close_reason ShortOfMemory{websocket::close_code::try_again_later,
                                            "The server is short of memory. Please try again."};
const websocket::close_reason LeftUnread{websocket::close_code::policy_error, "What the server sent was left unread."};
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
    WebSocketConnection(Stream stream, asio::const_buffer early, ConnectionCaps::Slot slot, const Serving& serving)
        : stream_(std::move(stream)), handler_(*serving.webSockets), slot_(std::move(slot)),
          unreadOutput_(serving.unreadOutput), mostWaitingBytes_(serving.webSocketWaitingBytes),
          mostQueuedBytes_(serving.webSocketUnreadBytes), budget_(*serving.budget), closes_(serving.closes),
          watch_(stream_.get_executor()) {
        auto& buffered = stream_.next_layer().next_layer().buffer();
        buffered.commit(asio::buffer_copy(buffered.prepare(early.size()), early));
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(FirstMessageLimitBytes);
        stream_.set_option(websocket::stream_base::timeout{serving.patience, websocket::stream_base::none(), false});
    }

    void Start(const http::request<http::empty_body>& upgrade, HttpRequest request) {
        // Until the handler admits it, it may be closed to make room for another, as an idle connection. The caps
        // may have done so while its upgrade was checked, with a closer that found nothing left to close.
        if (!MarkIdle())
            return AbortNow();
        address_ = request.clientAddress;
        share_ = budget_.Open(address_, [weak = this->weak_from_this()] {
            if (const auto self = weak.lock())
                asio::post(self->stream_.get_executor(), [self] { self->Shed(ShortOfMemory); });
        });
        // Closing the connection would not free what its handler keeps of it any sooner.
        putAside_ = budget_.Open(address_, nullptr);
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

    void PutAside(size_t bytes) override {
        putAsideBytes_ += QueueEntryBytes + bytes;
        putAside_.Add(QueueEntryBytes + bytes);
    }

    // Costs the strand nothing unless reading waits for it, so that a message passed on costs no extra hand-over.
    void Done(size_t bytes) override {
        putAside_.Remove(QueueEntryBytes + bytes);
        const size_t waiting = putAsideBytes_ -= QueueEntryBytes + bytes;
        if (waiting <= mostWaitingBytes_ && readingPaused_)
            OnStrand([](WebSocketConnection& self) { self.ResumeReading(); });
    }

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
        if (queuedBytes_ > mostQueuedBytes_) {
            if (closes_)
                closes_->Note("more of its output waited than a connection may keep", address_, queuedBytes_);
            return AbortNow();
        }
        outbox_.push_back(std::move(message));
        Account();
        if (outbox_.size() == 1) {
            WatchOutput();
            WriteNext();
        }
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
        watch_.cancel();
    }

    /// Lets go of what waits unread and closes with a code that says why. The close follows the message on its way,
    /// which stays until it has gone or the client has had its grace; when memory is short, it cannot wait for that,
    /// and the connection just ends.
    void Shed(const websocket::close_reason& reason) {
        if (std::exchange(shed_, true))
            return;
        // The budget tells of its own closes.
        if (closes_ && reason.code == LeftUnread.code)
            closes_->Note("its output was left unread", address_, queuedBytes_);
        closing_ = true;
        const size_t writing = outbox_.empty() ? 0 : 1;
        while (outbox_.size() > writing)
            outbox_.pop_back();
        queuedBytes_ = writing ? QueueEntryBytes + outbox_.front().size() : 0;
        Account();
        if (writing && reason.code == ShortOfMemory.code)
            return AbortNow();
        SendClose(reason);
        graceEnd_ = std::chrono::steady_clock::now() + CloseGrace;
        WatchClosing(stream_.next_layer().SentBytes());
    }

    /// A client that takes nothing more would keep the message on its way, and never see the close anyway.
    void WatchClosing(uint64_t sentBefore) {
        watch_.expires_after(ClosingLook);
        watch_.async_wait([self = this->shared_from_this(), sentBefore](error_code error) {
            if (error)
                return;
            const uint64_t sent = self->stream_.next_layer().SentBytes();
            if (sent == sentBefore || std::chrono::steady_clock::now() >= self->graceEnd_)
                return self->AbortNow();
            self->WatchClosing(sent);
        });
    }

    void SendClose(const websocket::close_reason& reason) {
        if (std::exchange(closeSent_, true))
            return;
        stream_.async_close(reason, [self = this->shared_from_this()](error_code) {});
    }

    /// While output waits, looks every so often whether the client has taken any of it since the last look.
    void WatchOutput() {
        if (std::exchange(watching_, true) || shed_)
            return;
        sentAtLastLook_ = stream_.next_layer().SentBytes();
        watch_.expires_after(unreadOutput_);
        watch_.async_wait([self = this->shared_from_this()](error_code error) {
            self->watching_ = false;
            if (error || self->shed_ || self->outbox_.empty())
                return;
            if (self->stream_.next_layer().SentBytes() == self->sentAtLastLook_)
                return self->Shed(LeftUnread);
            self->WatchOutput();
        });
    }

    /// What the connection holds for its client: its queue, and its read buffer where a large message grew it.
    void Account() {
        const size_t reading = input_.capacity() > BaseReadBytes ? input_.capacity() - BaseReadBytes : 0;
        share_.Hold(queuedBytes_ + reading);
    }

    /// Piece by piece, so that a large message counts against the budget while it arrives.
    void ReadNext() {
        stream_.async_read_some(input_, ReadPieceBytes,
                                [self = this->shared_from_this()](error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(error_code error) {
        if (error) {
            AbortNow();
            // The handler may keep the connection a while longer, but no longer what it held.
            input_.clear();
            input_.shrink_to_fit();
            Account();
            handler_.OnClosed(*this);
            return;
        }
        if (!stream_.is_message_done()) {
            Account();
            return ReadNext();
        }
        std::string message = boost::beast::buffers_to_string(input_.data());
        input_.clear();
        // A buffer that grew for one large message would otherwise keep its size for as long as the connection.
        if (input_.capacity() > BaseReadBytes) {
            input_.shrink_to_fit();
            Account();
        }
        handler_.OnMessage(*this, std::move(message));
        // A client that sends faster than its handler deals with the messages waits with the rest: its socket is
        // read again once that has caught up.
        if (putAsideBytes_ <= mostWaitingBytes_)
            return ReadNext();
        readingPaused_ = true;
        // The handler may have caught up before it could see the pause.
        ResumeReading();
    }

    void ResumeReading() {
        if (putAsideBytes_ <= mostWaitingBytes_ && readingPaused_.exchange(false))
            ReadNext();
    }

    void WriteNext() {
        const auto self = this->shared_from_this();
        if (!outbox_.empty())
            stream_.async_write(asio::buffer(outbox_.front()),
                                [self](error_code error, size_t) { self->OnWritten(error); });
        else if (closing_)
            SendClose(websocket::close_code::normal);
    }

    void OnWritten(error_code error) {
        if (error) {
            AbortNow();
            outbox_.clear();
            queuedBytes_ = 0;
            Account();
            return;
        }
        queuedBytes_ -= QueueEntryBytes + outbox_.front().size();
        outbox_.pop_front();
        Account();
        WriteNext();
    }

    websocket::stream<CloseAnswering<boost::beast::buffered_read_stream<Stream, boost::beast::flat_buffer>>, false>
        stream_;
    WebSocketHandler& handler_;
    ConnectionCaps::Slot slot_;
    const Milliseconds unreadOutput_;
    const size_t mostWaitingBytes_;
    const size_t mostQueuedBytes_;
    MemoryBudget& budget_;
    CloseLog* closes_;
    std::string address_;
    MemoryBudget::Share share_;
    /// What the handler keeps of the messages read until it has dealt with them; changed on either thread.
    MemoryBudget::Share putAside_;
    boost::beast::flat_buffer input_;
    std::deque<std::string> outbox_;
    size_t queuedBytes_ = 0;
    /// What the handler has put aside of the messages read, and not yet dealt with.
    std::atomic<size_t> putAsideBytes_ = 0;
    /// Only the strand sets it.
    std::atomic<bool> readingPaused_ = false;
    bool closing_ = false;
    bool closeSent_ = false;
    /// Closed to free memory or because its output stayed unread.
    bool shed_ = false;
    /// For output left unread, and then for the grace after a close that frees memory.
    Timer watch_;
    bool watching_ = false;
    uint64_t sentAtLastLook_ = 0;
    std::chrono::steady_clock::time_point graceEnd_;
};

template <class Stream>
void Open(Stream stream, asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
          ConnectionCaps::Slot slot, const Serving& serving) {
    std::make_shared<WebSocketConnection<Stream>>(std::move(stream), early, std::move(slot), serving)
        ->Start(HeadOf(upgrade), std::move(request));
}

} // namespace

void OpenWebSocket(Socket stream, asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
                   ConnectionCaps::Slot slot, const Serving& serving) {
    Open(std::move(stream), early, upgrade, std::move(request), std::move(slot), serving);
}

void OpenWebSocket(TlsStream stream, asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
                   ConnectionCaps::Slot slot, const Serving& serving) {
    Open(std::move(stream), early, upgrade, std::move(request), std::move(slot), serving);
}

} // namespace zentara::server
