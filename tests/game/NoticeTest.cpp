/*
 * Checks what the player is told when saving or signing in fails, mostly by driving a whole game
 * through GameDriver and reading the text on its screen. The saving tests put a folder or a file
 * where the game has to write, let the writer finish and then run a frame, after which the outcome
 * is on show. The sign-in tests make a start fail through the server, the transport or the
 * device's identity file, and then let time pass until the game tries again. The table tests call
 * SavingNotice and SignInNotice without a game. They switch the current language, which is shared
 * by the whole process, and so set it back to English at their end.
 */
#include "core/Files.h"
#include "game/GameParts.h"
#include "game/SystemNotices.h"
#include "net/CertificateRefusal.h"
#include "net/DeviceSecrets.h"
#include "net/RemoteFunctions.h"
#include "protocol/RemoteCall.h"
#include "support/backend/SelfSignedCertificate.h"
#include "support/core/BlockedFolder.h"
#include "support/core/LogCapture.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace zentara::game {
namespace {

using support::GameDriver;
using support::GameDriverOptions;
using support::LogCapture;
using Account = GameDriverOptions::Account;

// What AdvanceAndWrite lets pass unless told otherwise. The tests need it to be long enough for a
// running match to be handed to the writer.
constexpr double AutosaveSeconds = 5.1;

// The search goes on one character after each find, so overlapping finds count too: "aa" is found
// twice in "aaa".
size_t CountOf(const std::string& text, std::string_view wanted) {
    size_t count = 0;
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1))
        ++count;
    return count;
}

// Gives an empty path for no file as well as for several, so a caller that asserts a path has also
// shown that nothing lies beside the save, such as a leftover ".tmp". The folder must exist, or
// the iterator throws.
core::Path OnlySaveIn(const core::Path& folder) {
    std::vector<core::Path> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        saves.push_back(entry.path());
    return saves.size() == 1 ? saves.front() : core::Path();
}

/// The writer works beside the frames: a frame after it is done shows what became of the saves.
void AdvanceAndWrite(GameDriver& driver, double seconds = AutosaveSeconds) {
    // The order matters: time passes so that a save falls due, Finish waits for the writer's
    // thread, and the frame then picks up the outcome. Without Finish, the checks would depend on
    // how fast the disk is. Zero seconds are enough where a click has already caused the write.
    driver.Advance(seconds);
    driver.Game().Parts().files.Finish();
    driver.Frame();
}

void PressNoticeOk(GameDriver& driver) {
    driver.Click(ui::NoticeOkRect);
}

/// Opens the question whether to leave the match; the notice lies over it.
constexpr Rect BoardMainMenuButton{632, 26, 276, 44};
/// The main menu's flag for English, beside the German one.
constexpr Vec2 EnglishFlag{357, 565};

// Follows one save file through a whole failure: a good save, a blocked one, several more blocked
// ones and a good one again. Notice, log and file are checked at each stage, so the stages build
// on each other and cannot be reordered.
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
    // This text is the marker for the rest of the test: the file must stay without it while saving
    // is blocked and hold it once the blocker is gone.
    driver.GetMatch().state.status = "Changed since";
    AdvanceAndWrite(driver);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("A folder stands where a file should be, so")) << driver.AllText();
    EXPECT_FALSE(driver.Shows("Is a directory")) << "the system's words are for the log";
    EXPECT_TRUE(driver.Shows(save.parent_path().string()));
    driver.Click(BoardMainMenuButton);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED"));
    EXPECT_FALSE(driver.Game().Parts().router.IsAnyPopupOpen()) << "the press on the notice is the notice's alone";
    PressNoticeOk(driver);
    EXPECT_FALSE(driver.Shows("PROGRESS NOT SAVED"));
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Board);
    // Four more autosave times pass with the blocker in place. After five such rounds, the log
    // must still hold the failure only once.
    for (int saves = 0; saves < 4; ++saves)
        AdvanceAndWrite(driver);
    EXPECT_FALSE(driver.Shows("PROGRESS NOT SAVED")) << "no second notice while saving still fails";
    EXPECT_EQ(CountOf(log.Text(), "Active match could not be saved: "), 1u) << log.Text();
    // The whole content is compared, so a save that was cut short or half replaced would show up
    // here.
    EXPECT_EQ(core::ReadFile(save), saved);

    std::filesystem::remove(blocker);
    AdvanceAndWrite(driver);
    EXPECT_TRUE(driver.Shows("SAVING AGAIN")) << driver.AllText();
    EXPECT_EQ(CountOf(log.Text(), "Saving works again"), 1u);
    EXPECT_NE(core::ReadFile(save).find("Changed since"), std::string::npos);
    // The save may have been told a few frames before the last one, as the writer's thread finished it.
    const double left = driver.Game().Parts().notice.SecondsUntilChange();
    EXPECT_LE(left, ui::Notice::GoodNewsSeconds);
    // The game says how long it can go without a frame. If that were longer than the notice has
    // left, a window without input would keep showing it after its time.
    EXPECT_LE(driver.Game().SecondsUntilDue(), left) << "a still window wakes when it goes";
    // Looks at both sides of the moment the notice goes. With 3 seconds left, it must still show
    // after 2.8 and be gone after 3.2. The maximum keeps the step from being negative when less
    // than 0.2 seconds are left.
    driver.Advance(std::max(0.0, left - 0.2));
    EXPECT_TRUE(driver.Shows("SAVING AGAIN"));
    driver.Advance(0.4);
    EXPECT_FALSE(driver.Shows("SAVING AGAIN")) << "good news goes by itself";
    EXPECT_TRUE(driver.Shows("MAIN MENU")) << "and the board under it shows again";
}

