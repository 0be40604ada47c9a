#pragma once

#include "server/accounts/Players.h"

#include <string>
#include <string_view>

namespace zentara::server {

/// How a session was asked for.
enum class TokenSource {
    Other,
    /// With the user name and password that the game derives from its device: a new one ends that device's older
    /// session.
    DeviceLogin,
};

/// Opens a sign-in session for the player and answers its token, which is stored only as a hash.
std::string IssueSessionToken(Context& context, std::string_view playerId, TokenSource source = TokenSource::Other);

/// Refuses, as Authenticate does, a missing token and one of a form that no session token has, without looking it up.
void CheckTokenForm(std::string_view token);

/// The player whom the token signs in, who thereby counts as seen. Refuses a missing or unknown token, and one
/// that has not been used for the days that ServerLimits allows, which thereby ends.
Player Authenticate(Context& context, std::string_view token);

/// Periodic.
void ForgetExpiredSessionTokens(Context& context);

} // namespace zentara::server
