#pragma once

#include "server/Call.h"

// The backers named in the game's credits.
namespace zentara::server {

Answer GetKickstarterCredits(Call& call);
Answer SetKickstarterCredits(Call& call);

} // namespace zentara::server
