/*
 * Checks the live operations side of the game at three depths: plain functions that lay out or
 * word something, services talking to a test server, and the administration screens worked by
 * clicks. The checks on typed text are held against the server's own verdict, so the two cannot
 * drift apart unnoticed. The current language is shared by all tests in the process, so those that
 * switch to German switch back to English before they end. In the screen tests, requests are
 * answered through a transport that can be taken offline, counted or held back, which shows what
 * the screen does while it waits.
 */
#include "core/Localization.h"
#include "core/Text.h"
#include "liveops/AccountManagement.h"
#include "liveops/AdminAccess.h"
#include "liveops/AnnouncementFeed.h"
#include "liveops/AnnouncementMessage.h"
#include "liveops/WorldChatChecks.h"
#include "support/backend/TestServer.h"
#include "support/game/AdminDriver.h"

#include <gtest/gtest.h>

namespace zentara::liveops {
namespace {

/// Each piece as "text@x/line", on lines of ten characters.
std::string Layout(std::string_view message) {
    // Counts UTF-16 units, not bytes: "Grüße" is five units and so 50 wide, although it takes
    // seven bytes in UTF-8.
    const auto widthOf = [](std::string_view text) { return 10.0f * static_cast<float>(core::Utf16Length(text)); };
    // Only "mail" counts as a known icon, so a tag with another id has to stay as plain text.
    const auto laidOut = LayOutAnnouncementMessage(message, 100, widthOf, [](auto id) { return id == "mail"; });
    std::string pieces;
    for (const AnnouncementMessage::Piece& piece : laidOut.pieces) {
        // Holds even for a word too long for the line: "unbreakable-word" would be 160 wide, yet
        // its box ends at 100 while its text stays whole.
        EXPECT_LE(piece.rect.Right(), 100);
        const int line = static_cast<int>(piece.rect.y / AnnouncementMessage::LineHeight);
        pieces += fmt::format("{}{}@{}/{} ", piece.isIcon ? "#" : "", piece.text, piece.rect.x, line);
    }
    return pieces + fmt::format("height {}", laidOut.height);
}

TEST(AnnouncementFeed, AFetchWhoseSignInFinishesTheStartUpAtOnceIsTheOnlyOne) {
    support::TestServer server;
    support::TestPlayer& ann = server.StartGame("ann");
    // Signed in apart from the services' start, which then has nothing to wait for and tells of itself at once.
    server.Await(ann.services.authentication.SignInAnonymouslyAsync());
    // Built after the sign-in but before the start-up ends, so the callback below can start it in
    // the middle of its own first fetch.
    AnnouncementFeed feed(ann.services.announcements, server.Clock());
    feed.hooks = {.isPlayerIdle = [] { return true; }, .continueLogin = [] {}};
    // As a start-up that waited to try again and now reaches its end, which fetches the feed.
    bool startUpEnded = false;
    // May be called more than once; the exchange lets only the first call start the feed.
    ann.services.nimbo.onInitialized = [&] {
        if (!std::exchange(startUpEnded, true))
            feed.Start();
    };

    // The fetch made here needs a sign-in, which ends the start-up, which calls Start and so asks
    // for the feed again from inside the first request. That second wish must not send a request
    // of its own.
    EXPECT_FALSE(feed.BlockGameplayIfMaintenance()) << "a click that would start a match, and fetches the feed";
    server.Settle();
    EXPECT_TRUE(startUpEnded);
    // Counts requests under way at the same time; two would mean that the start had not noticed
    // the running fetch.
    EXPECT_EQ(ann.transport.MostAtOnce("GetActiveAnnouncements"), 1);
    EXPECT_FALSE(feed.IsBusy());
}

TEST(AnnouncementMessage, WrapsWordsAndIcons) {
    // A line is 29 high, and an empty message still takes one. "Grüße an" fills 80 of 100, so
    // "alle", which would end at 130, moves down. After "a" the icon reaches from 10 to 39; after
    // eight characters it would end at 109 and wraps instead. A carriage return with a line feed
    // is one break, and a lone one at the end adds no line. Unknown and unclosed icon tags stay
    // text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "height 29"},
        {"Grüße an alle", "Grüße@0/0 an@60/0 alle@0/1 height 58"},
        {"a\r\nb\r", "a@0/0 b@0/1 height 58"},
        {"a[icon:mail]b", "a@0/0 #mail@10/0 b@39/0 height 29"},
        {"12345678[icon:mail]", "12345678@0/0 #mail@0/1 height 58"},
        {"[icon:x]", "[icon:x]@0/0 height 29"},
        {"[icon:mail", "[icon:mail@0/0 height 29"},
        {"unbreakable-word b", "unbreakable-word@0/0 b@0/1 height 58"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(Layout(message), expected);
}

TEST(AccountManagement, CellsSumUpAnAccount) {
    Localization::SetCurrent(GameLanguage::English);
    // A fixed time, so that the cases at the very edge of a limit do not depend on when the test
    // runs.
    const UtcTime now = UtcTime::FromCalendar({2030, 5, 5});
    EXPECT_EQ(ShortAccountId("0123456789abcdefghij"), "0123456789abcdefghij");
    // Up to 20 characters an id stays whole; from 21 on, the first eight and the last eight remain
    // around an ellipsis.
    EXPECT_EQ(ShortAccountId("0123456789abcdefghijk"), "01234567…defghijk");
    EXPECT_EQ(FormatAccountLastSeen({}, now), "Unknown");
    EXPECT_EQ(FormatAccountLastSeen(now.AddSeconds(-59 * 60), now), "< 1 h ago");
    // Time passed is rounded down: 0.99 days are 23.76 hours and read as 23, and 1.9 days read as
    // 1.
    EXPECT_EQ(FormatAccountLastSeen(now.AddDays(-0.99), now), "23 h ago");
    EXPECT_EQ(FormatAccountLastSeen(now.AddDays(-1.9), now), "1 d ago");

    // The rows fix which state wins: protection over a ban, and a planned deletion over a ban.
    // Time left is rounded up, so 1.5 days read as 2. A limit that falls exactly on the present
    // has been reached: the deletion is due, the ban is over.
    const std::pair<protocol::AdminPlayerAccountListEntryData, std::string_view> cases[] = {
        {{.IsPermanentlyBanned = true, .IsSuperAdministrator = true}, "PROTECTED"},
        {{.DeletionDueAtUtc = now}, "DELETION DUE"},
        {{.DeletionDueAtUtc = now.AddDays(1.5), .IsPermanentlyBanned = true}, "DELETE IN 2 D"},
        {{.BanExpiresAtUtc = now.AddSeconds(1)}, "BANNED"},
        {{.BanExpiresAtUtc = now}, "ACTIVE"},
    };
    for (const auto& [account, expected] : cases)
        EXPECT_EQ(FormatAccountStatus(account, now), expected);
}

TEST(AdminAccess, AHiddenMenuShowsOnlyToAConfirmedSuperAdministrator) {
    support::TestServer server;
    support::TestPlayer& root = server.AddAdministrator("Root");
    support::TestPlayer& ann = server.AddPlayer("Ann");
    const auto isVisible = [&](support::TestPlayer& player, bool hidden) {
        // A new object for each question, so no answer from an earlier one can linger.
        AdminAccess access(player.services.profile, hidden);
        server.Await(access.RefreshAdminMenuAccess());
        return access.AdminMenuVisible();
    };
    // A menu that is not hidden shows to anyone, even to a player without rights.
    EXPECT_TRUE(isVisible(ann, false));
    EXPECT_FALSE(isVisible(ann, true));
    EXPECT_TRUE(isVisible(root, true));
    // The same administrator cannot be confirmed without a connection, and unconfirmed counts as
    // no access.
    root.transport.offline = true;
    EXPECT_FALSE(isVisible(root, true));
}

TEST(WorldChatChecks, RefuseWhatTheServerRefusesAndSayWhyInBothLanguages) {
    support::TestServer server;
    services::ZentaraMessagingService& messaging = server.AddAdministrator("Root").services.messaging;
    // Only a refusal by the remote call counts as "no"; any other exception still fails the test.
    const auto serverTakes = [&](auto sending) {
        try {
            server.Await(sending);
            return true;
        } catch (const protocol::RemoteCallError&) {
            return false;
        }
    };
    // The limit applies with the name filled in: 380 characters and a name of 20 make exactly 400.
    // The last text below has one more and comes to 401.
    const std::string longestTemplate = std::string(400 - 20, 'x') + "{player}";
    const std::string texts[] = {"Hallo",          "  rund  ",           "",
                                 " \t ",           "zwei\nZeilen",       "tab\there",
                                 "evil \u202Etxt", "iso\u2066late",      std::string(400, 'x'),
                                 longestTemplate,  "x" + longestTemplate};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // An empty English text means that nothing is refused. Only agreement with the server is
        // checked, not which way a text is decided. The other language gets a plain valid text, so
        // the one under test alone settles the outcome.
        EXPECT_EQ(SystemMessageRefusal(text, GermanMessageName).english.empty(),
                  serverTakes(messaging.SendSystemMessageAdminAsync(text, "Hello", false)));
        // Here the text goes in as the English template, in line with the name given to the check.
        EXPECT_EQ(TemplateRefusal(text, EnglishTemplateName).english.empty(),
                  serverTakes(messaging.SaveAdminAsync(true, "", "Hallo {player}", text, true)));
    }

    Localization::SetCurrent(GameLanguage::German);
    EXPECT_EQ(SystemMessageRefusal("zwei\nZeilen", GermanMessageName).Text(),
              "Die deutsche Nachricht muss eine Zeile ohne Steuer- und Schreibrichtungszeichen sein.");
    EXPECT_EQ(TemplateRefusal("x" + longestTemplate, EnglishTemplateName).Text(),
              "Die englische Vorlage darf mit einem Namen von 20 Zeichen höchstens 400 Zeichen haben.");
    // A refusal that comes from the server is put into the game's own words, in the current
    // language.
    const protocol::RemoteCallError refusal =
        server.FailureOf(messaging.SendSystemMessageAdminAsync("zwei\nZeilen", "two\nlines", false));
    EXPECT_TRUE(MessagingFailureText(refusal).Text().starts_with("Der Weltchat nimmt den Text nicht"))
        << refusal.what();
    // A failure for another reason keeps the words it came with, even while the game is in German.
    const protocol::RemoteCallError other(protocol::FailureReason::Unknown, "The server cannot be reached.");
    EXPECT_EQ(MessagingFailureText(other).Text(), "The server cannot be reached.");
    Localization::SetCurrent(GameLanguage::English);
}

/// The list starts at (55, 488) with rows 30 high; the columns are measured from its left edge.
Vec2 InBotRow(float columnX, int row) {
    // Aims at the middle of a row: row 1 is at y 488 + 30 + 15 = 533. Rows are counted on the
    // screen, so after scrolling row 0 is no longer the first bot.
    return {55 + columnX, 488 + 30.0f * static_cast<float>(row) + 15};
}

TEST(BotAdministration, APressOnTheStatusOrTheNameActsAtOnceAndAPressElsewhereDrags) {
    support::AdminDriver root;
    root.OpenTool({"BOT ADMIN"});
    // Fetched past the screen, to know the names and the number of bots that the list should show.
    const auto bots = root.Await(root.Game().GetServices().botAdministration.GetAsync()).Bots;
    const auto showsActive = [&](std::size_t inactive) {
        // The line break closes the number off, so that 3 is not found in 30.
        return root.Shows(fmt::format("Active: {}\n", bots.size() - inactive));
    };
    ASSERT_TRUE(showsActive(0)) << root.AllText();
    const auto inRow = InBotRow;
    const auto rowTop = [&](std::size_t bot) { return root.FindText(bots.at(bot).DisplayName).extent.y; };
    const float firstRowTop = rowTop(0);

    // Two places in the status column, far apart, so that its whole width is shown to react and
    // not only its middle.
    for (const float statusX : {755.0f, 935.0f}) {
        root.MouseDown(inRow(statusX, 0));
        root.Frame(); // for the answer, with the button still down
        EXPECT_TRUE(showsActive(1)) << "toggled on the press, at x " << statusX;
        root.MouseUp(inRow(statusX, 0));
        EXPECT_TRUE(showsActive(1)) << "and not again on the release";
        // Switches the bot on again, so the next round also starts with all of them active.
        root.Click(inRow(statusX, 0));
        EXPECT_TRUE(showsActive(0));
    }

    for (const float nameX : {4.0f, 235.0f}) {
        root.MouseDown(inRow(nameX, 1));
        ASSERT_TRUE(root.Shows("RENAME BOT")) << "opened on the press, at x " << nameX;
        root.MouseUp(inRow(nameX, 1));
        root.ClickText("CANCEL");
        EXPECT_FALSE(root.Shows("RENAME BOT"));
    }

    // Between the columns a press takes nothing and drags the list; a drag that began on a column does not.
    root.Drag(inRow(500, 3), inRow(500, 1));
    // Dragging up by two rows, 60 pixels, brings the third bot to where the first one was.
    EXPECT_FLOAT_EQ(rowTop(2), firstRowTop);
    EXPECT_TRUE(showsActive(0) && !root.Shows("RENAME BOT"));
    root.Drag(inRow(800, 2), inRow(800, 0));
    // The list has not moved since the last drag: this one began in the status column, so its
    // press switched a bot instead.
    EXPECT_FLOAT_EQ(rowTop(2), firstRowTop);
    EXPECT_TRUE(showsActive(1));
    EXPECT_EQ(root.ExceptionCount(), 0);
}

TEST(BotAdministration, AFailedRequestTurnsWholeWithTheLanguage) {
    support::AdminDriver root;
    root.OpenTool({"BOT ADMIN"});
    // Only after the tool is open, so that its first load succeeds and the refresh is what fails.
    root.Transport().offline = true;
    root.ClickText("REFRESH");
    root.Frame();
    // The network library's words are English, and the line that gives them stays so as a whole.
    const std::pair<GameLanguage, std::string_view> lines[] = {
        {GameLanguage::German, "Access failed: The server cannot be reached: The network is down."},
        {GameLanguage::English, "Access failed: The server cannot be reached: The network is down."},
    };
    for (const auto& [language, line] : lines) {
        // The failure is already on screen and no new request is made, so the line is put together
        // again from what was kept.
        Localization::SetCurrent(language);
        root.Frame();
        EXPECT_TRUE(root.Shows(line)) << root.AllText();
        EXPECT_FALSE(root.Shows("Zugriff fehlgeschlagen")) << "no German start before English words";
    }
    Localization::SetCurrent(GameLanguage::English);
}

/// What a form refuses before anything is sent is said in the game's words, and the whole line turns when the
/// language changes after it came.
TEST(AdminForms, ARefusalOfWhatWasTypedTurnsWholeWithTheLanguage) {
    constexpr Vec2 BotCountField{445, 139};
    constexpr Vec2 RatingCeilingField{445, 370};
    constexpr Vec2 GermanTemplateField{640, 368};
    // One character over the limit: 381 and a name of 20 make 401.
    const std::string tooLongTemplate = std::string(400 - 19, 'x') + "{player}";
    const struct {
        bool onBotScreen;
        Vec2 field;
        std::string text;
        std::string_view english;
        std::string_view german;
    } cases[] = {
        {true, BotCountField, "many", "Save failed: Enter valid numbers.",
         "Speichern fehlgeschlagen: Bitte gültige Zahlen eingeben."},
        {true, BotCountField, "9999", "Save failed: BotCount must be between 30 and 500.",
         "Speichern fehlgeschlagen: BotCount muss zwischen 30 und 500 liegen."},
        {true, RatingCeilingField, "high", "Save failed: The rating ceiling is invalid.",
         "Speichern fehlgeschlagen: Das Rating-Limit ist ungültig."},
        {false, GermanTemplateField, tooLongTemplate,
         "The German template may have at most 400 characters with a name of 20 characters filled in.",
         "Die deutsche Vorlage darf mit einem Namen von 20 Zeichen höchstens 400 Zeichen haben."},
    };
    support::AdminDriver root;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.english);
        if (each.onBotScreen)
            root.OpenTool({"BOT ADMIN"});
        else
            root.OpenTool({"MESSAGING", "ONLINE NOTIFICATIONS / DISCORD"});
        root.Frame();
        // Taken after the tool has opened, as opening it may send requests of its own.
        const size_t calls = root.Transport().functions.size();
        root.Fill(each.field, each.text);
        root.ClickText("SAVE");
        EXPECT_EQ(root.Transport().functions.size(), calls) << "a refused form sends nothing";
        EXPECT_TRUE(root.Shows(std::string(each.english))) << root.AllText();
        // SAVE is not clicked again: the message already shown has to change its language by
        // itself.
        Localization::SetCurrent(GameLanguage::German);
        root.Frame();
        EXPECT_TRUE(root.Shows(std::string(each.german))) << root.AllText();
        // Also needed by the next row, which finds its tools and SAVE by their English names.
        Localization::SetCurrent(GameLanguage::English);
        root.Frame();
        EXPECT_TRUE(root.Shows(std::string(each.english)));
    }
}

