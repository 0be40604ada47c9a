/*
 * Plays the campaign through its visible texts, from the locked first mission over the prologue
 * and the dossiers to a won mission and the epilogue. A seeded player makes the moves while the
 * driver runs the frames in which the computer answers. Progress lives in the preferences, which
 * tests also write directly to skip missions they do not want to play. Restarts show what has
 * really been saved.
 */
#include "board/CardLayout.h"
#include "core/Preferences.h"
#include "match/Match.h"
#include "missions/StoryProgress.h"
#include "support/game/BoardDriver.h"
#include "support/match/MissionPlayer.h"

#include <gtest/gtest.h>

namespace zentara {
namespace {

using platform::Key;
using ui::ScreenMode;

// The fixture is itself the driver, so tests click and look without naming one.
class CampaignTest : public testing::Test, public support::BoardDriver {
protected:
    core::Preferences& Preferences() { return Game().GetPreferences(); }

    void ChooseMission(std::string_view chapter, std::string_view row) {
        ClickText(chapter);
        ClickText(row);
    }

    // Plays at most the given number of turns and stops early once the board is left, which is how
    // a won or lost mission shows. The closing frame lets the screen that follows appear.
    void PlayMission(support::MissionPlayer& player, int turns) {
        State().options.arenaOn = false;
        for (; turns > 0 && CurrentScreen() == ScreenMode::Board; --turns) {
            player.PlayTurn(GetMatch());
            // The computer's move is still pending while aiMoveAt is set, and the next turn must
            // not begin before it is done.
            while (State().aiMoveAt && CurrentScreen() == ScreenMode::Board)
                Frame(0.25);
        }
        Frame();
    }

    void TearDown() override { EXPECT_EQ(ExceptionCount(), 0); }
};

TEST_F(CampaignTest, ANewPlayerGoesFromThePrologueToTheSecondMission) {
    ChooseMission("CHAPTER 1", "Buying Time");
    EXPECT_TRUE(Shows("THE FALL OF ASTERION")) << "locked until the prologue is confirmed";
    ClickText("CLOSE");

    ClickText("STORY MODE");
    EXPECT_TRUE(Shows("The Network Beneath the Worlds"));
    ClickText("CONFIRM");
    ClickText("Elara Voss");
    EXPECT_TRUE(Shows("COMMANDER PROFILE") && Shows("only stopped on Asterion to refuel"));
    ClickText("BACK");
    ClickText("CONTINUE");
    ClickText("Nyx Var");
    EXPECT_TRUE(Shows("ENEMY DOSSIER") && Shows("four files on Nyx Var"));
    Press(Key::Escape);
    EXPECT_TRUE(Shows("YOUR ENEMIES") && !Shows("ENEMY DOSSIER"));
    ClickText("CONTINUE");

    ChooseMission("CHAPTER 1", "The False Front");
    ClickText("Buying Time");
    EXPECT_TRUE(Shows("ENEMY DOSSIER") && Shows("Kael Draven"));
    ClickText("BACK");
    ChooseMission("CHAPTER 1", "Buying Time");
    ClickText("CONTINUE");
    // A brace on the screen would mean a placeholder in the text that was not filled in.
    EXPECT_TRUE(Shows("CHAPTER 1 · MISSION 1") && Shows("Elara Voss takes over") && !Shows("{")) << AllText();
    ClickText("START MISSION");
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);
    EXPECT_TRUE(Shows("ROUND 01 · ULVANE SIGNAL UNKNOWN") && Shows("EVACUATION  0/4  [G1 0/4 · G2 0/4]"));

    // The attempt number seeds the player, so a repeat does not simply replay the same choices. Up
    // to 19 attempts are allowed. A mission neither won nor lost after 20 turns is not restarted
    // but continued with the next seed.
    for (std::uint64_t attempt = 1; !Shows("MISSION COMPLETE"); ++attempt) {
        ASSERT_LT(attempt, 20u);
        if (Shows("MISSION FAILED"))
            ClickText("RESTART MISSION");
        support::MissionPlayer player(attempt);
        PlayMission(player, 20);
    }
    ClickText("MAIN MENU");

    ChooseMission("CHAPTER 1", "The False Front");
    EXPECT_TRUE(Shows("CHAPTER 1 · MISSION 2")) << "the dossier comes only once";
    // Switched off on purpose, to prove that starting a mission switches the computer opponent on
    // again.
    State().options.versusComputer = false;
    ClickText("START MISSION");
    EXPECT_TRUE(Shows("MISSION 2 · THE FALSE FRONT") && State().options.versusComputer);
}

TEST_F(CampaignTest, AMissionSpeaksShowsItsOfficersAndSurvivesACrash) {
    // Unlocks the missions so that the fourth can start without winning the first three.
    missions::StoryProgress(Preferences()).SetAdminMissionsUnlocked(true);
    ChooseMission("CHAPTER 2", "Mission 4");
    EXPECT_TRUE(Shows("THE SHADOWS OF NEREID")) << "later chapters start nothing";
    Press(Key::Escape);
    ChooseMission("CHAPTER 1", "Mission 4");
    ClickText("CONTINUE");
    ClickText("START MISSION");

    ClickCell({3, 2});
    ClickPanel(board::MissionCard.PictureFrame());
    EXPECT_TRUE(Shows("COMMANDER PROFILE") && Shows("Kane has retired twice"));
    ClickText("CLOSE");

    support::MissionPlayer player(1);
    while (!State().status.Text().starts_with("Darius Kane: ") && CurrentScreen() == ScreenMode::Board) {
        State().options.arenaOn = false;
        player.PlayTurn(GetMatch());
        // Checked again right after the turn, because the computer's move could replace the line
        // before the loop sees it.
        if (!State().status.Text().starts_with("Darius Kane: "))
            AdvanceUntil([&] { return !State().aiMoveAt; });
    }
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);

    // Restarting in mid-mission stands in for the crash; the match and its goal count of 1 of 2
    // must both come back.
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return CurrentScreen() == ScreenMode::Board; }));
    Frame();
    EXPECT_TRUE(Shows("MISSION 4 · NO ONE LEFT BEHIND") && Shows("REACH  1/2")) << AllText();
}

TEST_F(CampaignTest, ALongTextScrollsAndOpensAtItsTopAgain) {
    ClickText("STORY MODE");
    const float start = FindText("The Network Beneath").extent.y;
    Press(Key::End);
    // At the end of the text, its last part stands higher than the first line did at the top,
    // which proves the scrolling.
    EXPECT_LT(FindText("Whoever opens the Ulvane Network").extent.y, start);
    Press(Key::Escape);
    ClickText("STORY MODE");
    EXPECT_EQ(FindText("The Network Beneath").extent.y, start);
    // Escape closes the prologue without counting as a confirmation.
    EXPECT_FALSE(missions::StoryProgress(Preferences()).StoryIntroConfirmed());
}

TEST_F(CampaignTest, TheEpilogueComesAtLoginUntilItIsClosed) {
    // Writes the mark of a finished chapter instead of playing up to it. It is saved before the
    // restart so that the new run finds it.
    Preferences().SetInt("Zentaris.StoryChapter6Completed", 1);
    Preferences().Save();
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return Shows("EPILOGUE"); }));
    ClickText("FINISH CAMPAIGN");
    Restart();
    Advance(1);
    EXPECT_FALSE(Shows("EPILOGUE"));
}

} // namespace
} // namespace zentara