TEST(SavingNotice, AStillWindowLooksSoonForWhatBecameOfAFile) {
    GameDriver driver;
    core::FileWriter& files = driver.Game().Parts().files;
    // The resting state to compare with: without this, the short wait below could have some other
    // cause than the write.
    ASSERT_GT(driver.Game().SecondsUntilDue(), 60);
    // Replace hands the write to the writer, and its outcome is not known yet. From here until
    // Finish, the game has to ask for a frame within a tenth of a second.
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
    // Changed after the way to the disk is blocked and with no time for an autosave, so whatever
    // the restart still tries to save cannot land. What comes back can only be the earlier file.
    driver.GetMatch().state.status = "Never saved";

    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Board) << "the match saved before is restored";
    EXPECT_NE(driver.GetMatch().state.status.Text(), "Never saved");
}

/// Leaves the match for the main menu, as the player does.
void LeaveMatch(GameDriver& driver) {
    driver.Click(BoardMainMenuButton);
    driver.ClickText("YES");
    // Leaving has the match's save removed by the writer. The test must wait for that and run a
    // frame before it can look for the file or the notice.
    driver.Game().Parts().files.Finish();
    driver.Frame();
}

TEST(SavingNotice, AMatchLeftWhileItsFolderCannotBeWrittenIsToldAndNeverComesBack) {
    GameDriver driver;
    // Also used after a failure, when the first good save brings up a notice of its own. That
    // notice lies over the main menu button, so it is closed here, or the click in LeaveMatch
    // would not reach the button.
    const auto startAndSave = [&] {
        driver.GetMatch().starter.StartMatch();
        AdvanceAndWrite(driver);
        if (driver.Game().Parts().notice.IsShowing())
            PressNoticeOk(driver);
        return OnlySaveIn(driver.DataFolder() / "active-matches");
    };
    const core::Path save = startAndSave();
    ASSERT_FALSE(save.empty());

    // While this object lives, a file stands in place of the folder; once it is gone, the folder
    // is back with the save still in it. The optional lets the test choose both moments, and block
    // the folder a second time further down.
    std::optional<support::BlockedFolder> matches(save.parent_path());
    LeaveMatch(driver);
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Menu);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("A file stands where a folder should be"));
    PressNoticeOk(driver);
    matches.reset();
    ASSERT_TRUE(core::FileExists(save));
    // The save is back on the disk and could be read, so only the game's memory of the match that
    // was left can refuse it. The same call has the file removed, which Finish then waits for.
    EXPECT_FALSE(driver.GetMatch().starter.TryRestoreActiveMatch()) << "not in the same run";
    driver.Game().Parts().files.Finish();
    EXPECT_FALSE(core::FileExists(save)) << "the removal is done instead";

    // A new match is saved under the same path as the one that was left. What the game remembers
    // of the old match must therefore not keep the new one from being saved.
    ASSERT_EQ(startAndSave(), save);
    matches.emplace(save.parent_path());
    LeaveMatch(driver);
    // The game that knew the match was left ends here, with the folder still blocked. The
    // knowledge has to outlast it all the same, and also the start that follows, which can neither
    // see nor remove the save.
    driver.Restart();
    matches.reset();
    ASSERT_TRUE(core::FileExists(save)) << "a start while the folder is out of reach forgets nothing";
    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Menu) << "the match that was left stays left after a restart";
    driver.Game().Parts().files.Finish();
    EXPECT_FALSE(core::FileExists(save)) << "and its removal is done before anything is restored";

    // Once a new match has been saved under that path, the memory of the one that was left must be
    // gone, or this restart would end in the menu too.
    startAndSave();
    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Board) << "a new match is saved and restored as ever";
}

