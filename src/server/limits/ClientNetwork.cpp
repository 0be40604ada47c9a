/*
 * Builds the text key that a client's limits are counted under, unwrapping IPv4-mapped IPv6 first
 * so that both forms of one address give the same key.
 */
#include "server/limits/ClientNetwork.h"

#include <algorithm>

namespace zentara::server {

namespace asio = boost::asio;

std::string NetworkOf(const asio::ip::address& address) {
    const asio::ip::address unmapped = Unmapped(address);
    if (unmapped.is_v4())
        return unmapped.to_string();
    asio::ip::address_v6::bytes_type bytes = unmapped.to_v6().to_bytes();
    // Bytes 8 to 15 are the lower 64 bits.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

asio::ip::address Unmapped(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

} // namespace zentara::server
