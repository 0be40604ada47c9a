/*
 * Passes an address on to Launch only if it begins with a listed scheme, in lower case, and holds
 * no control characters.
 */
#include "platform/Links.h"

#include <algorithm>
#include <array>

namespace zentara::platform {

bool Links::Open(std::string_view address) {
    constexpr std::array<std::string_view, 4> Schemes = {"https://", "http://", "mailto:", "market://"};
    const auto isScheme = [address](std::string_view scheme) { return address.starts_with(scheme); };
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
    // characters.
    const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < ' '; };
    return std::any_of(Schemes.begin(), Schemes.end(), isScheme) &&
           std::none_of(address.begin(), address.end(), isControl) && Launch(std::string(address));
}

} // namespace zentara::platform