TEST(SavingNotice, ARemovalThatFailedIsDoneByTheNextWriteOnceTheDiskWorks) {
    GameDriver driver;
    driver.GetMatch().starter.StartMatch();
    AdvanceAndWrite(driver);
    const core::Path save = OnlySaveIn(driver.DataFolder() / "active-matches");
    ASSERT_FALSE(save.empty());

    // Nothing of the data folder can be written, not even a note of the match that was left.
    support::BlockedFolder data(driver.DataFolder());
    // The removal fails, and so does everything that could have recorded it. Until the folder is
    // mended, only the running game knows that this save must go.
    LeaveMatch(driver);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED")) << driver.AllText();
    PressNoticeOk(driver);

    data.Mend();
    // Choosing a difficulty saves the preferences, which supplies the next write. No match is
    // running any more whose autosave could do so.
    driver.ClickText("HARD");
    AdvanceAndWrite(driver, 0);
    EXPECT_FALSE(core::FileExists(save)) << "the next write removes the match that was left";
    EXPECT_FALSE(driver.Shows("PROGRESS NOT SAVED"));
    driver.Restart();
    EXPECT_EQ(driver.CurrentScreen(), ui::ScreenMode::Menu);
}

TEST(SavingNotice, AFailingPreferenceSaveTellsThePlayerToo) {
    GameDriver driver;
    // Only the name under which the preferences are first written is taken, so the failure comes
    // without any match being played or saved.
    std::filesystem::create_directory(driver.DataFolder() / "preferences.json.tmp");
    driver.ClickText("HARD");
    AdvanceAndWrite(driver, 0);
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Folder: " + driver.DataFolder().string()));
    // This button lies beside the notice, unlike the one on the board that the notice covers. The
    // press must reach the menu, and it must not close the notice.
    driver.ClickText("SOUND: ");
    EXPECT_TRUE(driver.Game().Parts().router.IsOpen(PopupId::Sound)) << "a press beside the notice goes on";
    EXPECT_TRUE(driver.Shows("PROGRESS NOT SAVED"));
}

/// A file layer's cause, and how the notice gives it: the causes a player can mend in the game's words alone, any
/// other with the system's words, under a label in their language.
TEST(SavingNotice, TheUsualCausesAreSaidInThePlayersLanguageAndOnlyTheRestInTheSystemsWords) {
    // The two sentences are only the beginnings of the text. An empty reason means that the
    // system's words must not appear at all; the last row has a cause without a sentence of its
    // own and therefore expects them, with the label before and a line break after them.
    const struct {
        std::errc cause;
        std::string_view english;
        std::string_view german;
        std::string_view reason;
    } cases[] = {
        {std::errc::no_space_on_device, "There is no space left on the disk, so", "Auf dem Datenträger ist kein Platz",
         ""},
        {std::errc::read_only_file_system, "The disk can only be read, so", "Der Datenträger lässt sich nur lesen", ""},
        {std::errc::permission_denied, "The game is not allowed to write to its folder, so", "Das Spiel darf nicht",
         ""},
        {std::errc::operation_not_permitted, "The game is not allowed to write to its folder, so",
         "Das Spiel darf nicht", ""},
        {std::errc::not_a_directory, "A file stands where a folder should be, so", "Wo ein Ordner sein sollte", ""},
        {std::errc::too_many_symbolic_link_levels, "The game cannot write its files, so", "Das Spiel kann seine",
         "Reason: Too many levels of symbolic links\n"},
    };
    for (const auto& each : cases) {
        const std::error_code code = std::make_error_code(each.cause);
        // The error text holds the system's words in every row. A notice that simply passed it on
        // would be caught by the rows with an empty reason.
        const core::FileWriter::Outcome outcome{
            .path = "/data/match.json", .error = "/data/match.json: " + code.message(), .cause = code};
        for (const GameLanguage language : {GameLanguage::German, GameLanguage::English}) {
            Localization::SetCurrent(language);
            const std::string text = SavingNotice(outcome).text();
            const bool english = language == GameLanguage::English;
            EXPECT_TRUE(text.starts_with(english ? each.english : each.german)) << text;
            if (each.reason.empty())
                EXPECT_EQ(text.find(code.message()), std::string::npos) << text;
            else
                EXPECT_NE(text.find(each.reason), std::string::npos) << text;
            // Checked in both languages: the system's words are English here, so even the German
            // notice has to introduce them with "Reason: ".
            EXPECT_EQ(text.find("Grund: "), std::string::npos) << "no German label before English words: " << text;
        }
    }
    Localization::SetCurrent(GameLanguage::English);
}

