#include "server/limits/TrustedProxies.h"

#include "core/Numbers.h"
#include "server/limits/ClientNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zentara::server {
namespace {

namespace asio = boost::asio;
using Address = asio::ip::address;

constexpr int V4Bits = 32;
constexpr int V6Bits = 128;
/// Where an IPv4 address begins inside the IPv6 address it is mapped to.
constexpr int MappedV4Offset = V6Bits - V4Bits;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// Splits at each separator outside a quoted string. Empty parts stay, for the caller to judge.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    bool quoted = false;
    size_t begin = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (quoted && text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted && text[at] == separator) {
            parts.push_back(text.substr(begin, at - begin));
            begin = at + 1;
        }
    }
    parts.push_back(text.substr(begin));
    return parts;
}

/// The elements of every value of a field that is a comma-separated list; empty elements are no elements.
std::vector<std::string_view> ElementsOf(const std::vector<std::string_view>& values) {
    std::vector<std::string_view> elements;
    for (const std::string_view value : values) {
        for (const std::string_view part : SplitOutsideQuotes(value, ','))
            if (const std::string_view element = Trimmed(part); !element.empty())
                elements.push_back(element);
    }
    return elements;
}

/// A port, or a prefix's bits: a few decimal digits.
bool IsShortNumber(std::string_view text) {
    return !text.empty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// As written: an IPv4 address mapped into IPv6 is still an IPv6 address here, for the form to be judged.
std::optional<Address> AddressOf(std::string_view text) {
    boost::system::error_code error;
    const Address address = asio::ip::make_address(text, error);
    return error ? std::nullopt : std::optional(address);
}

/// "1.2.3.4", "1.2.3.4:80", "[2001:db8::1]" or "[2001:db8::1]:80"; and, where `bareV6` allows, "2001:db8::1".
/// `isPort` judges what follows the address's colon.
template <class IsPortOf>
std::optional<Address> NodeOf(std::string_view node, bool bareV6, IsPortOf isPort) {
    if (node.starts_with('[')) {
        const size_t close = node.find(']');
        if (close == node.npos)
            return std::nullopt;
        const std::string_view rest = node.substr(close + 1);
        if (!rest.empty() && !(rest.starts_with(':') && isPort(rest.substr(1))))
            return std::nullopt;
        const std::optional<Address> address = AddressOf(node.substr(1, close - 1));
        return address && address->is_v6() ? address : std::nullopt;
    }
    const size_t colon = node.find(':');
    if (colon != node.npos && node.find(':', colon + 1) == node.npos) {
        if (!isPort(node.substr(colon + 1)))
            return std::nullopt;
        const std::optional<Address> address = AddressOf(node.substr(0, colon));
        return address && address->is_v4() ? address : std::nullopt;
    }
    const std::optional<Address> address = AddressOf(node);
    return address && (address->is_v4() || bareV6) ? address : std::nullopt;
}

/// A quoted string without its quotes and escapes, or a token as it is.
std::optional<std::string> Unquoted(std::string_view value) {
    if (!value.starts_with('"'))
        return std::string(value);
    std::string text;
    for (size_t at = 1; at < value.size(); ++at) {
        if (value[at] == '"')
            return at + 1 == value.size() ? std::optional(text) : std::nullopt;
        if (value[at] == '\\' && ++at == value.size())
            break;
        text += value[at];
    }
    return std::nullopt;
}

/// The node of a `Forwarded` element's `for=`. An unknown or hidden node (`unknown`, `_name`) cannot be counted, and
/// a port may be hidden (`_name`) as well.
std::optional<Address> ForwardedNodeOf(std::string_view element) {
    std::optional<std::string> node;
    for (const std::string_view pair : SplitOutsideQuotes(element, ';')) {
        const std::string_view trimmed = Trimmed(pair);
        const size_t equals = trimmed.find('=');
        if (equals == trimmed.npos)
            continue;
        std::string name(Trimmed(trimmed.substr(0, equals)));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name != "for")
            continue;
        // Twice in one element, the hop is in doubt.
        if (node)
            return std::nullopt;
        node = Unquoted(Trimmed(trimmed.substr(equals + 1)));
        if (!node)
            return std::nullopt;
    }
    if (!node)
        return std::nullopt;
    return NodeOf(*node, false, [](std::string_view port) { return IsShortNumber(port) || port.starts_with('_'); });
}

