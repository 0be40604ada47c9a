// Every seam between the folders: which screens and popups there are, and who answers each call upwards.

#include "game/GameParts.h"
#include "game/LeaveConfirmation.h"
#include "game/SystemNotices.h"
#include "online/OnlineOverlays.h"
#include "platform/Links.h"

namespace zentara::game {

using ui::ScreenMode;

// The callbacks set here and in the other Wire methods capture this, so the GameParts object must
// stay at its address for as long as one of them can be called.
void GameParts::WireShell() {
    router.Register(ScreenMode::Menu, menu);
    router.Register(ScreenMode::Help, help);
    router.Register(PopupId::Sound, soundPopup);
    router.Register(PopupId::Confirmation, confirmation);

    // A reference, not a copy: the assignments have to land in the menu's own links.
    MenuLinks& links = menu.Links();
    links.openSoundPopup = [this] {
        // The sound belongs to the menu's way in; the board's hook for the same popup opens it
        // without one.
        audio.PlaySoundMenuUi();
        soundPopup.Open();
    };
    // The links ask the owning part at each call, so the menu keeps no copy that could go stale.
    links.audioEnabled = [this] { return audio.Settings().AudioEnabled(); };
    links.chatAgeEligible = [this] { return services.profile.IsChatAgeEligible(); };
    links.isCheckingForUpdates = [this] { return updates.IsChecking(); };
}

void GameParts::WireBoard() {
    router.Register(ScreenMode::Board, boardScreen);
    router.Register(ScreenMode::Victory, victoryScreen, [this](ui::Gui& target) {
        // The result is held in a named variable so that it lives until boardScreen.Draw returns.
        // An unnamed temporary would be destroyed at the end of this line, before the board is
        // drawn.
        const auto inert = target.EnabledIf(false);
        boardScreen.Draw(target);
    });
    router.Register(PopupId::MatchSetup, matchSetup);
    router.Register(PopupId::Factory, factoryPopup);
    router.Register(PopupId::GateChoice, gateChoicePopup);

    menu.Links().openMatchSetup = [this] { matchSetup.OpenMatchSetup(); };

    // A challenge can start a match while the menu's popups are open, and from those another match could replace it.
    stage.closeDialogs = [this] {
        // GameStage runs this first in ShowNewBoard and ShowMenu and does not test for an empty
        // function, so it must be set before a match can reach either.
        soundPopup.Close();
        confirmation.Close();
        matchSetup.Close();
        campaign.Close();
    };
    // ShowVictoryScreen uses this narrower callback, which leaves the sound popup, the match setup
    // and the campaign as they are.
    stage.closeConfirmation = [this] { confirmation.Close(); };
    // ShowNewBoard calls this before it navigates to the board, so the board comes up with its new
    // view already set.
    stage.resetBoardView = [this](match::BoardView view) { boardScreen.ResetView(view); };
    stage.releaseBoardPointer = [this] { boardScreen.ReleaseBoardPointer(); };

    // Both questions share the one confirmation popup and are told apart by the action. It is the
    // same popup that the stage closes when a match ends or the screen is replaced.
    boardHooks.confirmMainMenu = [this] { OpenConfirmation(confirmation, ConfirmationAction::MainMenu, match); };
    boardHooks.confirmNewGame = [this] { OpenConfirmation(confirmation, ConfirmationAction::NewGame, match); };
    boardHooks.openSoundPopup = [this] { soundPopup.Open(); };
    boardHooks.openRankings = [this] { rankings.OpenRankingsPopup(); };
    boardHooks.isSoundOn = [this] { return audio.Settings().AudioEnabled(); };
}

void GameParts::WireArena() {
    router.Register(ScreenMode::Arena, arenaScreen);
    // The arena is constructed from the match, so the match can get its pointer back only now. The
    // arena, the cast and the online manager are declared after the match and destroyed before it,
    // so the match must not follow these links in its destructor.
    match.links.duel = &arena;
    boardHooks.duelMayCome = [this](ui::Gui& target, rules::GridPos from, rules::GridPos to) {
        arenaScreen.FetchPicturesAhead(target, from, to);
    };
}

// The campaign plays two roles: it is the popup registered for Story and the object that answers
// the board's story hook. The names for the match come from the cast instead.
void GameParts::WireCampaign() {
    router.Register(PopupId::Story, campaign);
    menu.Links().openStoryPopup = [this] { campaign.OpenStoryPopup(); };
    menu.Links().openStoryMissionPopup = [this](int chapter) { campaign.OpenStoryMissionPopup(chapter); };
    boardHooks.story = &campaign;
    match.links.storyNames = &cast;
}

// The online manager was constructed from the match, the arena and the match setup; this sets the
// links in the opposite direction, from the match, the board and the arena to it.
void GameParts::WireOnline() {
    router.Register(PopupId::Online, onlineManager.Popup());
    router.Register(PopupId::IncomingChallenge, onlineManager.IncomingChallenge());
    menu.Links().openOnlinePopup = [this] { onlineManager.OpenOnlinePopup(); };
    match.links.online = &onlineManager;
    boardHooks.online = &onlineManager.Overlays();
    arena.SetPeerLink(&onlineManager.ArenaLink());
}

void GameParts::WireCreator() {
    router.Register(ScreenMode::MapCreator, creator);
    liveOps.adminMenu.links.openCreator = [this] { creator.LoadStandardIntoCreator(); };
    liveOps.adminMenu.links.createQuickMatchTest = [this] { creator.OpenAdminQuickMatchTestCreator(); };
    // The mission is taken by value and moved on, so the creator's callback ends up with nothing
    // to share. A story test goes straight to the match starter, while a quick match test goes
    // through the online manager.
    creator.testPlay.startStoryMission = [this](missions::MissionDefinition mission) {
        match.starter.StartStoryMission(std::move(mission));
    };
    creator.testPlay.startQuickMatch = [this](missions::CustomMapDefinition map) {
        onlineManager.StartAdminQuickMatchTest(std::move(map));
    };
}

void GameParts::WireSocial() {
    router.Register(PopupId::CommanderSetup, social.commanderSetup);
    router.Register(PopupId::Chat, social.chat);
    router.Register(PopupId::AwardOverview, social.awardOverview);
    // The designer's extra draw function paints the menu first and the profile over it, both
    // disabled, so neither reacts while the designer is on screen.
    router.Register(ScreenMode::ArmyDesigner, social.armyDesigner, [this](ui::Gui& target) {
        const auto inert = target.EnabledIf(false);
        menu.Draw(target);
        social.profile.Draw(target);
    });

    menu.Links().openChatPopup = [this] { social.chat.Open(); };

    // Chat and the online manager need each other and neither gets the other in its constructor,
    // so both pointers are set here.
    social.chat.onlinePlay = &onlineManager;
    onlineManager.hooks.chat = &social.chat;
    onlineManager.hooks.blockChallenger = [this](const std::string& playerId, const std::string& displayName) {
        // The outcome text is delivered through a callback and written to the match status, not to
        // the chat.
        social.chat.BlockDirectChallenger({playerId, displayName},
                                          [this](const std::string& outcome) { match.state.status = outcome; });
    };
}

void GameParts::WireRankings() {
    router.Register(PopupId::Rankings, rankings);
    menu.Links().openRankingsPopup = [this] { rankings.OpenRankingsPopup(); };
    rankings.openDiscordInvite = [this] { environment.platform.GetLinks().Open(linkAddresses.DiscordInviteUrl); };

    rankings.startDirectChallenge = [this](const auto& row) { onlineManager.StartDirectChallenge(row); };
    onlineManager.hooks.rankings = &rankings;
    onlineManager.hooks.ownRankingChanged = [this](const auto& row) {
        // Stored before the refresh: rankings was built with social.own, and refreshing first
        // could still show the old row.
        social.own.currentPlayerRanking = row;
        rankings.RefreshRankingView();
    };

    social.profile.hooks.rankingsChanged = [this] { rankings.RefreshRankingView(); };
    social.profile.hooks.founderVisibilityChanged = [this](const std::string& playerId, bool visible) {
        rankings.UpdateCachedFounderVisibility(playerId, visible);
    };
    // The designer closes the rankings and later calls Reopen, which is a different entry from the
    // OpenRankingsPopup used by the menu and the board.
    social.armyDesigner.closeRankings = [this] { rankings.Close(); };
    social.armyDesigner.reopenRankings = [this] { rankings.Reopen(); };
}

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
    // The player name is read when the popup is opened, so a name that arrives after the wiring is
    // still used.
    links.openBugReportPopup = [this] { liveOps.bugReportPopup.Open(social.own.rankingPlayerName); };
    liveOps.bugReportPopup.onSent = [this] { audio.PlaySoundMenuUi(); };
    links.openAdminMenu = [this] { liveOps.adminMenu.Open(); };
    links.adminMenuVisible = [this] { return liveOps.access.AdminMenuVisible(); };
    links.unreadAdminBugReportCount = [this] { return liveOps.bugReportAdministration.UnreadCount(); };
    links.drawKickstarterCredits = [this](ui::Gui& target, Rect box) {
        liveOps.credits.Draw(target, box, match.state.options.arenaOn);
    };