/// Once a sign-in works, what the failure skipped comes as at a start: the commander setup, then the announcements.
void ExpectTheSkippedStepsAfterASignIn(GameDriver& driver, const LogCapture& log, double seconds) {
    GameParts& parts = driver.Game().Parts();
    // The time given has to reach past the next try of the start-up, for which nothing else in
    // this helper asks.
    driver.Advance(seconds);
    EXPECT_TRUE(parts.social.startup.HasSucceeded());
    EXPECT_TRUE(parts.social.commanderSetup.IsOpen()) << "the commander setup asks for the name after all";
    EXPECT_FALSE(driver.Shows("NOT SIGNED IN")) << "what is no longer true is withdrawn";
    EXPECT_TRUE(parts.liveOps.feed.IsStarted());
    // Counts over all that the caller's log has heard. It must have been listening since before
    // the failed start, and tries that fail again for the same cause must not have added a line.
    EXPECT_EQ(CountOf(log.Text(), "[PROFILE] Initialization failed"), 1u) << log.Text();
}

TEST(SignInNotice, TheServersRefusalIsShownAndTheSetupComesWhenALaterSignInWorks) {
    const LogCapture log;
    server::ServerOptions options{.limits = server::ServerLimits::ForOnePlayer()};
    // One new account is allowed in 60 seconds. The first player uses it up, so the second is
    // refused, and the 70 seconds that pass at the end take a later try beyond the limit.
    options.limits.accountsPerAddress = {1, 60};
    support::TestServer server(options);
    GameDriver first({.name = "First", .account = Account::New, .server = &server});

    GameDriver driver({.account = Account::New, .server = &server});
    EXPECT_TRUE(driver.Shows("NOT SIGNED IN")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("The server takes no more requests, so online play is off for now."));
    EXPECT_TRUE(driver.Shows("\nReason: Too many new accounts from your network."));
    EXPECT_FALSE(driver.Game().Parts().social.commanderSetup.IsOpen());
    ExpectTheSkippedStepsAfterASignIn(driver, log, 70);
}

/// A new player in German: the server's refusal of a new account comes in German, as the server has it.
TEST(SignInNotice, TheServersRefusalOfANewAccountIsInThePlayersLanguage) {
    server::ServerOptions options{.limits = server::ServerLimits::ForOnePlayer()};
    options.limits.accountsPerAddress = {1, 60};
    support::TestServer server(options);
    GameDriver first({.name = "First", .account = Account::New, .server = &server});
    // Both players come to the same server as new ones, after the first has used up the only
    // account it allows. What differs between them is the language, in which the server itself has
    // to answer.
    const struct {
        GameLanguage language;
        std::string_view reason;
    } cases[] = {
        {GameLanguage::German, "\nGrund: Zu viele neue Konten aus deinem Netz."},
        {GameLanguage::English, "\nReason: Too many new accounts from your network."},
    };
    for (const auto& each : cases) {
        GameDriver driver({.language = each.language, .account = Account::New, .server = &server});
        EXPECT_TRUE(driver.Shows(std::string(each.reason))) << driver.AllText();
    }
}