TEST(BotAdministration, WhileARequestRunsThePressesOnTheListAreIgnoredButItStillScrolls) {
    support::AdminDriver root;
    root.OpenTool({"BOT ADMIN"});
    const auto bots = root.Await(root.Game().GetServices().botAdministration.GetAsync()).Bots;
    // The checks on scrolling below would say nothing about a list that fits its area.
    ASSERT_GT(bots.size(), 5u) << "enough to scroll";
    // The fourth row stays in sight at every scroll here.
    const auto fourthRowTop = [&] { return root.FindText(bots.at(3).DisplayName).extent.y; };
    const float top = fourthRowTop();
    constexpr Vec2 NearTheBarsEnd{1192, 620};

    // Has to be set up before the click on REFRESH; the request then stays open until Resolve is
    // called.
    const auto answer = root.Transport().HoldNext("GetBotAdministration");
    root.ClickText("REFRESH");
    ASSERT_TRUE(root.Shows("Loading bot data …"));
    // The same drag moves the list by 60 once the answer is in, so its standing still here is due
    // to the running request.
    root.Drag(InBotRow(500, 3), InBotRow(500, 1));
    EXPECT_FLOAT_EQ(fourthRowTop(), top) << "no drag of the rows";
    root.Click(NearTheBarsEnd);
    EXPECT_FLOAT_EQ(fourthRowTop(), top) << "no jump of the bar";
    // The first click falls in the status column, the second in the name column; idle, they would
    // switch a bot and open the rename dialog.
    root.Click(InBotRow(800, 0));
    root.Click(InBotRow(100, 0));
    EXPECT_FALSE(root.Shows("RENAME BOT") || root.Shows("Saving bot status …"));
    root.Wheel(InBotRow(500, 1), -1);
    EXPECT_LT(fourthRowTop(), top) << "the wheel still scrolls";

    answer.Resolve();
    root.Frame();
    // Undoes the wheel's scrolling, so that the 60 pixels of the next drag, two rows of 30, can be
    // measured from the starting place.
    root.Press(platform::Key::Home);
    root.Drag(InBotRow(500, 3), InBotRow(500, 1));
    EXPECT_FLOAT_EQ(fourthRowTop(), top - 60) << "and a press drags again once the answer is in";
    // Covers the whole test: the click on the status was dropped, not put off until the answer
    // came.
    EXPECT_EQ(root.CallsOf("SetBotActive"), 0);
    EXPECT_EQ(root.ExceptionCount(), 0);
}

} // namespace
} // namespace zentara::liveops
