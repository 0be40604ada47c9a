/*
 * Builds the live operations tools and ties them together. The constructor hands the shared
 * services to each part, fills the menu links with functions that open the other tools, and then
 * registers callbacks with the player profile. Update afterwards drives the announcement feed
 * first and the polling for bug reports second, the latter only under conditions that depend on
 * the feed.
 */
#include "liveops/LiveOperations.h"

#include "services/Services.h"
#include "social/PlayerProfilePopup.h"

namespace zentara::liveops {
namespace {

// The returned function keeps a reference to the tool, not a copy, so the tool must stay at its
// address for as long as the link can be called. Any type with an Open() that needs no arguments
// will do.
std::function<void()> Opens(auto& tool) {
    return [&tool] { tool.Open(); };
}

} // namespace

// clang-format off
LiveOperations::LiveOperations(const Needs& needs)
    : navigation(needs.navigation),
      feed(needs.services.announcements, needs.clock),
      announcementPopup(feed, needs.pictures),
      bugReportPopup(needs.services.bugReports, needs.services.profile, needs.browser, needs.supportMailAddress),
      credits(needs.services.profile),
      access(needs.services.profile, needs.hideAdminMenuInBuild),
      storyEditor(needs.preferences, needs.resources),
      characterEditor(needs.navigation, needs.cast, needs.ids),
      adminMenu(needs.navigation, needs.preferences, needs.services.ranking, needs.clock,
                {&storyEditor, &characterEditor}),
      accountManagement(needs.navigation, needs.services.profile, needs.profile, needs.clock),
      rewardsPopup(needs.profile.Viewed()),
      rewardAdministration(needs.navigation, needs.services.profile, needs.profile, rewardsPopup),
      creditsAdministration(needs.navigation, credits),
      botAdministration(needs.navigation, needs.services.botAdministration),
      messaging(needs.navigation),
      onlineMessaging(needs.navigation, needs.services.messaging),
      systemMessage(needs.navigation, needs.services.messaging),
      announcementAdministration(needs.navigation, needs.services.announcements, feed, needs.pictures, needs.clock),
      bugReportAdministration(needs.navigation, needs.services.bugReports, needs.services.profile, needs.preferences,
                              needs.clock) {
    // clang-format on
    adminMenu.links.openCharacterEditor = Opens(characterEditor);
    adminMenu.links.openStoryEditor = Opens(storyEditor);
    adminMenu.links.openMessaging = Opens(messaging);
    adminMenu.links.openBotAdministration = Opens(botAdministration);
    adminMenu.links.openCredits = Opens(creditsAdministration);
    adminMenu.links.openRewards = Opens(rewardAdministration);
    adminMenu.links.openAccountManagement = Opens(accountManagement);
    // Designated initializers must follow the order in which MessagingLinks declares its fields.
    messaging.links = {.openOnlineNotifications = Opens(onlineMessaging),
                       .openSystemMessage = Opens(systemMessage),
                       .openAnnouncements = Opens(announcementAdministration),
                       .openBugReports = Opens(bugReportAdministration)};

    // The profile popup comes from outside, yet its hooks now point into this object, so they must
    // not be called once it is gone.
    social::ProfileHooks& profileHooks = needs.profile.hooks;
    profileHooks.rewards = &rewardsPopup;
    profileHooks.closed = [this] { accountManagement.OnProfileClosed(); };
    // The reports are forgotten whichever way the access has changed, on a grant as well as on a
    // withdrawal.
    profileHooks.adminAccessChanged = [this](bool authorized) {
        access.SetAuthorized(authorized);
        bugReportAdministration.ForgetReports();
    };
}

void LiveOperations::Update() {
    feed.Update();
    // Polling needs all three: a started feed, a visible admin menu and the main menu on screen.
    // On other screens no poll is made, however long ago the last one was.
    if (feed.IsStarted() && access.AdminMenuVisible() && navigation.IsShowing(ui::ScreenMode::Menu))
        bugReportAdministration.PollIfDue();
}

} // namespace zentara::liveops