/// What the game says itself when the server's words are missing is said in the language on show, and turns with it.
TEST(SignInNotice, TheGamesOwnReasonTurnsWithTheLanguage) {
    GameDriver driver({.language = GameLanguage::German, .account = Account::New});
    // The body is a web page and holds no message from the game's server. The notice has to fall
    // back on words of its own, with the status 502 put into them.
    driver.Transport().AnswerNext("LoadPublic", {502, "<html>Bad Gateway</html>"});
    driver.Restart();
    EXPECT_TRUE(driver.Shows("Der Server ist außer Betrieb, darum")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("\nGrund: Der Server ist nicht verfügbar (HTTP 502)."));

    // The notice stays open while the language changes. A reason that had been stored as finished
    // text would remain German here.
    driver.Tap(EnglishFlag);
    EXPECT_TRUE(driver.Shows("\nReason: The server is unavailable (HTTP 502).")) << driver.AllText();
    EXPECT_FALSE(driver.Shows("nicht verfügbar"));
}

TEST(SignInNotice, AServerThatIsDownAtTheStartIsShownAndTheSetupComesWhenItIsBack) {
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    // Made after the first start, which worked, so that it hears only the start that fails and the
    // tries after it.
    const LogCapture log;
    driver.Restart();
    EXPECT_TRUE(driver.Shows("NOT SIGNED IN")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("The server cannot be reached, so online play is off for now. The game tries again by "
                             "itself.\nReason: The network is down."));
    EXPECT_FALSE(driver.Game().Parts().social.commanderSetup.IsOpen());
    PressNoticeOk(driver);
    // Long enough for further tries to fail while the notice is already closed. None of them may
    // open it again.
    driver.Advance(2 * social::ProfileStartup::RetrySeconds);
    EXPECT_FALSE(driver.Shows("NOT SIGNED IN")) << "one notice, however often the game tries";

    driver.Transport().offline = false;
    // One second more than the time between two tries, so that one of them meets the server after
    // it is back.
    ExpectTheSkippedStepsAfterASignIn(driver, log, social::ProfileStartup::RetrySeconds + 1);
}

TEST(SignInNotice, AServerOutOfReachIsSaidInThePlayersLanguage) {
    GameDriver driver({.language = GameLanguage::German, .account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    EXPECT_TRUE(driver.Shows("NICHT ANGEMELDET")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Der Server ist nicht erreichbar, darum"));
    EXPECT_TRUE(driver.Shows("\nReason: The network is down.")) << "the network library's words keep their label";
}

TEST(SignInNotice, ANewReasonChangesTheNoticeOnShowButBringsNoneBackOnceRead) {
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    ASSERT_TRUE(driver.Shows("The server cannot be reached")) << driver.AllText();

    // The server can be reached again but refuses the next call of this name. The next try
    // therefore fails as well, though for another cause, and the notice that is still open has to
    // change its text.
    driver.Transport().offline = false;
    driver.Transport().RefuseNext(
        "LoadPublic", {protocol::FailureReason::ServiceUnavailable, "The server is unavailable (HTTP 503)."});
    driver.Advance(social::ProfileStartup::RetrySeconds + 1);
    EXPECT_TRUE(driver.Shows("The server is out of service, so online play is off for now.")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("Reason: The server is unavailable (HTTP 503)."));
    EXPECT_FALSE(driver.Shows("The server cannot be reached"));

    PressNoticeOk(driver);
    // The cause changes once more, as it did above. The difference is that the notice has been
    // read in between, so this time the change must stay silent.
    driver.Transport().offline = true;
    driver.Advance(social::ProfileStartup::RetrySeconds + 1);
    EXPECT_FALSE(driver.Shows("NOT SIGNED IN")) << "read is read";
}

TEST(SignInNotice, ASignInByAnythingElseRunsTheSkippedStepsAtOnce) {
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    GameParts& parts = driver.Game().Parts();
    // Makes sure that the start really failed; otherwise the setup could be open without the
    // sign-in below.
    ASSERT_FALSE(parts.social.startup.HasSucceeded());

    driver.Transport().offline = false;
    // As any call to the server does first.
    const Task<> signIn = parts.services.nimbo.EnsureInitializedAsync();
    // Much less than the time between two tries, so the setup can have been opened only by the
    // sign-in started above.
    driver.Advance(1);
    EXPECT_TRUE(parts.social.commanderSetup.IsOpen()) << "well before the next try of its own";
}

TEST(SignInNotice, AStartOfTheServicesThatNeedsNoWaitServesTheStartUpToo) {
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    GameParts& parts = driver.Game().Parts();
    driver.Transport().offline = false;
    // As after a sign-in made apart from the services' start: it then has nothing left to wait for.
    const Task<> session = parts.services.authentication.SignInAnonymouslyAsync();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return session.IsDone(); }));
    ASSERT_FALSE(parts.social.startup.HasSucceeded());

    // Begins to listen only now, so that the line counted below can come from no earlier start of
    // the services.
    const LogCapture log;
    const Task<> signIn = parts.services.nimbo.EnsureInitializedAsync();
    driver.Advance(1);
    EXPECT_TRUE(parts.social.startup.HasSucceeded());
    EXPECT_EQ(CountOf(log.Text(), "[NIMBO] Services initialized"), 1u) << log.Text();
}

