/*
 * Plays the whole game through a scripted driver, which clicks, presses keys, moves the clock and
 * restarts, then reads back what the screen, the router, the audio, the preferences and the match
 * hold. Clicks go by a text on the screen or by coordinates, so moving a control in the layout
 * breaks the tests that name its place. A restart is how the tests tell stored state from state
 * held in memory: what is still there afterwards was saved. Each test builds its own driver, and
 * the order of its steps matters, as most checks build on the clicks before them.
 */
#include "core/Preferences.h"
#include "game/GameParts.h"
#include "match/Match.h"
#include "platform/PictureWorker.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace zentara::game {
namespace {

using platform::Key;
using support::GameDriver;
using ui::ScreenMode;

TEST(Shell, TheUpdateCheckHoldsTheMenuBackAndANewerVersionForGood) {
    GameDriver driver(
        {.arguments = {"--version-manifest-url", "http://127.0.0.1:1/version"}, .skipUpdateCheck = false});
    EXPECT_TRUE(driver.Shows("Checking for updates …"));
    // The check is still unanswered here, so a click on EXIT must not reach the menu behind it.
    driver.ClickText("EXIT");
    EXPECT_FALSE(driver.GetPlatform().IsQuitRequested());

    // The answer has to be queued before the restart, because starting up is what sends the
    // request.
    driver.Transport().AnswerNext("version", {200, R"({"version":"99"})"});
    driver.Restart();
    driver.Advance(3);
    EXPECT_FALSE(driver.Shows("TRAINING"));
    driver.ClickText("DOWNLOAD UPDATE");
    EXPECT_EQ(driver.GetPlatform().GetLinks().opened.size(), 1u);
}

TEST(Shell, TheMenusChoicesActAndOnlyDifficultyAndLanguageAreStoredAtOnce) {
    GameDriver driver;
    driver.ClickText("ARENA FIGHT: ON");
    EXPECT_TRUE(driver.Shows("ARENA FIGHT: OFF"));
    // The arena was switched off just above, so this one click must do two things: switch it on
    // again and set the speed to 3.
    driver.Click(740, 526); // where the toggle overlaps the speeds
    EXPECT_TRUE(driver.GetMatch().state.options.arenaOn);
    EXPECT_EQ(driver.GetMatch().state.options.arenaSpeed, 3);
    driver.ClickText("HARD");
    driver.Tap(285, 565);

    // Nothing was applied before this restart. Difficulty and language survive it, while the speed
    // falls back from 3 to 2.
    driver.Restart();
    EXPECT_TRUE(driver.Shows("RANGLISTEN"));
    EXPECT_EQ(driver.GetMatch().state.options.aiDifficulty, match::AiDifficulty::Hard);
    EXPECT_EQ(driver.GetMatch().state.options.arenaSpeed, 2);
}

TEST(Shell, TheLayoutFollowsTheWindowsShape) {
    // A square window still gets the wide layout; one more pixel of height, 800 by 801, switches
    // to the tall one.
    GameDriver driver({.size = {800, 800}});
    EXPECT_TRUE(driver.Shows("FUTURE"));
    driver.Resize({800, 801});
    EXPECT_FALSE(driver.Shows("FUTURE"));
    // An x of 836 lies beyond the window's width of 800: clicks are given in the layout's own
    // coordinates, not in window pixels.
    driver.Tap(836, 660);
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Help);
    driver.Press(Key::Escape);
    EXPECT_FALSE(driver.GetPlatform().IsQuitRequested());
    driver.Press(Key::Escape);
    EXPECT_TRUE(driver.GetPlatform().IsQuitRequested());
}

TEST(Shell, EscapeLeadsEveryScreenBackTheWayItCame) {
    const struct {
        ScreenMode screen;
        ScreenMode after;
        // Set where Escape must open a confirmation and leave the screen as it is. Credits
        // administration also stays, but without a question.
        bool asks = false;
    } cases[] = {
        {ScreenMode::Help, ScreenMode::Menu},
        {ScreenMode::Admin, ScreenMode::Menu},
        {ScreenMode::AccountManagement, ScreenMode::Admin},
        {ScreenMode::RewardAdministration, ScreenMode::Admin},
        {ScreenMode::CreditsAdministration, ScreenMode::CreditsAdministration},
        {ScreenMode::ArmyDesigner, ScreenMode::Menu},
        {ScreenMode::MessagingAdministration, ScreenMode::Admin},
        {ScreenMode::BotAdministration, ScreenMode::Admin},
        {ScreenMode::OnlineMessagingAdministration, ScreenMode::MessagingAdministration},
        {ScreenMode::GlobalSystemMessageAdministration, ScreenMode::MessagingAdministration},
        {ScreenMode::AnnouncementAdministration, ScreenMode::MessagingAdministration},
        {ScreenMode::BugReportAdministration, ScreenMode::MessagingAdministration},
        {ScreenMode::MapCreator, ScreenMode::MapCreator, true},
        {ScreenMode::Board, ScreenMode::Board, true},
        {ScreenMode::Victory, ScreenMode::Menu},
    };
    GameDriver driver;
    const ScreenRouter& router = driver.Game().Parts().router;
    driver.Game().Parts().assets.units.Colors().SetArmyColorsReward(true);
    for (const auto& [screen, after, asks] : cases) {
        // Every row gets a fresh match, so that screens such as the board have one to show
        // whatever the row before did.
        driver.GetMatch().starter.StartMatch();
        driver.Game().GetNavigation().Show(screen);
        driver.Frame();
        driver.Press(Key::Escape);
        EXPECT_EQ(driver.CurrentScreen(), after) << static_cast<int>(screen);
        // The number of the screen names the failing row. Popups are then closed for the next row,
        // at most three, so that one that ignores Escape cannot hang the test. The loop stops once
        // none is open, since one more Escape on the menu would ask to quit.
        EXPECT_EQ(router.IsOpen(PopupId::Confirmation), asks) << static_cast<int>(screen);
        // The designer leads back to the profile over the rankings.
        for (int popups = 0; popups < 3 && router.IsAnyPopupOpen(); ++popups)
            driver.Press(Key::Escape);
    }
    EXPECT_FALSE(driver.GetPlatform().IsQuitRequested());
    EXPECT_EQ(driver.ExceptionCount(), 0);
}

