/*
 * Builds the social parts in dependency order, then connects the profile popup to the army
 * designer and the chat through hooks, so that the popup need not know either.
 */
#include "social/Social.h"

#include "assets/Assets.h"
#include "services/Services.h"

namespace zentara::social {

// clang-format off
Social::Social(services::Services& services, assets::Assets& assets, ui::Navigation& navigation,
               const core::Clock& clock, core::Scheduler& scheduler, core::IdSource& ids,
               platform::Clipboard& clipboard)
    : account(services, own, assets.units.Colors(), navigation),
      profile(services.profile, account, assets.pictures, clock),
      awardOverview(assets.pictures),
      commanderSetup(services.profile, own, clock),
      chat(services.chat, services.profile, clock, ids, clipboard),
      armyDesigner(services.profile, assets.units, navigation),
      presence(services.ranking, services.messaging, own, scheduler),
      startup(account, commanderSetup, presence, scheduler) {
    // clang-format on
    profile.hooks.openArmyDesigner = [this] { armyDesigner.Open(); };
    // Opens the chat before choosing the conversation in it. Both hooks capture this, so the
    // object must stay where it was built.
    profile.hooks.openPrivateChat = [this](const ChatPlayer& player) {
        chat.Open();
        chat.OpenPrivateChat(player);
    };
}

} // namespace zentara::social