TEST(SignInNotice, APlayerWithoutANameIsAskedForItBeforeGoingOnline) {
    const LogCapture log;
    GameDriver driver({.account = Account::New});
    driver.Transport().offline = true;
    driver.Restart();
    // Closed first, so that the presses on the menu below cannot land on it.
    PressNoticeOk(driver);
    driver.Transport().offline = false;

    // Pressed right after the network is back, before time has passed for another try. Going
    // online is then the first thing that needs both the sign-in and the name.
    driver.ClickText("PLAYER VS PLAYER");
    driver.ClickText("ONLINE PRIVATE");
    driver.Advance(2);
    GameParts& parts = driver.Game().Parts();
    EXPECT_TRUE(parts.social.commanderSetup.IsOpen());
    EXPECT_TRUE(driver.Shows("Give your commander a name first, then try again.")) << driver.AllText();
    EXPECT_TRUE(parts.onlineManager.IsIdle()) << "no session under no name";
    EXPECT_FALSE(log.Contains("Host session created"));
}

/// Each cause is said once. A reason in the game's words turns with the language; one in a server's or a library's
/// words keeps its label in their language.
TEST(SignInNotice, EachCauseIsSaidOnceWithTheReasonInTheGamesWordsOrUnderALabelInItsOwnLanguage) {
    const std::error_code denied = std::make_error_code(std::errc::permission_denied);
    // The failures are of different classes and are held by pointer, as copies of the base class
    // would lose what SignInNotice tells them apart by. One message begins with "The server cannot
    // be reached: ", which the notice has said already, so the reason expected from it is just
    // "The network is down."
    const struct {
        std::shared_ptr<const std::exception> failure;
        std::string_view english;
        std::string_view german;
        std::string_view englishReason;
        std::string_view germanReason;
    } cases[] = {
        {std::make_shared<protocol::RemoteCallError>(protocol::FailureReason::TooManyRequests, "Slow down."),
         "The server takes no more requests, so online play is off for now.",
         "Der Server nimmt keine weiteren Anfragen an, darum ist das Online-Spiel vorerst aus.", "Reason: Slow down.",
         "Reason: Slow down."},
        {std::make_shared<protocol::RemoteCallError>(protocol::FailureReason::ServiceUnavailable, "Maintenance."),
         "The server is out of service, so online play is off for now.",
         "Der Server ist außer Betrieb, darum ist das Online-Spiel vorerst aus.", "Reason: Maintenance.",
         "Reason: Maintenance."},
        {std::make_shared<protocol::RemoteCallError>(
             protocol::FailureReason::NoInternetConnection,
             core::Prefixed(net::UnreachablePrefix, {"die Verbindung wurde abgewiesen", "the connection was refused"})),
         "The server cannot be reached, so online play is off for now.",
         "Der Server ist nicht erreichbar, darum ist das Online-Spiel vorerst aus.",
         "Reason: the connection was refused", "Grund: die Verbindung wurde abgewiesen"},
        {std::make_shared<protocol::RemoteCallError>(protocol::FailureReason::NoInternetConnection,
                                                     "The server cannot be reached: The network is down."),
         "The server cannot be reached, so online play is off for now.",
         "Der Server ist nicht erreichbar, darum ist das Online-Spiel vorerst aus.", "Reason: The network is down.",
         "Reason: The network is down."},
        {std::make_shared<net::UntrustedServerError>(net::CertificateRefused("SSL certificate problem: expired")),
         "The server's certificate cannot be verified, so the game does not sign in there.",
         "Das Zertifikat des Servers lässt sich nicht bestätigen, darum meldet sich das Spiel dort nicht an.",
         "Reason: SSL certificate problem: expired", "Reason: SSL certificate problem: expired"},
        {std::make_shared<core::FileError>(core::FileError::Of("/config/device-id", denied)),
         "The game is not allowed to write to its folder, so online play is off for now.",
         "Das Spiel darf nicht in seinen Ordner schreiben, darum ist das Online-Spiel vorerst aus.",
         "Reason: /config/device-id: that is not permitted", "Grund: /config/device-id: das ist nicht erlaubt"},
        {std::make_shared<std::runtime_error>("No account."), "Signing in failed, so online play is off for now.",
         "Die Anmeldung ist gescheitert, darum ist das Online-Spiel vorerst aus.", "Reason: No account.",
         "Reason: No account."},
    };
    for (const auto& each : cases) {
        // Made once for both languages. Its text is asked for again after each switch, which shows
        // that the words are chosen when they are read.
        const ui::Notice::Content notice = SignInNotice(*each.failure);
        Localization::SetCurrent(GameLanguage::English);
        EXPECT_EQ(notice.text(),
                  std::string(each.english) + " The game tries again by itself.\n" + std::string(each.englishReason));
        // The row about the certificate does not say "for now" at all, so the rule is at most
        // once, not exactly once.
        EXPECT_LE(CountOf(notice.text(), "for now"), 1u) << notice.text();
        Localization::SetCurrent(GameLanguage::German);
        EXPECT_EQ(notice.text(), std::string(each.german) + " Das Spiel versucht es von selbst wieder.\n" +
                                     std::string(each.germanReason));
        EXPECT_LE(CountOf(notice.text(), "vorerst"), 1u) << notice.text();
    }
    Localization::SetCurrent(GameLanguage::English);
}

