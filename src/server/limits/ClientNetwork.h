#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>

namespace zentara::server {

/// What the limits count a client by: an IPv4 address, or the first 64 bits of an IPv6 one, which one client usually
/// holds all of. An IPv4 address mapped into IPv6 counts as itself.
std::string NetworkOf(const boost::asio::ip::address& address);

/// The address as itself: an IPv4 address mapped into IPv6 becomes the IPv4 address.
boost::asio::ip::address Unmapped(const boost::asio::ip::address& address);

} // namespace zentara::server
