#pragma once

#include <string_view>

namespace zentara::server {

inline constexpr std::string_view SignInPagePath = "/sign-in";

/// The web page on which a player enters or creates a player account. It is the same text for everyone:
/// the ticket that ties it to a waiting game is in the address's fragment.
std::string_view SignInPage();

} // namespace zentara::server
