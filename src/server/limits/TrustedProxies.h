#pragma once

#include <boost/asio/ip/address.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::server {

/// The values of the fields in which proxies name the clients they pass on, each field's in the order of the head.
struct ForwardingFields {
    /// `X-Forwarded-For`: addresses, the client's first and the last proxy's peer last.
    std::vector<std::string_view> forwardedFor;
    /// `Forwarded`: elements with `for=` in the same order.
    std::vector<std::string_view> forwarded;
};

/// The proxies in front of the server whose word on a request's client is taken. Behind a proxy every client has the
/// proxy's address; a request that comes from a trusted one counts under the client that the proxy names, and one
/// from any other peer under the peer, whatever it writes in those fields. Set up before the server starts, then only
/// read, from any thread.
class TrustedProxies {
public:
    /// Adds "ADDRESS[/BITS]", such as 10.0.0.7, 10.0.0.0/8 or fd00::/8. Throws std::invalid_argument, with a message
    /// for the operator, if it is not one.
    void Add(std::string_view network);

    bool Empty() const { return networks_.empty(); }
    /// Whether requests from this peer are believed about their client. Such a peer is no single client: whatever
    /// counts per address at its door leaves it out, and counts its requests' clients instead.
    bool Contains(const boost::asio::ip::address& peer) const;

    /// The network (as NetworkOf) that a request from `peer` counts under. From a trusted peer, the rightmost address
    /// of the fields that is not itself trusted, or the farthest if all are; the peer's own when the fields are
    /// missing, name a hop it cannot read (unknown, hidden or malformed), or name two different clients between them.
    std::string ClientOf(const boost::asio::ip::address& peer, const ForwardingFields& fields) const;

private:
    struct Network {
        boost::asio::ip::address base;
        int bits = 0;
    };

    /// One address that a field names; none where it names a hop that cannot be read.
    using Hop = std::optional<boost::asio::ip::address>;

    /// The client that the hops name, read from the right; none if the one it ends at is unreadable, or there is none.
    Hop ClientOfHops(const std::vector<Hop>& hops) const;

    std::vector<Network> networks_;
};

} // namespace zentara::server
