#pragma once

#include "server/http/Serving.h"
#include "server/limits/ConnectionCaps.h"

#include <boost/asio/ssl/context.hpp>

#include <string>

namespace zentara::server {

/// Serves a newly accepted connection on its strand, over TLS where `tls` is given: reads a request, answers it, and
/// starts over, until the client leaves, or asks for a WebSocket and is let through.
void ServeHttp(Socket socket, boost::asio::ssl::context* tls, ConnectionCaps::Slot slot, std::string clientAddress,
               const Serving& serving);

} // namespace zentara::server
