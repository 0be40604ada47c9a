#include "core/Files.h"
#include "game/GameParts.h"
#include "protocol/RemoteCall.h"
#include "support/core/LogCapture.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace zentara::game {
namespace {

using support::GameDriver;
using support::GameDriverOptions;
using support::LogCapture;
using Account = GameDriverOptions::Account;

constexpr double AutosaveSeconds = 5.1;

size_t CountOf(const std::string& text, std::string_view wanted) {
    size_t count = 0;
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1))
        ++count;
    return count;
}

core::Path OnlySaveIn(const core::Path& folder) {
    std::vector<core::Path> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        saves.push_back(entry.path());
    return saves.size() == 1 ? saves.front() : core::Path();
}

/// The writer works beside the frames: a frame after it is done shows what became of the saves.
void AdvanceAndWrite(GameDriver& driver, double seconds = AutosaveSeconds) {
    driver.Advance(seconds);
    driver.Game().Parts().files.Finish();
    driver.Frame();
}

void PressNoticeOk(GameDriver& driver) {
    driver.Click(ui::NoticeOkRect);
}

TEST(SavingNotice, ComesOnceWhenSavingFailsAndOnceWhenItWorksAgainAndKeepsTheOldSave) {
    const LogCapture log;
    GameDriver driver;
    EXPECT_FALSE(driver.Game().Parts().notice.IsShowing()) << "a start where all works is silent";
    driver.GetMatch().starter.StartMatch();
    AdvanceAndWrite(driver);
    const core::Path save = OnlySaveIn(driver.DataFolder() / "active-matches");
    ASSERT_FALSE(save.empty());
    const std::string saved = core::ReadFile(save);

    // What stands where the next save is made first keeps every save from the disk.
    const core::Path blocker = save.string() + ".tmp";
    std::filesystem::create_directory(blocker);
    driver.GetMatch().state.status = "Changed since";
    AdvanceAndWrite(driver);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Reason: Is a directory"));
    EXPECT_TRUE(driver.Shows(save.parent_path().string()));
    PressNoticeOk(driver);
    EXPECT_FALSE(driver.Shows("PROGRESS NOT SAVED"));
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Board) << "the press on the notice is the notice's alone";
    for (int saves = 0; saves < 4; ++saves)
        AdvanceAndWrite(driver);
    EXPECT_FALSE(driver.Shows("PROGRESS NOT SAVED")) << "no second notice while saving still fails";
    EXPECT_EQ(CountOf(log.Text(), "Saving failed"), 1u) << log.Text();
    EXPECT_EQ(core::ReadFile(save), saved);

    std::filesystem::remove(blocker);
    AdvanceAndWrite(driver);
    EXPECT_TRUE(driver.Shows("SAVING AGAIN")) << driver.AllText();
    EXPECT_EQ(CountOf(log.Text(), "Saving works again"), 1u);
    EXPECT_NE(core::ReadFile(save).find("Changed since"), std::string::npos);
}

TEST(SavingNotice, AStillWindowLooksSoonForWhatBecameOfAFile) {
    GameDriver driver;
    core::FileWriter& files = driver.Game().Parts().files;
    ASSERT_GT(driver.Game().SecondsUntilDue(), 60);
    files.Replace(driver.DataFolder() / "probe", "written");
    EXPECT_LE(driver.Game().SecondsUntilDue(), 0.1) << "a failure is told without waiting for input";
    files.Finish();
    EXPECT_GT(driver.Game().SecondsUntilDue(), 60) << "and once it is told the window rests again";
}

TEST(SavingNotice, AnUnsavedMatchLeavesTheLastSaveToComeBack) {
    GameDriver driver;
    driver.GetMatch().starter.StartMatch();
    AdvanceAndWrite(driver);
    const core::Path save = OnlySaveIn(driver.DataFolder() / "active-matches");
    ASSERT_FALSE(save.empty());
    std::filesystem::create_directory(save.string() + ".tmp");
    driver.GetMatch().state.status = "Never saved";

    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Board) << "the match saved before is restored";
    EXPECT_NE(driver.GetMatch().state.status, "Never saved");
}

