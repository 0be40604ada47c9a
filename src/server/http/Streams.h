#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>

namespace zentara::server {

/// A connection's operations and timer share a strand, so that one thread at a time serves it.
using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
using Socket = boost::asio::ip::tcp::socket::rebind_executor<Strand>::other;
using TlsStream = boost::asio::ssl::stream<Socket>;
using Milliseconds = std::chrono::milliseconds;

} // namespace zentara::server
