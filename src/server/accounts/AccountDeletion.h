#pragma once

#include "protocol/PlayerProfile.h"
#include "server/Call.h"

namespace zentara::server {

/// Removes the player and everything that is theirs.
protocol::AccountDeletionResultData DeleteAccount(Context& context, const std::string& playerId);

Answer DeleteOwnPlayerAccount(Call& call);

} // namespace zentara::server
