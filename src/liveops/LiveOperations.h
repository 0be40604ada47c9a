/*
 * Gathers the live operations parts in one object that owns them by value and links them in its
 * constructor. The caller fills Needs, builds the object and then calls Update regularly. Members
 * are constructed in the order of their declaration, so a part that receives another one stands
 * below it; keep that order when adding or moving members.
 */
#pragma once

#include "liveops/AccountManagement.h"
#include "liveops/AdminAccess.h"
#include "liveops/AdminMenu.h"
#include "liveops/AnnouncementAdministration.h"
#include "liveops/AnnouncementFeed.h"
#include "liveops/AnnouncementPopup.h"
#include "liveops/BotAdministration.h"
#include "liveops/BugReportAdministration.h"
#include "liveops/BugReportPopup.h"
#include "liveops/CharacterEditor.h"
#include "liveops/CreditsAdministration.h"
#include "liveops/GlobalSystemMessageAdministration.h"
#include "liveops/KickstarterCredits.h"
#include "liveops/MessagingAdministration.h"
#include "liveops/OnlineMessagingAdministration.h"
#include "liveops/PlayerRewardsPopup.h"
#include "liveops/RewardAdministration.h"
#include "liveops/StoryEditor.h"

namespace zentara::services {
struct Services;
}

namespace zentara::liveops {

/// Announcements, bug reports, credits and every tool of the administrators, linked to each other.
struct LiveOperations {
    // Nearly all of this is references, so what they refer to has to outlive the LiveOperations
    // built from them.
    struct Needs {
        ui::Navigation& navigation;
        services::Services& services;
        core::Preferences& preferences;
        const core::Clock& clock;
        core::IdSource& ids;
        const core::ResourceFolder& resources;
        const assets::Pictures& pictures;
        platform::Links& browser;
        campaign::Cast& cast;
        social::PlayerProfilePopup& profile;
        std::string supportMailAddress;
        bool hideAdminMenuInBuild;
    };

    explicit LiveOperations(const Needs& needs);

    /// Each frame: the polls, and the next announcement.
    void Update();

    // Const because Update merely asks which screen is showing; the tools get the mutable
    // reference straight from Needs.
    const ui::Navigation& navigation;

    // Stands above the popup and the announcement tool, which both receive it.
    AnnouncementFeed feed;
    AnnouncementPopup announcementPopup;
    BugReportPopup bugReportPopup;
    KickstarterCredits credits;
    AdminAccess access;

    // Both editors stand above adminMenu, whose constructor takes their addresses.
    StoryEditor storyEditor;
    CharacterEditor characterEditor;
    AdminMenu adminMenu;
    AccountManagement accountManagement;
    // Its address also goes to the profile popup as the rewards hook, one more reason why this
    // object must not move.
    PlayerRewardsPopup rewardsPopup;
    RewardAdministration rewardAdministration;
    CreditsAdministration creditsAdministration;
    BotAdministration botAdministration;
    MessagingAdministration messaging;
    OnlineMessagingAdministration onlineMessaging;
    GlobalSystemMessageAdministration systemMessage;
    AnnouncementAdministration announcementAdministration;
    BugReportAdministration bugReportAdministration;
};

} // namespace zentara::liveops