    liveOps.adminMenu.links.openAwardOverview = [this] { social.awardOverview.Open(); };
    // The creator starts its test through this same method with a map; joining passes none.
    liveOps.adminMenu.links.joinQuickMatchTest = [this] { onlineManager.StartAdminQuickMatchTest(std::nullopt); };
    // This is the address of the arena's own setting, so the admin menu and the arena work on one
    // value and nothing has to be copied between them.
    liveOps.adminMenu.links.usePrototypeArenaSoldiers = &arena.usePrototypeArenaSoldiers;

    social::StartupSteps& steps = social.startup.steps;
    steps.refreshKickstarterCredits = [this] { return liveOps.credits.RefreshKickstarterCredits(); };
    steps.refreshAdminMenuAccess = [this] { return liveOps.access.RefreshAdminMenuAccess(); };
    steps.refreshAnnouncements = [this] { liveOps.feed.Start(); };

    // The player part is built before social and liveOps, so it asks them through callbacks
    // instead of holding references.
    player.maintenanceCheck = [this] { return liveOps.feed.BlockGameplayIfMaintenance(); };
    player.nameEntry = [this] { return social.own.rankingPlayerName; };
    // Idle means that the menu is showing, that chat, match setup and the online popup are all
    // closed, and that the online manager is idle. With the menu up and match setup open the
    // answer is false; an open sound popup does not change it.
    liveOps.feed.hooks.isPlayerIdle = [this] {
        return navigation.IsShowing(ScreenMode::Menu) && !router.IsOpen(PopupId::Chat) &&
               !router.IsOpen(PopupId::MatchSetup) && !router.IsOpen(PopupId::Online) && onlineManager.IsIdle();
    };
    liveOps.feed.hooks.onBlockStarted = [this] { onlineManager.ApplyMaintenanceBlock(); };
    liveOps.feed.hooks.onBlockEnded = [this] { onlineManager.LiftMaintenanceBlock(); };
    liveOps.feed.hooks.continueLogin = [this] {
        // A restored match takes precedence: the epilogue is considered only when there was none
        // to restore, so it does not open over a resumed game.
        if (!match.starter.TryRestoreActiveMatch())
            campaign.OpenEpilogueIfDue();
    };
}

void GameParts::WireNotices() {
    // Each notice is filed under a job. Saving and sign-in use different ones, so withdrawing the
    // sign-in notice is not aimed at a saving notice.
    files.onSavingChanged = [this](const core::FileWriter::Outcome& outcome) {
        notice.Show(SavingJob, SavingNotice(outcome));
    };
    // The three sign-in callbacks follow one notice through its life under SignInJob: the first
    // failure shows it, a different failure updates its text and a recovery withdraws it.
    social.startup.steps.onFailed = [this](const std::exception& failure) {
        notice.Show(SignInJob, SignInNotice(failure));
    };
    social.startup.steps.onFailureChanged = [this](const std::exception& failure) {
        notice.Update(SignInJob, SignInNotice(failure));
    };
    social.startup.steps.onRecovered = [this] { notice.Withdraw(SignInJob); };
    // Set before the constructor calls InitializePlayerProfile, so a sign-in that completes early
    // still reaches OnSignedIn.
    services.nimbo.onInitialized = [this] { social.startup.OnSignedIn(); };
}

} // namespace zentara::game
