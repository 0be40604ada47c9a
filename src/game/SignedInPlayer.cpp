/*
 * Answers the match's questions about the player from the profile, falling back to the typed name
 * and then to a translated default when a name is blank.
 */
#include "game/SignedInPlayer.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "services/IPlayerProfileService.h"

namespace zentara::game {

std::string SignedInPlayer::PlayerId() const {
    return profile_.PlayerId();
}

std::string SignedInPlayer::CurrentPlayerDisplayName() const {
    std::string name = core::Trim(profile_.DisplayName());
    if (name.empty() && nameEntry)
        name = core::Trim(nameEntry());
    return name.empty() ? T("SPIELER 1", "PLAYER 1") : name;
}

} // namespace zentara::game
