/*
 * Drives games to points where two features meet: a challenge accepted over open popups, leaving a
 * match whose opponent dropped out, and a login whose server answer comes late. The two-player
 * tests share a fixture in which clicks and passing time go through one world holding both games.
 * The login and shutdown tests hold one server answer back, act while it is pending and then
 * resolve it.
 */
#include "OnlineFixture.h"

namespace zentara::e2e {
namespace {

using platform::Key;

class Seams : public OnlineFixture {
protected:
    void AnnChallengesBobAndHeAccepts() {
        // Sent through the online service rather than by clicks, so it does not matter which popup
        // Ann has open. Time must pass before Bob can click an offer that reaches him over the
        // link.
        ann.Online().StartDirectChallenge({.PlayerId = bob.PlayerId(), .PlayerName = "Bob"});
        world.Pass(5.5);
        world.Click(bob, "ACCEPT");
    }
};

TEST_F(Seams, AChallengesMatchClosesThePopupsFromWhichAnotherCouldBeStarted) {
    world.Click(bob, "CHAPTER 1");
    world.Click(ann, "TRAINING");
    AnnChallengesBobAndHeAccepts();
    world.Click(bob, "CHECK-IN");
    world.Click(ann, "START MATCH");
    ASSERT_TRUE(BothAreOn(ScreenMode::Board));
    EXPECT_FALSE(ann.Game().Parts().router.IsAnyPopupOpen());
    EXPECT_FALSE(bob.Game().Parts().router.IsAnyPopupOpen());
}

TEST_F(Seams, AnAcceptedChallengeClosesTheProfileWithTheRankings) {
    social::PlayerProfilePopup& profile = bob.Game().Parts().social.profile;
    world.Click(bob, "RANKINGS");
    profile.Open(ann.PlayerId());
    AnnChallengesBobAndHeAccepts();
    EXPECT_TRUE(Shows(bob, "CHECK-IN"));
    EXPECT_FALSE(profile.IsOpen());
}

TEST_F(Seams, APlayerNeedNotWaitForAnOpponentWhoIsAway) {
    world.StartPrivateMatch(ann, bob);
    ann.Transport().CutLink();
    world.Pass(5);
    ASSERT_TRUE(Shows(bob, "CONNECTION LOST"));
    bob.Press(Key::Escape);
    world.Click(bob, "YES");
    EXPECT_TRUE(bob.IsOn(ScreenMode::Menu));
    // The menu shows before the online side has finished leaving, so idleness is awaited with a
    // limit instead of being checked at once.
    EXPECT_TRUE(world.PassUntil([&] { return bob.Online().IsIdle(); }, 10));
    world.Pass(60, 2);
    EXPECT_TRUE(bob.IsOn(ScreenMode::Menu)) << "the end of the grace period brings nothing back";
}

// A login that finds the player busy restores nothing, and does not try again; the saved match waits for the next run.
TEST(Login, TheFirstFeedRestoresTheMatchOnlyForAnIdlePlayerAndOnlyOnce) {
    support::GameDriver driver;
    driver.GetMatch().starter.StartMatch();
    // The hold has to be in place before the restart, because it catches the next request of that
    // name and the login makes it.
    const core::Promise<> feed = driver.Transport().HoldNext("GetActiveAnnouncements");
    driver.Restart();
    driver.ClickText("TRAINING");
    ASSERT_TRUE(driver.Shows("START MATCH"));
    feed.Resolve();
    driver.Frame();
    EXPECT_TRUE(driver.Shows("START MATCH"));

    driver.Press(Key::Escape);
    driver.Advance(31);
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Menu);
    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Board);
}

// Chiefly for the sanitizers: the start-up waits on parts that are destroyed before it.
TEST(Shutdown, TheGameMayEndAtEveryStepOfTheLogin) {
    support::GameDriver driver;
    for (const char* step : {"GetPlayerProfile", "GetKickstarterCredits", "GetActiveAnnouncements"}) {
        driver.GetMatch().starter.StartMatch();
        const core::Promise<> answer = driver.Transport().HoldNext(step);
        driver.Restart();
        EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Menu) << step;

        // This restart ends the game that is still waiting. Resolving the old answer afterwards
        // must disturb nothing, and the new login, which is not held, brings the match back.
        driver.Restart();
        answer.Resolve();
        driver.Frame();
        EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Board) << step;
    }
    EXPECT_EQ(driver.ExceptionCount(), 0);
}

} // namespace
} // namespace zentara::e2e