/// A notice keeps what it has to say, not the words: whatever the language was when it came, it speaks the current one.
TEST(Notices, ANoticeMadeInOneLanguageSpeaksTheOneOnTheScreen) {
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    const core::FileWriter::Outcome failed{
        .path = "/data/match.json", .error = "/data/match.json: full", .cause = full};
    const core::FileWriter::Outcome saved{.path = "/data/match.json"};
    const protocol::RemoteCallError busy(protocol::FailureReason::TooManyRequests, "Slow down.");
    const net::DeviceIdUnreadable damaged("/config/device-id", "/config/device-id is damaged.");
    // Makes the same four notices anew in whatever language is current, to compare with those made
    // earlier.
    const auto notices = [&] {
        return std::vector<ui::Notice::Content>{SavingNotice(failed), SavingNotice(saved), SignInNotice(busy),
                                                SignInNotice(damaged)};
    };
    Localization::SetCurrent(GameLanguage::German);
    const std::vector<ui::Notice::Content> madeInGerman = notices();
    // The notices made in German are held against fresh ones in both languages. A notice that kept
    // its words from the start would pass the German round and fail the English one.
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German}) {
        Localization::SetCurrent(language);
        const std::vector<ui::Notice::Content> madeNow = notices();
        for (size_t each = 0; each < madeNow.size(); ++each) {
            EXPECT_EQ(madeInGerman[each].title(), madeNow[each].title());
            EXPECT_EQ(madeInGerman[each].text(), madeNow[each].text());
        }
    }
    Localization::SetCurrent(GameLanguage::English);
}

TEST(Notices, ANoticeOnShowTurnsToTheLanguageThePlayerChooses) {
    GameDriver driver({.language = GameLanguage::German, .account = Account::New});
    // Written between two starts, so that the second finds a file it can open but not take for an
    // identity.
    core::ReplaceFile(driver.Server().FolderOf("Tester") / "config" / "device-id", "not an id\n");
    driver.Restart();
    ASSERT_TRUE(driver.Shows("ONLINE-SPIEL IST AUS")) << driver.AllText();

    driver.Tap(EnglishFlag);
    // Shows that the tap has hit the flag. If a check after this one fails, the fault lies with
    // the notice and not with the tap.
    EXPECT_TRUE(driver.Shows("RANKINGS")) << "the menu has turned English";
    EXPECT_TRUE(driver.Shows("ONLINE PLAY IS OFF")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("This device's identity file cannot be read"));
    EXPECT_FALSE(driver.Shows("ONLINE-SPIEL IST AUS"));
}

