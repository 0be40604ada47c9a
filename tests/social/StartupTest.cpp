/*
 * Covers the way into the game: the setup form that holds a new account until name and age are
 * valid and saved, the start-up steps, and the reports that the player is online. The form is
 * filled by keys or taps at fixed points and judged by the text on screen and the stored profile.
 * Restart shows what outlasts the running game. The start-up tests read the log as well, where
 * failures and given-up attempts are recorded.
 */
#include "game/GameParts.h"
#include "game/ZentarisGame.h"
#include "social/Social.h"
#include "support/backend/RankingFixtures.h"
#include "support/core/LogCapture.h"
#include "support/game/SocialDriver.h"

#include <gtest/gtest.h>

namespace zentara::social {
namespace {

using namespace support;
using Account = GameDriverOptions::Account;
using platform::Key;

constexpr Vec2 NameField{640, 268};
constexpr Vec2 MonthField{550, 373};
constexpr Vec2 YearField{780, 373};

/// The setup's fields have no caret and no selection: every edit happens at the end.
void Refill(SocialDriver& driver, Vec2 field, std::string_view text) {
    // Delete takes the last character in these fields, and twenty presses empty even the longest
    // name allowed, so the new text starts from nothing.
    driver.Click(field);
    for (int character = 0; character < 20; ++character)
        driver.Press(Key::Delete);
    driver.Type(text);
}

TEST(CommanderSetup, StaysUntilEverythingIsValidAndSaved) {
    SocialDriver driver({.account = Account::New});
    driver.Server().AddPlayer("Taken");
    // Neither Escape nor a click beside the form may close it, as the attempts below need it open.
    driver.Press(Key::Escape);
    driver.Click(20, 20);

    // Each refusal turns as a whole when the language changes under it.
    const struct {
        const char *name, *month, *year, *error, *german;
    } attempts[] = {
        {"Jörg", "", "", "The name must be 3–20 characters", "Der Name muss 3–20 Zeichen lang sein"},
        {"Ann", "", "1990", "Please enter your birth month and birth year.",
         "Bitte Geburtsmonat und Geburtsjahr angeben."},
        {"Ann", "13", "1990", "Please enter a valid birth month and birth year.",
         "Bitte einen gültigen Geburtsmonat und ein gültiges Geburtsjahr angeben."},
        {"taken", "7", "1990", "This name is already taken.", "Dieser Name ist bereits vergeben."},
    };
    // The name is judged before the dates: the first attempt lacks month and year too, but is told
    // only about the name. "Jörg" is refused although it has four letters, and "taken" clashes
    // with "Taken", so case makes no difference.
    for (const auto& attempt : attempts) {
        Refill(driver, NameField, attempt.name);
        Refill(driver, MonthField, attempt.month);
        Refill(driver, YearField, attempt.year);
        driver.Press(Key::Enter);
        EXPECT_TRUE(driver.Shows(attempt.error)) << driver.AllText();
        Localization::SetCurrent(GameLanguage::German);
        driver.Frame();
        EXPECT_TRUE(driver.Shows(attempt.german)) << driver.AllText();
        // Back to English for the next attempt's message and for the tests that follow, since the
        // setting is global.
        Localization::SetCurrent(GameLanguage::English);
        driver.Frame();
    }

    // Signs that a name may not hold drop out, leaving "Ann_12"; Home moves nothing and Delete
    // takes the 2. Of the year the digits 19905 remain, cut to 1990. The month is still the 7 of
    // the last attempt.
    Refill(driver, NameField, "A n<n>_12");
    driver.Press(Key::Home);
    driver.Press(Key::Delete);
    Refill(driver, YearField, "1a9b905");
    driver.ClickText("SAVE");
    EXPECT_FALSE(driver.Social().commanderSetup.IsOpen());
    EXPECT_EQ(driver.Social().own.rankingPlayerName, "Ann_1");
    EXPECT_EQ(driver.StoredProfile().BirthYear, 1990);
    driver.Restart();
    EXPECT_FALSE(driver.Social().commanderSetup.IsOpen());
}

// Until the profile has a name, online play and the board call the player by the in-game name field's.
TEST(CommanderSetup, TheNameFieldStandsInForTheProfilesOwn) {
    SocialDriver driver({.account = Account::New});
    const game::SignedInPlayer& player = driver.Game().Parts().player;
    EXPECT_EQ(player.CurrentPlayerDisplayName(), "PLAYER 1");
    // The spaces around the name must be gone when it is shown.
    driver.Social().own.rankingPlayerName = " Ann_1 ";
    EXPECT_EQ(player.CurrentPlayerDisplayName(), "Ann_1");
}

TEST(CommanderSetup, AsksOnlyForTheAgeOnceTheNameIsStored) {
    SocialDriver driver({.account = Account::New});
    driver.Fill(NameField, "Ann");
    driver.Fill(MonthField, "7");
    driver.Fill(YearField, "1990");
    // Name and age are saved by separate calls. When the second fails the name is already stored,
    // and the restarted game has to cope with that.
    driver.FailNext("SavePlayerAgeGate");
    driver.Press(Key::Enter);
    EXPECT_TRUE(driver.Shows("The information could not be saved."));

    driver.Restart();
    EXPECT_TRUE(driver.Shows("Age information for chat"));
    // The month has the focus without a click, and Tab leads from the year back to the month, so 0
    // and the later 3 make 03.
    for (const char* digits : {"0", "2015", "3"}) {
        driver.Type(digits);
        driver.Press(Key::Tab);
    }
    driver.Press(Key::Enter);
    EXPECT_EQ(driver.StoredProfile().BirthMonth, 3);
    EXPECT_EQ(driver.StoredProfile().DisplayName, "Ann");

    // With 2015 stored as the birth year, the button opens no chat, neither here nor from another
    // player's page.
    driver.ClickText("CHAT 16+");
    EXPECT_FALSE(driver.Social().chat.IsOpen());
    driver.ShowProfile(driver.Server().AddPlayer("Adult").Id());
    driver.ClickText("CHAT 16+");
    EXPECT_TRUE(driver.Social().profile.IsOpen());
}

TEST(CommanderSetup, WorksWithTheOnScreenKeyboard) {
    SocialDriver driver({.account = Account::New});
    driver.BecomeTouchDevice();
    // What exceeds a field is cut: the spaces drop out and twenty letters remain, and 123 becomes
    // 12. The line break at the end must not reach the stored values.
    for (const auto& [field, text] : {std::pair{NameField, "abcdefghij klmnopqrst uvwxyz\n"},
                                      std::pair{MonthField, "123\n"}, std::pair{YearField, "2000\n"}}) {
        driver.Tap(field);
        driver.Type(text);
    }
    driver.TapText("SAVE");
    EXPECT_EQ(driver.StoredProfile().DisplayName, "abcdefghijklmnopqrst");
    EXPECT_EQ(driver.StoredProfile().BirthMonth, 12);
}

TEST(Startup, AFailedStepSkipsTheRestButNotTheAnnouncements) {
    // Declared before the driver, so it already listens while the game starts.
    const LogCapture log;
    SocialDriver driver;
    Social& social = driver.Social();
    for (const bool creditsFail : {false, true}) {
        // A new object for each round, so that IsComplete begins as false both times.
        ProfileStartup startup(social.account, social.commanderSetup, social.presence, driver.GetScheduler());
        std::string order;
        const auto step = [&](const char* name, bool fails) {
            // The values name and fails are copied because step has returned by the time the task
            // runs; order and startup live on for the whole round.
            return [&, name, fails]() -> Task<> {
                // The "!" marks a step that ran after completion. The last step runs in that state
                // even when credits failed, while the one between them is skipped.
                order += name + std::string(startup.IsComplete() ? "!" : " ");
                if (fails)
                    throw std::runtime_error("No credits.");
                co_return;
            };
        };
        startup.steps = {step("credits", creditsFail), step("admin", false), step("feed", false)};
        startup.InitializePlayerProfile();
        EXPECT_EQ(order, creditsFail ? "credits feed!" : "credits admin feed!");
    }
    EXPECT_TRUE(log.Contains("[PROFILE] Initialization failed: No credits."));
}

TEST(Startup, PresenceWaitsForARankingRowAndGivesUpAfterFiveAttempts) {
    const LogCapture log;
    SocialDriver driver;
    const auto waitForAllAttempts = [&] {
        // Eight frames of 5.1 seconds are three more than the attempts allowed, which leaves room
        // for a sixth attempt to show up in the log.
        for (int step = 0; step < 8; ++step)
            driver.Frame(5.1);
    };
    waitForAllAttempts();
    EXPECT_TRUE(log.Contains("Ranking not ready (attempt 5/5)."));
    EXPECT_FALSE(log.Contains("attempt 6"));
    EXPECT_EQ(driver.CallsOf("ReportPlayerOnline"), 0);

    driver.Restart();
    // Setting points puts the player on the board, which is what the report waits for. The first
    // report fails, the second gets through and no third follows.
    SetPoints(driver.Server(), driver.Id(), 1200);
    driver.FailNext("ReportPlayerOnline");
    waitForAllAttempts();
    EXPECT_EQ(driver.CallsOf("ReportPlayerOnline"), 2);
    EXPECT_EQ(driver.Social().own.currentPlayerRanking.value().RankingPoints, 1200);
}

} // namespace
} // namespace zentara::social
