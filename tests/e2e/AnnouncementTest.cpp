/*
 * Runs an administrator and a player against one server to check when announcements reach the
 * player, when they wait, and how maintenance blocks play. Root writes announcements through the
 * editor or the Publish and Withdraw shortcuts, and ann learns of them by polling, so a test lets
 * her polls pass before it looks at her screen. Holding or refusing an answer on the transport
 * opens the moments between a request and its reply. Restarting ann separates what lasts for one
 * run from what is remembered beyond it.
 */
#include "game/GameParts.h"
#include "support/core/LogCapture.h"
#include "support/game/AdminDriver.h"

#include <gtest/gtest.h>

namespace zentara {
namespace {

using platform::Key;
using support::AdminDriver;
using ui::ScreenMode;

// These fields are reached by position rather than by label, so the points have to follow the
// editor's layout.
constexpr Vec2 TitleField{800, 105};
constexpr Vec2 MessageField{800, 200};
constexpr Vec2 StartField{700, 345};
constexpr Vec2 MailIcon{648, 484};

class Announcements : public testing::Test {
protected:
    void OpenEditor() { root.OpenTool({"MESSAGING", "ANNOUNCEMENTS / MAINTENANCE"}); }
    void Withdraw(const std::string& id) { root.Await(root.Game().GetServices().announcements.DeleteAdminAsync(id)); }
    // Returns the id so that a test can lift the block again with Withdraw.
    std::string BlockGameplay() {
        return root.Publish({.Title = "Works", .Type = "Maintenance", .BlockGameplay = true}).Id;
    }
    void StartMatch() {
        ann.ClickText("TRAINING");
        ann.ClickText("START MATCH");
    }

