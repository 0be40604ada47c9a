#pragma once

#include "server/http/Http.h"
#include "server/http/Serving.h"
#include "server/limits/ConnectionCaps.h"

#include <boost/asio/buffer.hpp>

#include <string>
#include <utility>
#include <vector>

namespace zentara::server {

/// A request to open a WebSocket, as it was read: what the handshake's answer is made from.
struct UpgradeRequest {
    std::string method;
    std::string target;
    unsigned version = 11;
    /// Names and values, in their order.
    std::vector<std::pair<std::string, std::string>> fields;
};

/// Answers the upgrade and hands the WebSocket to the handler once it is open. `early` is what the client sent after
/// the upgrade request, which is read first; `request` is what the handler is told of the upgrade request.
void OpenWebSocket(Socket stream, boost::asio::const_buffer early, const UpgradeRequest& upgrade, HttpRequest request,
                   ConnectionCaps::Slot slot, const Serving& serving);
void OpenWebSocket(TlsStream stream, boost::asio::const_buffer early, const UpgradeRequest& upgrade,
                   HttpRequest request, ConnectionCaps::Slot slot, const Serving& serving);

} // namespace zentara::server
