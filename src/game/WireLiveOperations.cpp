/*
 * Connects announcements, bug reports, credits and the administration screens with the rest of the
 * game. Screens and popups are registered with the router, and the menu, the start-up steps and
 * the live feed get callbacks that reach into other parts. The callbacks capture `this` and read
 * their values when called, so they see the state of that moment, but they must not be called once
 * the GameParts are gone.
 */
#include "game/GameParts.h"

namespace zentara::game {

using ui::ScreenMode;

void GameParts::WireLiveOperations() {
    router.Register(PopupId::Announcement, liveOps.announcementPopup);
    router.Register(PopupId::BugReport, liveOps.bugReportPopup);
    router.Register(ScreenMode::Admin, liveOps.adminMenu);
    router.Register(ScreenMode::AccountManagement, liveOps.accountManagement);
    router.Register(ScreenMode::RewardAdministration, liveOps.rewardAdministration);
    router.Register(ScreenMode::CreditsAdministration, liveOps.creditsAdministration);
    router.Register(ScreenMode::BotAdministration, liveOps.botAdministration);
    router.Register(ScreenMode::MessagingAdministration, liveOps.messaging);
    router.Register(ScreenMode::OnlineMessagingAdministration, liveOps.onlineMessaging);
    router.Register(ScreenMode::GlobalSystemMessageAdministration, liveOps.systemMessage);
    router.Register(ScreenMode::AnnouncementAdministration, liveOps.announcementAdministration);
    router.Register(ScreenMode::BugReportAdministration, liveOps.bugReportAdministration);

    MenuLinks& links = menu.Links();
    links.openBugReportPopup = [this] { liveOps.bugReportPopup.Open(social.own.rankingPlayerName); };
    links.openAdminMenu = [this] { liveOps.adminMenu.Open(); };
    links.adminMenuVisible = [this] { return liveOps.access.AdminMenuVisible(); };
    links.unreadAdminBugReportCount = [this] { return liveOps.bugReportAdministration.UnreadCount(); };
    links.drawKickstarterCredits = [this](ui::Gui& target, Rect box) {
        liveOps.credits.Draw(target, box, match.state.options.arenaOn);
    };

    liveOps.adminMenu.links.openAwardOverview = [this] { social.awardOverview.Open(); };
    // No map is passed here, while the creator's test play hands its own map to the same method.
    liveOps.adminMenu.links.joinQuickMatchTest = [this] { onlineManager.StartAdminQuickMatchTest(std::nullopt); };
    // A pointer, not a callback: the admin menu and the arena share this one flag.
    liveOps.adminMenu.links.usePrototypeArenaSoldiers = &arena.usePrototypeArenaSoldiers;

    social::StartupSteps& steps = social.startup.steps;
    steps.refreshKickstarterCredits = [this] { return liveOps.credits.RefreshKickstarterCredits(); };
    steps.refreshAdminMenuAccess = [this] { return liveOps.access.RefreshAdminMenuAccess(); };
    steps.refreshAnnouncements = [this] { liveOps.feed.Start(); };

    player.maintenanceCheck = [this] { return liveOps.feed.BlockGameplayIfMaintenance(); };
    liveOps.feed.hooks.isPlayerIdle = [this] {
        // Idle means that the menu shows, none of these three popups is open and the online
        // manager has nothing under way. Other popups, such as the rankings, are not asked about.
        return navigation.IsShowing(ScreenMode::Menu) && !router.IsOpen(PopupId::Chat) &&
               !router.IsOpen(PopupId::MatchSetup) && !router.IsOpen(PopupId::Online) && onlineManager.IsIdle();
    };
    liveOps.feed.hooks.onBlockStarted = [this] { onlineManager.ApplyMaintenanceBlock(); };
    liveOps.feed.hooks.continueLogin = [this] {
        // A restored match goes first; the epilogue is considered only when there was none to
        // restore.
        if (!match.starter.TryRestoreActiveMatch())
            campaign.OpenEpilogueIfDue();
    };
}

} // namespace zentara::game