std::vector<std::optional<Address>> HopsOfForwardedFor(const std::vector<std::string_view>& values) {
    std::vector<std::optional<Address>> hops;
    for (const std::string_view element : ElementsOf(values))
        hops.push_back(NodeOf(element, true, IsShortNumber));
    return hops;
}

std::vector<std::optional<Address>> HopsOfForwarded(const std::vector<std::string_view>& values) {
    std::vector<std::optional<Address>> hops;
    for (const std::string_view element : ElementsOf(values))
        hops.push_back(ForwardedNodeOf(element));
    return hops;
}

template <class Bytes>
bool SharePrefix(const Bytes& one, const Bytes& other, int bits) {
    const int whole = bits / 8;
    if (!std::equal(one.begin(), one.begin() + whole, other.begin()))
        return false;
    const int rest = bits % 8;
    if (rest == 0)
        return true;
    const auto mask = static_cast<unsigned char>(0xff << (8 - rest));
    return (one[whole] & mask) == (other[whole] & mask);
}

} // namespace

void TrustedProxies::Add(std::string_view network) {
    const auto refuse = [&] {
        return std::invalid_argument(fmt::format(
            "--trusted-proxy expects ADDRESS or ADDRESS/BITS, such as 10.0.0.7 or fd00::/8, not \"{}\".", network));
    };
    const size_t slash = network.find('/');
    boost::system::error_code error;
    const Address written = asio::ip::make_address(network.substr(0, slash), error);
    if (error)
        throw refuse();
    const int most = written.is_v4() ? V4Bits : V6Bits;
    int bits = most;
    if (slash != network.npos) {
        const std::string_view count = network.substr(slash + 1);
        const std::optional<int> parsed = IsShortNumber(count) ? core::ParseInt(count) : std::nullopt;
        if (!parsed || *parsed > most)
            throw refuse();
        bits = *parsed;
    }
    // An IPv4 network written as mapped into IPv6 is the IPv4 network, as the peers are taken.
    const Address base = Unmapped(written);
    if (base.is_v4() && written.is_v6()) {
        if (bits < MappedV4Offset)
            throw refuse();
        bits -= MappedV4Offset;
    }
    networks_.push_back({base, bits});
}

bool TrustedProxies::Contains(const Address& peer) const {
    const Address address = Unmapped(peer);
    return std::any_of(networks_.begin(), networks_.end(), [&](const Network& network) {
        if (network.base.is_v4() != address.is_v4())
            return false;
        return address.is_v4() ? SharePrefix(network.base.to_v4().to_bytes(), address.to_v4().to_bytes(), network.bits)
                               : SharePrefix(network.base.to_v6().to_bytes(), address.to_v6().to_bytes(), network.bits);
    });
}

std::string TrustedProxies::ClientOf(const Address& peer, const ForwardingFields& fields) const {
    const std::string own = NetworkOf(peer);
    if (!Contains(peer))
        return own;
    const bool hasForwardedFor = !fields.forwardedFor.empty(), hasForwarded = !fields.forwarded.empty();
    const Hop forwardedFor = hasForwardedFor ? ClientOfHops(HopsOfForwardedFor(fields.forwardedFor)) : std::nullopt;
    const Hop forwarded = hasForwarded ? ClientOfHops(HopsOfForwarded(fields.forwarded)) : std::nullopt;
    // A field that the proxy left as the client wrote it may stand beside the one it keeps: if they disagree, neither
    // can be told from the other.
    if (hasForwardedFor && hasForwarded)
        return forwardedFor && forwarded && NetworkOf(*forwardedFor) == NetworkOf(*forwarded) ? NetworkOf(*forwarded)
                                                                                              : own;
    if (forwardedFor)
        return NetworkOf(*forwardedFor);
    if (forwarded)
        return NetworkOf(*forwarded);
    return own;
}

TrustedProxies::Hop TrustedProxies::ClientOfHops(const std::vector<Hop>& hops) const {
    Hop farthest;
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        if (!*hop)
            return std::nullopt;
        if (!Contains(**hop))
            return *hop;
        farthest = *hop;
    }
    return farthest;
}

} // namespace zentara::server
