/*
 * Gathers the social parts in one object whose members refer to each other, which makes their
 * order part of the design.
 */
#pragma once

#include "social/ArmyDesignerScreen.h"
#include "social/AwardOverviewPopup.h"
#include "social/ChatPopup.h"
#include "social/CommanderSetupPopup.h"
#include "social/OwnAccount.h"
#include "social/OwnPlayer.h"
#include "social/PlayerProfilePopup.h"
#include "social/PresenceReport.h"
#include "social/ProfileStartup.h"

namespace zentara::assets {
struct Assets;
}

namespace zentara::social {

/// One of each part of this folder, wired to each other.
struct Social {
    Social(services::Services& services, assets::Assets& assets, ui::Navigation& navigation, const core::Clock& clock,
           core::Scheduler& scheduler, core::IdSource& ids, platform::Clipboard& clipboard);

    // Members are built in the order declared here, not in that of the initializer list. A part
    // handed to another, such as own to account, has to stand above it.
    OwnPlayer own;
    OwnAccount account;
    PlayerProfilePopup profile;
    AwardOverviewPopup awardOverview;
    CommanderSetupPopup commanderSetup;
    ChatPopup chat;
    ArmyDesignerScreen armyDesigner;
    PresenceReport presence;
    ProfileStartup startup;
};

} // namespace zentara::social
