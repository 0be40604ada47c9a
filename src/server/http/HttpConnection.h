#pragma once

#include "server/http/Serving.h"
#include "server/limits/ConnectionCaps.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/context.hpp>

#include <optional>

namespace zentara::server {

/// Serves a newly accepted connection on its strand, over TLS where `tls` is given: reads a request, answers it, and
/// starts over, until the client leaves, or asks for a WebSocket and is let through. `peer` is none where the
/// connection had gone before it could be asked.
void ServeHttp(Socket socket, boost::asio::ssl::context* tls, ConnectionCaps::Slot slot,
               const std::optional<boost::asio::ip::address>& peer, const Serving& serving);

} // namespace zentara::server