    support::LogCapture log;
    AdminDriver root;
    // Takes its server from root, so root must be declared before it. Members are destroyed in
    // reverse order, which also lets ann go before the server she uses.
    AdminDriver ann{{.name = "Ann", .server = &root.Server()}};
};

TEST_F(Announcements, OneIsScheduledShownAndConfirmed) {
    OpenEditor();
    root.Fill(TitleField, "Season two");
    root.Fill(MessageField, "Write us ");
    root.Click(MailIcon);
    root.ClickText("INSERT ICON INTO MESSAGE");
    root.Type(" today");
    EXPECT_TRUE(root.Shows("Write us [icon:mail] today"));
    // The month lacks its leading zero, so the save is refused with the format hint. The rest of
    // the form stays filled, and only the start has to be entered again.
    root.Fill(StartField, "2026-6-15 13:00");
    root.ClickText("SAVE");
    EXPECT_TRUE(root.Shows("Time format: YYYY-MM-DD HH:mm (UTC)"));
    root.Fill(StartField, "2026-06-15 13:00");
    root.ClickText("SAVE");
    ASSERT_TRUE(root.Shows("News | ✓ | Season two")) << root.AllText();

    ann.AwaitPolls();
    EXPECT_FALSE(ann.Shows("Season two"));
    // One long frame carries ann past the start time. Escape must then leave the announcement
    // open, since only OK confirms it.
    ann.Frame(3600);
    ann.Frame();
    ann.Press(Key::Escape);
    // The marker is markup for the editor: the player gets the words around it but must not see
    // the raw "[icon:".
    EXPECT_TRUE(ann.Shows("Season two") && ann.Shows("today") && !ann.Shows("[icon:"));

    // With the answer held back, the confirmation stays under way. The click on the waiting button
    // must not send a second one, hence the count of 1 below.
    const auto answer = ann.Transport().HoldNext("ConfirmAnnouncement");
    ann.ClickText("OK");
    ann.ClickText("CONFIRMING …");
    answer.Resolve();
    ann.Frame();
    EXPECT_EQ(ann.CallsOf("ConfirmAnnouncement"), 1);
    EXPECT_FALSE(ann.Shows("Season two"));
    ann.Restart();
    EXPECT_FALSE(ann.Shows("Season two"));

    root.ClickText("DELETE");
    EXPECT_TRUE(root.Shows("Announcement deleted.") && !root.Shows("Season two"));
}

TEST_F(Announcements, TheyWaitForAnIdlePlayerAndShowOnceARun) {
    const std::string first = root.Publish({.Title = "First"}).Id;
    root.Publish({.Title = "Second"});
    // An open training screen already counts as busy. Closing it brings up the first announcement
    // without another poll.
    ann.ClickText("TRAINING");
    ann.AwaitPolls();
    EXPECT_FALSE(ann.Shows("First"));
    ann.Press(Key::Escape);
    EXPECT_TRUE(ann.Shows("First"));

    Withdraw(first);
    ann.AwaitPolls();
    EXPECT_TRUE(ann.Shows("Second") && !ann.Shows("First"));
    // A refused confirmation still closes the announcement for this run and leaves a log line. As
    // it was not confirmed, it returns after the restart.
    ann.Transport().RefuseNext("ConfirmAnnouncement", {protocol::FailureReason::NotFound, "No luck."});
    ann.ClickText("OK");
    ann.AwaitPolls();
    EXPECT_FALSE(ann.Shows("Second"));
    EXPECT_TRUE(log.Contains("[ANNOUNCEMENTS] Confirmation failed: No luck."));
    ann.Restart();
    EXPECT_TRUE(ann.Shows("Second"));
}

TEST_F(Announcements, OneComesOverTheRankingsButWaitsForTheEndOfAMatch) {
    const game::ScreenRouter& router = ann.Game().Parts().router;
    ann.ClickText("RANKINGS");
    root.Publish({.Title = "First"});
    ann.AwaitPolls();
    ASSERT_TRUE(ann.Shows("First") && router.IsOpen(game::PopupId::Rankings));
    ann.Press(Key::Escape);
    EXPECT_TRUE(ann.Shows("First") && router.IsOpen(game::PopupId::Rankings)) << "the announcement takes the key";
    ann.ClickText("OK");
    EXPECT_FALSE(ann.Shows("First"));
    // With the announcement gone, the same key reaches the rankings underneath.
    ann.Press(Key::Escape);
    EXPECT_FALSE(router.IsAnyPopupOpen());

    StartMatch();
    root.Publish({.Title = "Second"});
    ann.AwaitPolls();
    EXPECT_FALSE(ann.Shows("Second"));
    // Escape and YES leave the match. Back in the menu, the announcement that was held back
    // appears without a further poll.
    ann.Press(Key::Escape);
    ann.ClickText("YES");
    EXPECT_TRUE(ann.CurrentScreen() == ScreenMode::Menu && ann.Shows("Second"));
}

TEST_F(Announcements, TheCommanderSetupStaysAboveThemAndIsAnsweredFirst) {
    root.Publish({.Title = "Welcome"});
    AdminDriver cleo({.name = "Cleo", .account = support::GameDriverOptions::Account::New, .server = &root.Server()});
    cleo.AwaitPolls();
    ASSERT_TRUE(cleo.Shows("Welcome") && cleo.Game().Parts().router.IsOpen(game::PopupId::CommanderSetup));
    // The setup covers the announcement, so this click must not confirm what lies beneath.
    cleo.ClickText("OK");
    EXPECT_TRUE(cleo.Shows("Welcome"));

    // Only the first entry spells out its pair type; the other two take theirs from it.
    for (const auto& [field, text] : {std::pair{Vec2{640, 268}, "Cleo"}, {Vec2{550, 373}, "7"}, {{780, 373}, "1990"}}) {
        cleo.Click(field);
        cleo.Type(text);
    }
    cleo.ClickText("SAVE");
    // The setup is closed by now, so this OK belongs to the announcement.
    cleo.ClickText("OK");
    EXPECT_FALSE(cleo.Shows("Welcome"));
    EXPECT_FALSE(cleo.Game().Parts().router.IsAnyPopupOpen());
}

TEST_F(Announcements, MaintenanceStopsMatchStartsUntilItIsLifted) {
    OpenEditor();
    root.Fill(TitleField, "Works");
    root.ClickText("BLOCK GAMEPLAY");
    EXPECT_FALSE(root.Shows("✓ BLOCK GAMEPLAY")) << "only maintenance blocks";
    root.ClickText("Maintenance");
    root.ClickText("BLOCK GAMEPLAY");
    root.ClickText("SAVE");

    ann.AwaitPolls();
    ASSERT_TRUE(ann.Shows("Gameplay is unavailable during maintenance."));
    const auto confirmation = ann.Transport().HoldNext("ConfirmAnnouncement");
    ann.ClickText("OK");
    EXPECT_TRUE(ann.Game().Parts().liveOps.feed.BlockGameplayIfMaintenance()) << "a start tried meanwhile";
    confirmation.Resolve();
    ann.Frame();
    EXPECT_TRUE(ann.Shows("Works")) << "the refused start's notice outlasts the confirmation";
    ann.ClickText("OK");
    ann.AwaitPolls();
    EXPECT_FALSE(ann.Shows("Works")) << "the notice comes once by itself";
    ann.ClickText("TRAINING");
    EXPECT_TRUE(ann.Shows("Works") && !ann.Shows("START MATCH"));

    // Clicking the ticked box clears it, and saving lifts the block. Ann has to poll once more
    // before she can start.
    root.ClickText("✓ ACTIVE");
    root.ClickText("SAVE");
    ann.AwaitPolls();
    StartMatch();
    EXPECT_EQ(ann.CurrentScreen(), ScreenMode::Board);
}

TEST_F(Announcements, MaintenanceStopsARunningSearch) {
    // Polling first sets a known starting point. The 27 seconds here and the 4 after the search
    // has begun lie on either side of the next poll, so the search starts before ann knows of the
    // block.
    ann.AwaitPolls();
    const std::string works = BlockGameplay();
    ann.Frame(27); // Shortly before the next poll.
    ann.ClickText("PLAYER VS PLAYER");
    ann.ClickText("QUICK MATCH");
    ASSERT_TRUE(ann.Shows("CANCEL SEARCH")) << ann.AllText();
    ann.Advance(4);
    EXPECT_TRUE(ann.Shows("Works") && ann.Shows("Server maintenance is active. Matchmaking was stopped."));
    EXPECT_FALSE(ann.Shows("CANCEL SEARCH"));

    Withdraw(works);
    ann.AwaitPolls();
    EXPECT_TRUE(ann.Shows("QUICK MATCH"));
    EXPECT_FALSE(ann.Shows("Server maintenance")) << "the stop is not news once the works are over";
}

TEST_F(Announcements, TheSavedMatchReturnsWithTheFirstFeedThatDoesNotBlock) {
    StartMatch();
    const std::string block = BlockGameplay();
    ann.AwaitPolls();
    // A match already running goes on beneath the notice; the block only keeps it from being
    // resumed after the restart.
    EXPECT_TRUE(ann.Shows("Works") && ann.CurrentScreen() == ScreenMode::Board);

    ann.Restart();
    EXPECT_EQ(ann.CurrentScreen(), ScreenMode::Menu);
    Withdraw(block);
    // The block is already withdrawn, but ann cannot hear of it. A failed refresh must keep the
    // last known block and not pass for a feed without one.
    ann.Transport().offline = true;
    ann.AwaitPolls();
    EXPECT_TRUE(ann.Shows("Works") && log.Contains("[ANNOUNCEMENTS] Refresh failed: "));
    ann.Transport().offline = false;
    ann.AwaitPolls();
    EXPECT_EQ(ann.CurrentScreen(), ScreenMode::Board);
}

TEST_F(Announcements, AnAnswerMayReplaceTheTextThatIsBeingEdited) {
    OpenEditor();
    root.Fill(TitleField, "Hi");
    const auto answer = root.Transport().HoldNext("SaveAdminAnnouncement");
    root.ClickText("SAVE");
    root.Fill(TitleField, "A far longer title");
    // Selects the last letter, so caret and selection stand at 17 and 18 of 18 characters. The
    // answer then shrinks the text to "Hi", and both must be pulled back to 2 for "!" to land at
    // the end.
    root.Press(Key::Left, {Key::LeftShift});
    const int polls = root.CallsOf("GetActiveAnnouncements");
    root.AwaitPolls();
    EXPECT_EQ(root.CallsOf("GetActiveAnnouncements"), polls) << "the poll waits for the save";

    answer.Resolve();
    root.Frame();
    root.Type("!");
    EXPECT_TRUE(root.Shows("Hi!"));
    EXPECT_EQ(root.ExceptionCount(), 0);
}

} // namespace
} // namespace zentara