TEST(SavingNotice, AFailingPreferenceSaveTellsThePlayerToo) {
    GameDriver driver;
    std::filesystem::create_directory(driver.DataFolder() / "preferences.json.tmp");
    driver.ClickText("HARD");
    AdvanceAndWrite(driver, 0);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Folder: " + driver.DataFolder().string()));
}

/// Once a sign-in works, what the failure skipped comes as at a start: the commander setup, then the announcements.
void ExpectTheSkippedStepsAfterASignIn(GameDriver& driver, const LogCapture& log, double seconds) {
    GameParts& parts = driver.Game().Parts();
    driver.Advance(seconds);
    EXPECT_TRUE(parts.social.startup.HasSucceeded());
    EXPECT_TRUE(parts.social.commanderSetup.IsOpen()) << "the commander setup asks for the name after all";
    EXPECT_FALSE(driver.Shows("NOT SIGNED IN")) << "what is no longer true is withdrawn";
    EXPECT_TRUE(parts.liveOps.feed.IsStarted());
    EXPECT_EQ(CountOf(log.Text(), "[PROFILE] Initialization failed"), 1u) << log.Text();
}

TEST(SignInNotice, TheServersRefusalIsShownAndTheSetupComesWhenALaterSignInWorks) {
    const LogCapture log;
    server::ServerOptions options{.limits = server::ServerLimits::ForOnePlayer()};
    options.limits.accountsPerAddress = {1, 60};
    support::TestServer server(options);
    GameDriver first({.name = "First", .account = Account::New, .server = &server});

    GameDriver driver({.account = Account::New, .server = &server});
    EXPECT_TRUE(driver.Shows("NOT SIGNED IN")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Too many new accounts from your network."));
    EXPECT_FALSE(driver.Game().Parts().social.commanderSetup.IsOpen());
    ExpectTheSkippedStepsAfterASignIn(driver, log, 70);
}

TEST(SignInNotice, AServerThatIsDownAtTheStartIsShownAndTheSetupComesWhenItIsBack) {
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    const LogCapture log;
    driver.Restart();
    EXPECT_TRUE(driver.Shows("NOT SIGNED IN")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("The server cannot be reached.\nReason: The network is down."));
    EXPECT_FALSE(driver.Game().Parts().social.commanderSetup.IsOpen());
    driver.Advance(2 * social::ProfileStartup::RetrySeconds);
    EXPECT_TRUE(driver.Shows("NOT SIGNED IN")) << "one notice, however often the game tries";

    driver.Transport().offline = false;
    ExpectTheSkippedStepsAfterASignIn(driver, log, social::ProfileStartup::RetrySeconds + 1);
}

TEST(SignInNotice, AServerOutOfReachIsSaidInThePlayersLanguage) {
    GameDriver driver({.language = GameLanguage::German, .account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    EXPECT_TRUE(driver.Shows("NICHT ANGEMELDET")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Der Server ist nicht erreichbar.\nGrund: The network is down."));
}

TEST(SignInNotice, ASignInByAnythingElseRunsTheSkippedStepsAtOnce) {
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    GameParts& parts = driver.Game().Parts();
    ASSERT_FALSE(parts.social.startup.HasSucceeded());

    driver.Transport().offline = false;
    // As any call to the server does first.
    const Task<> signIn = parts.services.nimbo.EnsureInitializedAsync();
    driver.Advance(1);
    EXPECT_TRUE(parts.social.commanderSetup.IsOpen()) << "well before the next try of its own";
}

TEST(DeviceIdNotice, ADamagedIdIsShownWithItsPathAndLeftAsItIs) {
    GameDriver driver({.account = Account::New});
    const core::Path config = driver.Server().FolderOf("Tester") / "config";
    const core::Path file = config / "device-id";
    ASSERT_TRUE(core::FileExists(file));
    core::ReplaceFile(file, "not an id\n");
    driver.Restart();

    EXPECT_TRUE(driver.Shows("ONLINE PLAY IS OFF")) << driver.AllText();
    EXPECT_TRUE(driver.Shows(file.string()));
    driver.Advance(3 * social::ProfileStartup::RetrySeconds);
    EXPECT_EQ(core::ReadFile(file), "not an id\n");
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(config))
        ++files;
    EXPECT_EQ(files, 1u) << "no new identity beside it";
    EXPECT_FALSE(driver.Game().Parts().services.authentication.IsSignedIn());
}

} // namespace
} // namespace zentara::game
