/*
 * Judges a web address by its scheme and host, from the text alone and without looking up a name.
 * Both public functions go through ParseOrigin, which lowers the case, cuts out the host and
 * answers nothing for a form it does not accept. IsLoopbackHost then compares that host, so it
 * relies on the lower case and on the port being gone.
 */
#include "protocol/WebAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace zentara::protocol {
namespace {

struct Origin {
    bool secure = false;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string host;
};

// Empty text fails, which rules out an address without a host and a colon without a port number.
bool ConsistsOf(std::string_view text, std::string_view alphabet) {
    return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// Expects lower case. '@', '%' and the backslash are in neither alphabet, so a user name or an
// escaped host is refused here.
bool IsHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']'))
        return ConsistsOf(host.substr(1, host.size() - 2), "0123456789abcdef:.");
    return ConsistsOf(host, "abcdefghijklmnopqrstuvwxyz0123456789-._");
}

std::string_view WithoutPort(std::string_view authority) {
    // The last colon counts only if nothing but digits follow. "[::1]:8080" becomes "[::1]", while
    // "[::1]" stays whole because "1]" is no number. "localhost:" keeps its colon and then fails
    // in IsHost.
    const size_t colon = authority.rfind(':');
    const bool hasPort = colon != std::string_view::npos && ConsistsOf(authority.substr(colon + 1), "0123456789");
    return hasPort ? authority.substr(0, colon) : authority;
}

std::optional<Origin> ParseOrigin(std::string_view address) {
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' '; }))
        return std::nullopt;

    std::string lowered(address);
    for (char& c : lowered) // ASCII only: Unicode would turn other characters into letters of a host name
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    const bool secure = lowered.starts_with("https://");
    if (!secure && !lowered.starts_with("http://"))
        return std::nullopt;

    const std::string_view rest = std::string_view(lowered).substr(lowered.find("//") + 2);
    const std::string_view host = WithoutPort(rest.substr(0, rest.find_first_of("/?#")));
    if (!IsHost(host))
        return std::nullopt;
    // The host is copied because the views point into `lowered`, which ends with this function.
    return Origin{secure, std::string(host)};
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    in_addr parsed{};
    // The prefix alone would also admit a name that merely begins with "127."; inet_pton accepts
    // nothing but four complete decimal parts.
    return host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &parsed) == 1;
}

} // namespace

bool IsSecureOrLoopback(std::string_view address) {
    const std::optional<Origin> origin = ParseOrigin(address);
    return origin && (origin->secure || IsLoopbackHost(origin->host));
}

bool IsLoopback(std::string_view address) {
    const std::optional<Origin> origin = ParseOrigin(address);
    return origin && IsLoopbackHost(origin->host);
}

} // namespace zentara::protocol
