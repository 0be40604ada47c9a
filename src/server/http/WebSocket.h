#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zentara::server {

struct HttpRequest;

/// A client's connection for binary messages. No operation waits, and none calls the handler back. Any thread may
/// call them: they continue on the connection's own.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// A longer message ends the connection. At first the limit is small.
    virtual void SetMessageLimit(size_t bytes) = 0;
    /// A client that lets more than the server's bound (ServerLimits::relayUnreadOutputBytesPerConnection) pile up
    /// unread is dropped.
    virtual void Send(std::string message) = 0;
    /// Closes once everything queued has been sent.
    virtual void Close() = 0;
    virtual void Abort() = 0;
    /// Until then the connection caps may close it to make room for another, as they close idle connections.
    virtual void MarkAdmitted() = 0;
    /// From then on, while it closes, it is idle again: what it still owes its client never keeps another out.
    virtual void MarkDismissed() = 0;

    /// For a handler that deals with a message later, from OnMessage: the message waits, and counts, until Done. While
    /// what waits so holds more than the server's bound (ServerLimits::relayWaitingBytesPerConnection), the connection
    /// reads no more.
    virtual void PutAside(size_t bytes) = 0;
    /// From any thread, once for each PutAside.
    virtual void Done(size_t bytes) = 0;
};

/// Bytes that a handler has put aside, given back once this ends, on every path: by its scope or its owner's.
class PutAsideBytes {
public:
    /// Takes over bytes that were put aside already.
    PutAsideBytes(WebSocket& socket, size_t bytes) : socket_(&socket), bytes_(bytes) {}
    PutAsideBytes(PutAsideBytes&& other) noexcept
        : socket_(std::exchange(other.socket_, nullptr)), bytes_(other.bytes_) {}
    PutAsideBytes(const PutAsideBytes&) = delete;
    PutAsideBytes& operator=(const PutAsideBytes&) = delete;
    PutAsideBytes& operator=(PutAsideBytes&&) = delete;
    ~PutAsideBytes() {
        if (socket_)
            socket_->Done(bytes_);
    }

private:
    WebSocket* socket_;
    size_t bytes_;
};

/// Serves the WebSockets of one path. It is called on the serving threads, for each socket in order, but for two
/// sockets perhaps at once. Every socket that opens also closes.
class WebSocketHandler {
public:
    virtual ~WebSocketHandler() = default;

    virtual void OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) = 0;
    virtual void OnMessage(WebSocket& socket, std::string message) = 0;
    virtual void OnClosed(WebSocket& socket) = 0;
};

} // namespace zentara::server