TEST(Shell, ThePlainMenuHasNoInvisibleAreas) {
    GameDriver driver({.plainMenu = true});
    // Neither point has a button in the plain menu, so the clicks may change no choice, open no
    // sound settings and request no quit.
    driver.Click(700, 470);
    driver.Click(1165, 302);
    EXPECT_TRUE(driver.Shows("RANDOM"));
    EXPECT_FALSE(driver.Shows("SOUND SETTINGS"));
    EXPECT_FALSE(driver.GetPlatform().IsQuitRequested());
}

TEST(Shell, ThePlainMenusButtonsAndHelpsBackActOnTheClick) {
    GameDriver driver({.plainMenu = true});
    constexpr Vec2 Overlap{560, 640}; // on HOW TO PLAY and, once there, on BACK
    driver.MouseDown(Overlap);
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Menu);
    driver.MouseUp(Overlap);
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Help);
    // The pointer now rests on BACK. If the release were still counted in a later frame, Help
    // would close again at once.
    driver.Frames(2);
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Help) << "the release that opened it clicks nothing there";

    // A press on BACK that is released elsewhere is no click; both halves must fall on the button.
    driver.MouseDown(Overlap);
    driver.MouseUp({900, 300});
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Help);
    driver.Click(Overlap);
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Menu);
}

TEST(Shell, SoundSettingsAreHeardAtOnceAndKeptOnlyByApply) {
    GameDriver driver;
    // Read again after the restart, so this relies on the recorded audio outliving the game that
    // plays into it.
    const platform::RecordedAudio& audio = driver.GetPlatform().GetAudio();
    const auto muteMusicAndHalveIt = [&] {
        driver.ClickText("SOUND: ON");
        driver.Click(770, 225);
        // The middle of the music slider: it begins at x 455, so 620 is 165 pixels in and gives
        // half volume.
        driver.Click(620, 425);
    };
    muteMusicAndHalveIt();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Escape drops both changes: the music plays again at 0.32, and the key closes the settings
    // instead of quitting.
    driver.Press(Key::Escape);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.32f);
    EXPECT_FALSE(driver.GetPlatform().IsQuitRequested());

    muteMusicAndHalveIt();
    driver.ClickText("APPLY");
    driver.Restart();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.5f);
    // Muting the music leaves the sound setting itself on.
    EXPECT_EQ(driver.Game().GetPreferences().GetInt("Zentaris.Sound"), 1);
}

TEST(Shell, TheVolumeSlidersCanBeTakenJustBesideTheirEndsAndApplyStoresEveryOption) {
    GameDriver driver;
    const platform::RecordedAudio& audio = driver.GetPlatform().GetAudio();
    // Changed outside the sound settings and not stored by that click, so the 0 read at the end
    // must come from APPLY.
    driver.ClickText("ARENA FIGHT: ON");
    driver.ClickText("SOUND: ON");
    driver.Click(442, 425); // 13 pixels left of the music slider
    driver.Click(620, 451); // 15 pixels below it, where the effects slider's area has not begun
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.32f);
    // The drag starts on the slider and ends ten pixels left of its beginning, where the volume
    // stops at 0.
    driver.Drag({620, 425}, {445, 425});
    EXPECT_FLOAT_EQ(audio.musicVolume, 0);
    // One pixel closer than the click at 442 that missed. The music is already at 0, so only the
    // stored effects volume below proves that this tap was taken.
    driver.Tap(443, 519); // the far corner of the effects slider's area
    EXPECT_FLOAT_EQ(audio.musicVolume, 0);
    driver.ClickText("APPLY");
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_FLOAT_EQ(driver.Game().GetPreferences().GetFloat("Zentaris.MusicVolume", -1), 0);
    EXPECT_FLOAT_EQ(driver.Game().GetPreferences().GetFloat("Zentaris.SfxVolume", -1), 0);
    EXPECT_EQ(driver.Game().GetPreferences().GetInt("Zentaris.Arena", -1), 0);
}

