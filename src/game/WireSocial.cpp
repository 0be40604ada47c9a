/*
 * Registers the social popups and the army designer, and ties chat and online play together: each
 * holds a pointer to the other, so neither may be used after the other has ended.
 */
#include "game/GameParts.h"

namespace zentara::game {

using ui::ScreenMode;

void GameParts::WireSocial() {
    router.Register(PopupId::CommanderSetup, social.commanderSetup);
    router.Register(PopupId::Chat, social.chat);
    router.Register(PopupId::AwardOverview, social.awardOverview);
    router.Register(ScreenMode::ArmyDesigner, social.armyDesigner, [this](ui::Gui& target) {
        // Held to the end of the callback, so the menu and the profile behind the designer are
        // drawn disabled.
        const auto inert = target.EnabledIf(false);
        menu.Draw(target);
        social.profile.Draw(target);
    });

    menu.Links().openChatPopup = [this] { social.chat.Open(); };

    social.chat.onlinePlay = &onlineManager;
    onlineManager.hooks.chat = &social.chat;
    onlineManager.hooks.blockChallenger = [this](const std::string& playerId, const std::string& displayName) {
        social.chat.BlockDirectChallenger({playerId, displayName},
                                          [this](const std::string& outcome) { match.state.status = outcome; });
    };
}

} // namespace zentara::game
