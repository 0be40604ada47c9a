#pragma once

#include "protocol/PlayerProfile.h"
#include "server/Call.h"

// A player's own name, profile, age and army colours.
namespace zentara::server {

/// The player's profile as the caller may see it.
protocol::PlayerProfileData LoadProfile(Call& call, const Player& player);

bool HasProfileTag(Database& db, std::string_view playerId, std::string_view tag);

Answer LoadPublicKeys(Call& call);
Answer GetPlayerProfile(Call& call);
Answer ChangeDisplayName(Call& call);
Answer SavePlayerAgeGate(Call& call);
Answer SavePlayerProfile(Call& call);
Answer SaveArmyColors(Call& call);

} // namespace zentara::server