TEST(Shell, AUnitKeepsItsVoiceUntilTheLanguageChanges) {
    GameDriver driver;
    match::Match& match = driver.GetMatch();
    const auto unit = match.state.model.CreateUnit(rules::Player::P1, rules::UnitType::Tank);
    const auto& heard = driver.GetPlatform().GetAudio().oneShots;
    // Several moves are needed: a voice drawn anew for each could match the first one by chance.
    for (int move = 0; move < 5; ++move) {
        match.turns.PlayMovementConfirmation(unit);
        EXPECT_EQ(heard.back().name, heard.front().name);
    }
    Localization::SetCurrent(GameLanguage::German);
    match.turns.PlayMovementConfirmation(unit);
    EXPECT_TRUE(heard.back().name.starts_with("DE-"));
}

TEST(Shell, AMatchIsSavedEveryFiveSecondsAndResumedAfterACrash) {
    GameDriver driver;
    driver.GetMatch().starter.StartMatch();
    // A mark that a newly started match would not carry, so finding it again proves the saved one
    // was loaded.
    driver.GetMatch().state.statistics.p1.shots = 7;
    // Just past the five seconds; the restart then comes without leaving the match, as a crash
    // would.
    driver.Advance(5.1);
    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ScreenMode::Board);
    EXPECT_EQ(driver.GetMatch().state.statistics.p1.shots, 7);
}

TEST(Shell, PicturesMadeOnTheWorkerLookAsThoseMadeAtFirstDraw) {
    const auto boardOf = [](GameDriver& driver) {
        driver.GetMatch().starter.StartMatch();
        driver.Frame();
    };
    GameDriver atFirstDraw;
    boardOf(atFirstDraw);
    const platform::Image expected = atFirstDraw.Screenshot();

    GameDriver withWorker;
    // Must run before the board is first drawn, or the pictures would be made during drawing as in
    // the other driver.
    withWorker.GetPlatform().StartPictureWorker();
    boardOf(withWorker);
    platform::Image shown = withWorker.Screenshot();
    EXPECT_FALSE(shown == expected) << "the first frame leaves the pictures out";
    // A new frame may ask for further pictures, so waiting and drawing alternate. The limit of 20
    // turns pictures that do not arrive into a failed comparison instead of an endless loop.
    for (int frame = 0; frame < 20 && withWorker.GetPlatform().GetCanvas().WaitsForPictures(); ++frame) {
        withWorker.GetPlatform().GetPictureWorker()->WaitUntilIdle();
        shown = withWorker.Screenshot();
    }
    EXPECT_TRUE(shown == expected);
}

TEST(Shell, AStillScreenIsLeftAloneOnlyUntilTheComputersNextActionAndNeverInTheArena) {
    GameDriver driver;
    // Once the writer is done with the saves: while it works the window looks in again soon.
    const auto spare = [&] {
        driver.Game().Parts().files.Finish();
        return driver.Game().SecondsUntilDue();
    };
    EXPECT_GT(spare(), 60) << "the menu plans nothing";
    driver.GetMatch().starter.StartMatch();
    driver.GetMatch().state.aiMoveAt = driver.GetClock().GameTime() + 0.45;
    driver.Frame();
    // One frame has passed since the action was planned, so its length is taken off the 0.45
    // seconds.
    EXPECT_NEAR(spare(), 0.45 - GameDriver::FrameSeconds, 1e-6);
    driver.GetMatch().state.aiMoveAt = driver.GetClock().GameTime() - 1;
    EXPECT_EQ(spare(), 0) << "an overdue action is due now";

    // Cleared first, or the overdue action could run in the frames that open the question.
    driver.GetMatch().state.aiMoveAt.reset();
    driver.Press(Key::Escape);
    ASSERT_TRUE(driver.Shows("LEAVE MATCH?"));
    driver.GetMatch().state.aiMoveAt = driver.GetClock().GameTime() - 1;
    EXPECT_GT(spare(), 60) << "the computer waits while a question covers the board";
    driver.Frame();
    EXPECT_TRUE(driver.GetMatch().state.aiMoveAt) << "and does not act meanwhile";
    // The key press itself brings the frame in which the computer acts, which empties the planned
    // time.
    driver.Press(Key::Escape);
    EXPECT_FALSE(driver.Shows("LEAVE MATCH?"));
    EXPECT_FALSE(driver.GetMatch().state.aiMoveAt) << "it acts as soon as the question is gone";

    // The arena moves all the time, so its next frame is due at once even with no action planned.
    driver.Game().GetNavigation().Show(ScreenMode::Arena);
    EXPECT_EQ(spare(), 0);
}

} // namespace
} // namespace zentara::game
