#include "game/GameParts.h"

namespace zentara::game {

using ui::ScreenMode;

void GameParts::WireSocial() {
    router.Register(PopupId::CommanderSetup, social.commanderSetup);
    router.Register(PopupId::Chat, social.chat);
    router.Register(PopupId::AwardOverview, social.awardOverview);
    router.Register(ScreenMode::ArmyDesigner, social.armyDesigner, [this](ui::Gui& target) {
        const auto inert = target.EnabledIf(false);
        menu.Draw(target);
        social.profile.Draw(target);
    });

    menu.Links().openChatPopup = [this] { social.chat.Open(); };
}

} // namespace zentara::game
