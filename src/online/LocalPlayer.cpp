/*
 * Gathers the local player's name, arena permission and army colours for a setup from the profile,
 * match and asset objects, and tidies names received from the peer.
 */
#include "online/LocalPlayer.h"

#include "assets/ArmyColors.h"
#include "core/Text.h"
#include "match/MatchLinks.h"
#include "online/SetupRecords.h"
#include "protocol/PlayerRules.h"
#include "services/IPlayerProfileService.h"

#include <algorithm>

namespace zentara::online {

std::string LocalPlayer::DisplayName() const {
    return player_.CurrentPlayerDisplayName();
}

bool LocalPlayer::AllowsArenaCombat() const {
    const std::vector<std::string>& tags = profile_.Profile().Tags;
    // The permission is this exact profile tag; without it arena combat is off for both sides.
    return std::find(tags.begin(), tags.end(), "arena") != tags.end();
}

std::string LocalPlayer::ArmyColorsJson() const {
    return armyColors_.OnlineLocalArmyColorsJson();
}

void LocalPlayer::ApplyArmyColorsToGame(const OnlineMatchSetupState& setup) {
    armyColors_.ReceiveOnlineArmyColors(setup.HostArmyColorsJson, setup.GuestArmyColorsJson);
}

std::string PeerName(std::string_view received) {
    // Trimmed first, so leading blanks do not use up the permitted length.
    return core::Truncate(core::Trim(received), protocol::PlayerDisplayNameRules::MaxLength);
}

} // namespace zentara::online
