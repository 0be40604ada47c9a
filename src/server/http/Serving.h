#pragma once

#include "server/http/HttpServer.h"
#include "server/http/Streams.h"
#include "server/limits/CloseLog.h"
#include "server/limits/HandshakeTurns.h"
#include "server/limits/MemoryBudget.h"
#include "server/limits/UploadShares.h"

#include <string>

namespace zentara::server {

/// What every connection of one server is served with. It outlives them all.
struct Serving {
    HttpServer::RequestHandler requests;
    HeadLimits headLimits;
    Milliseconds patience{30'000};
    /// A WebSocket whose client takes no byte of its output for so long is closed.
    Milliseconds unreadOutput{10'000};
    /// While a WebSocket's messages that its handler has put aside hold more than this, the connection reads no more.
    size_t webSocketWaitingBytes = size_t{256} << 10;
    /// A WebSocket whose output waiting unread holds more than this is closed.
    size_t webSocketUnreadBytes = size_t{8} << 20;
    MemoryBudget* budget = nullptr;
    /// What each client address may still be sent in answers.
    UploadShares* uploads = nullptr;
    /// Where closes for memory or unread output are told.
    CloseLog* closes = nullptr;
    /// Where TLS handshakes wait for their turn.
    HandshakeTurns* handshakes = nullptr;
    /// How long a handshake keeps its place among those under way.
    Milliseconds handshakeTurn{1'000};
    std::string webSocketPath;
    WebSocketHandler* webSockets = nullptr;
    HttpServer::UpgradeCheck checkUpgrade;
    /// Whose word on a request's client is taken.
    const TrustedProxies* proxies = nullptr;
};

} // namespace zentara::server