TEST(SignInNotice, AServerWhoseCertificateIsRefusedIsNotCalledOutOfReach) {
    // Listens before the game is made, because here the very first start is the one that fails.
    const LogCapture log;
    // Declared before the server that listens with it, and so destroyed after it.
    const support::SelfSignedCertificate certificate;
    support::TestServer server({.listen = certificate.Listen()});
    GameDriver driver({.account = Account::New, .server = &server});
    EXPECT_TRUE(driver.Shows("NOT SIGNED IN")) << driver.AllText();
    EXPECT_TRUE(driver.Shows("The server's certificate cannot be verified, so the game does not sign in there. The "
                             "game tries again by itself.\nReason: SSL certificate problem: self-signed certificate"));
    EXPECT_FALSE(driver.Shows("cannot be reached")) << driver.AllText();
    EXPECT_TRUE(log.Contains("[PROFILE] Initialization failed: The server's certificate cannot be verified: SSL "
                             "certificate problem: self-signed certificate"))
        << log.Text();
}

TEST(SignInNotice, AnIdentityThatCannotBeMadeNamesItsFileAndARetryForTheSameCauseChangesNothing) {
    GameDriver driver({.account = Account::New});
    const core::Path config = driver.Server().FolderOf("Tester") / "config";
    const support::BlockedFolder blocked(config); // as at a first start where the folder cannot be made
    const LogCapture log;
    driver.Restart();
    EXPECT_TRUE(driver.Shows("A file stands where a folder should be, so online play is off for now."))
        << driver.AllText();
    EXPECT_TRUE(
        driver.Shows("Reason: " + (config / "device-id").string() + ": a file stands where a folder should be"));
    EXPECT_TRUE(log.Contains((config / "device-id").string() + ": Not a directory")) << "the system's words are logged";
    const ui::Notice& notice = driver.Game().Parts().notice;
    const std::string shown = notice.Current()->text();
    // By then each poll that needs the sign-in has failed once too.
    driver.Advance(social::ProfileStartup::RetrySeconds + 1);
    const std::string logged = log.Text();

    // Several more tries fail for the same cause. They must change neither the notice nor a single
    // line of the log.
    driver.Advance(3 * social::ProfileStartup::RetrySeconds);
    // Has to stop the test if it fails, as the next line reads the current notice through a
    // pointer.
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_EQ(notice.Current()->text(), shown);
    EXPECT_EQ(CountOf(log.Text(), "[PROFILE] Initialization failed"), 1u) << log.Text();
    EXPECT_EQ(log.Text(), logged) << "a cause that lasts is said once";
}

TEST(DeviceIdNotice, ADamagedIdIsShownWithItsPathAndLeftAsItIs) {
    GameDriver driver({.account = Account::New});
    const core::Path config = driver.Server().FolderOf("Tester") / "config";
    const core::Path file = config / "device-id";
    // The first start has made the file, so what follows damages an existing identity and does not
    // merely supply a bad one.
    ASSERT_TRUE(core::FileExists(file));
    core::ReplaceFile(file, "not an id\n");
    driver.Restart();

    EXPECT_TRUE(driver.Shows("ONLINE PLAY IS OFF")) << driver.AllText();
    EXPECT_TRUE(driver.Shows(file.string()));
    // Gives several tries the chance to put a new identity in the place of the damaged one; the
    // file must still read the same afterwards.
    driver.Advance(3 * social::ProfileStartup::RetrySeconds);
    EXPECT_EQ(core::ReadFile(file), "not an id\n");
    size_t files = 0;
    // Counts whatever lies in the folder, so a second identity under another name or a copy of the
    // damaged file would make it two.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(config))
        ++files;
    EXPECT_EQ(files, 1u) << "no new identity beside it";
    EXPECT_FALSE(driver.Game().Parts().services.authentication.IsSignedIn());
}

} // namespace
} // namespace zentara::game
