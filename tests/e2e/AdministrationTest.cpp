/*
 * Runs the administration tools end to end: a super administrator's client and ordinary players'
 * clients talk to one test server, and the tests compare what the screens show with what the
 * server stored and which remote calls went out. The root client brings the server, which further
 * clients join by pointer. A client's transport can hold back an answer or refuse a call, which
 * lets a test close a screen or press again while a request is running. Tools are opened by a path
 * of captions, clicked in order.
 */
#include "core/Text.h"
#include "platform/Clipboard.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/WebhookReceiver.h"
#include "support/core/LogCapture.h"
#include "support/game/AdminDriver.h"

#include <gtest/gtest.h>

#include <optional>

namespace zentara {
namespace {

using platform::Key;
using support::AdminDriver;
using ui::ScreenMode;
using Texts = std::vector<std::string>;

// These points lie inside input fields, which are clicked by position and not by caption, so they
// must move with the layout.
constexpr Vec2 CreditsField{600, 400};
constexpr Vec2 AccountSearchField{600, 204};
constexpr Vec2 RewardSearchField{700, 310};
constexpr Vec2 WebhookField{900, 288};
constexpr Vec2 GermanTemplateField{900, 368};
constexpr Vec2 GermanSystemField{900, 250};
constexpr Vec2 EnglishSystemField{900, 360};
constexpr Vec2 BotCountField{500, 139};
constexpr Vec2 RatingCeilingField{500, 370};
constexpr Vec2 BotSearchField{1000, 370};
constexpr Vec2 BotNameField{800, 330};
// The first row of the list as it is filtered at the time: after a search the same point hits
// another bot.
constexpr Vec2 FirstBotName{100, 500};
constexpr Vec2 FirstBotStatus{900, 500};

class Administration : public testing::Test {
protected:
    // An exception caught inside the root client fails the test even if its screen looked right.
    // Other clients are not covered and have to be checked in their test.
    void TearDown() override { EXPECT_EQ(root.ExceptionCount(), 0); }

    services::Services& Clients() { return root.Game().GetServices(); }
    AdminDriver StartPlayer() { return AdminDriver({.name = "Ann", .server = &server}); }

    // The click on the OFF caption switches Discord on. Nothing is checked here, so the helper
    // serves both the accepted and the refused message.
    void SendSystemMessage(AdminDriver& driver) {
        driver.OpenTool({"MESSAGING", "GLOBAL SYSTEM MESSAGE"});
        driver.Fill(GermanSystemField, "Neustart um acht");
        driver.Fill(EnglishSystemField, "Restart at eight");
        driver.ClickText("ALSO DISCORD: OFF");
        driver.ClickText("SEND NOW");
    }

    // Members are built in this order and destroyed in reverse: the log covers the root client
    // from start to end, and the server reference needs root to exist first.
    support::LogCapture log;
    AdminDriver root;
    support::TestServer& server = root.Server();
};

TEST_F(Administration, ABugReportIsSentReadResolvedAndDeleted) {
    AdminDriver ann = StartPlayer();
    ann.Click(AdminDriver::ReportBugButton);
    ann.ClickText("SEND");
    EXPECT_TRUE(ann.Shows("Player name, subject and description are required."));
    // The outer spaces are trimmed, while the umlaut, the ampersand and the inner spaces must
    // survive the mail link below.
    ann.Fill({700, 250}, " Grüne Panzer & Co ");
    ann.Fill({700, 320}, "They\nfloat");
    ann.ClickText("SEND");
    EXPECT_TRUE(ann.Shows("Please enter a valid email address."));
    ann.Fill({700, 160}, "ann@example.org");
    ann.ClickText("GRAPHICS");
    ann.Transport().RefuseNext("SubmitBugReport", {protocol::FailureReason::NotFound, "Try later."});
    // A reference, so its size grows with the sounds played; the count is taken after the refusal
    // to leave earlier sounds out.
    const auto& heard = ann.GetPlatform().GetAudio().oneShots;
    ann.ClickText("SEND");
    EXPECT_TRUE(ann.Shows("Try later."));
    const std::size_t soundsBefore = heard.size();
    ann.ClickText("SEND");
    ASSERT_TRUE(ann.Shows("REFERENCE: BR-000001"));
    EXPECT_EQ(heard.size(), soundsBefore + 1) << "a stored report is acknowledged with a sound";
    ann.ClickText("EMAIL SCREENSHOT");
    // Decoded, the subject reads [BR-000001] Zentara Bugreport: Grüne Panzer & Co. An ampersand
    // not written as %26 would start a new parameter and cut the subject off.
    EXPECT_PRED2(
        core::Contains, ann.GetPlatform().GetLinks().opened.at(0),
        "?subject=%5BBR-000001%5D%20Zentara%20Bugreport%3A%20Gr%C3%BCne%20Panzer%20%26%20Co&body=Player%3A%20Ann%0A");
    ann.ClickText("CLOSE");
    ann.Click(AdminDriver::ReportBugButton);
    EXPECT_TRUE(ann.Shows("ann@example.org") && !ann.Shows("Panzer"));

    // Compares the whole text, since a 1 may also occur inside a longer one.
    const auto showsUnreadCount = [&] { return root.FindText("1").text == "1"; };
    root.AwaitPolls();
    EXPECT_TRUE(showsUnreadCount());
    root.OpenTool({"MESSAGING", "BUG-REPORTS"});
    EXPECT_TRUE(root.Shows("Ann · ann@example.org · Graphics") && root.Shows("They\nfloat"));
    root.ClickText("ERLEDIGT / RESOLVED");
    EXPECT_TRUE(root.Shows("Ann · Resolved · 2026-06-15"));
    // After a restart the count has to come from the server, so the resolved state was stored and
    // not just shown.
    root.Restart();
    EXPECT_FALSE(showsUnreadCount());

    // The first DELETE opens the question and CANCEL drops it; the second opens it again and the
    // third confirms.
    root.OpenTool({"MESSAGING", "BUG-REPORTS", "DELETE", "CANCEL", "DELETE", "DELETE"});
    EXPECT_TRUE(root.Shows("No bug reports available.") && root.Shows("0 bug reports loaded."));
}

TEST_F(Administration, TheBugReportFormSendsOnlyWhatTheServerTakesAndSaysWhyItWasRefused) {
    AdminDriver ann = StartPlayer();
    ann.Click(AdminDriver::ReportBugButton);
    ann.Fill({700, 160}, "ann@example.org");
    ann.Fill({700, 250}, "\u200B");
    ann.Fill({700, 320}, "a\u2066b\u2069c\nd \u202Eup");
    ann.ClickText("SEND");
    EXPECT_TRUE(ann.Shows("Player name, subject and description are required."));
    ann.Fill({700, 250}, "Panzer \u202Efliegt");
    ann.ClickText("SEND");
    ASSERT_TRUE(ann.Shows("REFERENCE: BR-000001"));
    // Direction controls are taken out, so a, b and c close up to abc, while the line break and
    // the zero-width space stay.
    EXPECT_EQ(server.Store().Texts("SELECT subject || '|' || description FROM bug_reports"),
              Texts{"\u200BPanzer fliegt|abc\nd up"});

    // The server's refusals show in the player's words, and the form keeps its contents.
    root.FillBugReportStore();
    // Leaves the address alone: Ann's form remembers hers, and Bea fills in her own first. The
    // button caption is passed because it depends on the language.
    const auto sendAnother = [](AdminDriver& player, std::string_view send) {
        player.Fill({700, 250}, "Tank");
        player.Fill({700, 320}, "It floats.");
        player.ClickText(send);
    };
    ann.ClickText("CLOSE");
    ann.Click(AdminDriver::ReportBugButton);
    sendAnother(ann, "SEND");
    EXPECT_TRUE(ann.Shows("The server takes no more bug reports for now.") && ann.Shows("It floats."));
    // For this failure reason the player sees the client's own sentence in their language, not the
    // server's text.
    ann.Transport().RefuseNext("SubmitBugReport", {protocol::FailureReason::TooManyRequests, "Slow down."});
    ann.ClickText("SEND");
    EXPECT_TRUE(ann.Shows("Too many bug reports. Please send again later."));

    AdminDriver bea({.language = GameLanguage::German, .name = "Bea", .server = &server});
    bea.Click(AdminDriver::ReportBugButton);
    bea.Fill({700, 160}, "bea@example.org");
    sendAnother(bea, "SENDEN");
    EXPECT_TRUE(bea.Shows("Der Server nimmt keine Bugreports mehr an."));
    bea.Transport().RefuseNext("SubmitBugReport", {protocol::FailureReason::TooManyRequests, "Slow down."});
    bea.ClickText("SENDEN");
    EXPECT_TRUE(bea.Shows("Zu viele Bugreports. Bitte später erneut senden."));
    EXPECT_EQ(bea.ExceptionCount(), 0);
}

TEST_F(Administration, TheAnswerToABugReportStillCountsAfterClosingAndReopening) {
    root.Click(AdminDriver::ReportBugButton);
    root.Fill({700, 160}, "root@example.org");
    root.Fill({700, 250}, "Slow");
    root.Fill({700, 320}, "Very slow");
    // Keeps the request open while SEND is pressed again and the form is closed and reopened; the
    // second press must not send another report.
    const auto answer = root.Transport().HoldNext("SubmitBugReport");
    root.ClickText("SEND");
    root.ClickText("SEND");
    root.Press(Key::Escape);
    root.Click(AdminDriver::ReportBugButton);
    answer.Resolve();
    root.Frame();
    EXPECT_TRUE(root.Shows("REFERENCE: BR-000001"));
    EXPECT_EQ(root.CallsOf("SubmitBugReport"), 1);
}

TEST_F(Administration, TheDeleteQuestionGoesWithItsReport) {
    root.SubmitBugReport("Older");
    root.SubmitBugReport("Newer");
    root.OpenTool({"MESSAGING", "BUG-REPORTS"});
    server.Store().Execute("DELETE FROM bug_reports WHERE subject = 'Newer'");
    const auto answer = root.Transport().HoldNext("GetAdminBugReports");
    root.ClickText("REFRESH");
    root.ClickText("DELETE");
    // Confirms while the refresh is running, which must have no effect: the question stays and no
    // delete call goes out.
    root.ClickText("DELETE");
    EXPECT_TRUE(root.Shows("DELETE BUG REPORT?")) << "it stays while a request runs";

    // The fresh list lacks the report, so the question goes too. Were it to stay, the next
    // confirmation could fall on Older.
    answer.Resolve();
    root.Frame();
    EXPECT_TRUE(root.Shows("Older") && !root.Shows("DELETE BUG REPORT?"));
    EXPECT_EQ(root.CallsOf("DeleteAdminBugReport"), 0);
}

TEST_F(Administration, ABugReportRowIsChosenByThePressThatLandsOnIt) {
    for (const std::string subject : {"First", "Second", "Third"})
        root.SubmitBugReport(subject);
    root.OpenTool({"MESSAGING", "BUG-REPORTS"});
    // Finds the detail heading by its exact position and returns its last word, the subject.
    // Without a space rfind gives npos, and npos + 1 is 0, so the whole text comes back.
    const auto heading = [&] {
        for (const platform::DrawnText& text : root.Texts())
            if (text.box.x == 440 && text.box.y == 108)
                return text.text.substr(text.text.rfind(' ') + 1);
        return std::string();
    };
    const std::string first = heading();
    // Rows start 6 below the list's top and are 68 apart; the press alone decides.
    root.MouseDown({200, 110 + 6 + 68});
    const std::string second = heading();
    EXPECT_NE(second, first);
    root.MouseUp({200, 110 + 6 + 68});
    // y = 183 is the last point of the first row, as the second begins at 110 + 6 + 68 = 184.
    root.Click(200, 110 + 6 + 68 - 1);
    EXPECT_EQ(heading(), first);
    root.Click(200, 110 + 6 + 3 * 68);
    EXPECT_EQ(heading(), first) << "below the last row";
}

TEST_F(Administration, TheBugReportListTurnsByTheWheelAlsoUnderTheDeleteQuestion) {
    for (int report = 1; report <= 9; ++report)
        root.SubmitBugReport("R" + std::to_string(report));
    root.OpenTool({"MESSAGING", "BUG-REPORTS"});
    // The top of a row's first line, or none while it is scrolled out of the list.
    const auto rowTop = [&](const std::string& subject) -> std::optional<float> {
        for (const platform::DrawnText& text : root.Texts())
            if (text.box.x < 400 && text.text.ends_with(" · " + subject))
                return text.box.y;
        return std::nullopt;
    };
    // The middle one of nine, whichever way round the list runs, is seen at either end of the scroll.
    const auto topOf = [&] { return rowTop("R5"); };
    const std::optional<float> before = topOf();
    ASSERT_TRUE(before);

    root.ClickText("DELETE");
    ASSERT_TRUE(root.Shows("DELETE BUG REPORT?"));
    root.Wheel({200, 300}, -1);
    ASSERT_TRUE(topOf());
    EXPECT_EQ(*topOf(), *before - 70) << "one step of the wheel";
    // Nine rows of 68 make 612 in a list 500 high, so it scrolls by at most 112. After 70, three
    // more steps would reach 280 and are held at 112.
    root.Wheel({200, 300}, -3);
    EXPECT_EQ(*topOf(), *before - (9 * 68 - 500)) << "the last row's bottom stops at the list's bottom";
    root.Wheel({700, 300}, 1);
    EXPECT_EQ(*topOf(), *before - (9 * 68 - 500)) << "only over the list";
    EXPECT_TRUE(root.Shows("DELETE BUG REPORT?"));
    EXPECT_EQ(root.CallsOf("DeleteAdminBugReport"), 0);
}

TEST_F(Administration, AccountsAreSearchedBannedAndRewarded) {
    for (const char* name : {"Bea", "Cal", "Dan", "Eve", "Fay"})
        server.AddPlayer(name);
    support::TestPlayer& gus = server.AddPlayer("Gus");
    // Five players, Gus and root make seven accounts on two pages; the second › has no page to go
    // to and leaves the view on the last.
    root.OpenTool({"ACCOUNT MANAGEMENT", "›", "›"});
    EXPECT_TRUE(root.Shows("PAGE 2 / 2 · 7 ACCOUNTS"));
    root.Fill(AccountSearchField, "nobody");
    root.ClickText("SEARCH");
    EXPECT_TRUE(root.Shows("No matching accounts found."));
    root.Fill(AccountSearchField, " gus\n");
    root.Press(Key::Enter);
    for (const char* caption : {"OPEN", "BAN PLAYER", "PERMANENT"})
        root.ClickText(caption);
    root.Press(Key::Escape);
    EXPECT_TRUE(root.Shows("BANNED") && root.Shows("1 ACCOUNTS")) << root.AllText();

    root.OpenTool({"REWARDS", "SEARCH"});
    EXPECT_TRUE(root.Shows("Enter a player name or Nimbo UUID."));
    root.Fill(RewardSearchField, "Gu");
    root.Press(Key::Enter);
    EXPECT_TRUE(root.Shows("Player not found."));
    root.Fill(RewardSearchField, " " + gus.Id() + " ");
    // An empty box marks a reward not owned and a tick an owned one, so clicking the ticked
    // caption later revokes it.
    for (const char* caption : {"SEARCH", "REWARDS", "□  VANGUARD", "□  FOUNDER BADGE"})
        root.ClickText(caption);
    // With the answer held back, CLOSE and the other tab must do nothing until the change is
    // settled.
    const auto change = root.Transport().HoldNext("SetAdminPlayerReward");
    root.ClickText("✓  VANGUARD");
    root.ClickText("CLOSE");
    root.ClickText("ARMY COLORS");
    EXPECT_TRUE(root.Shows("Revoking Zentara Vanguard …")) << "the popup waits for the change";
    change.Resolve();
    root.Frame();
    EXPECT_TRUE(root.Shows("Zentara Vanguard revoked."));
    EXPECT_EQ(root.Await(Clients().profile.GetProfileAsync(gus.Id())).UnlockedRewardIds, Texts{"kickstarter-founder"});

    root.Press(Key::Escape);
    EXPECT_TRUE(root.Shows("PLAYER PROFILE") && !root.Shows("VANGUARD"));
    root.Press(Key::Escape);
    root.Press(Key::Escape);
    EXPECT_EQ(root.CurrentScreen(), ScreenMode::Admin);
}

TEST_F(Administration, CreditsReachTheMenuAndAreNeverWipedUnseen) {
    const auto storedNames = [&] { return root.Await(Clients().profile.GetKickstarterCreditsAsync()).Names; };
    root.OpenTool({"CREDITS"});
    // Mixes CR LF, CR and LF as line ends. The empty line is dropped, while the line holding one
    // space is kept as a name, which leaves four.
    root.Fill(CreditsField, "Ada\r\n\r\n \rBo\nCy\n");
    root.ClickText("SAVE");
    root.Press(Key::Escape);
    EXPECT_TRUE(root.Shows("Credits saved."));
    const Texts names{"Ada", " ", "Bo", "Cy"};
    EXPECT_EQ(storedNames(), names);

    AdminDriver ann = StartPlayer();
    ann.Advance(0.5);
    EXPECT_TRUE(ann.Shows("Ada") && !ann.Shows("Founders will be honored here."));
    EXPECT_NEAR(ann.FindText("CREDITS").box.y, 611.64 + 3, 0.01) << "the heading hugs the panel's top";

    // With the loads refused, the field does not hold the stored names, and saving it would
    // replace them with nothing. SAVE has to fail instead.
    for (int failure = 0; failure < 2; ++failure)
        root.Transport().RefuseNext("GetKickstarterCredits", {protocol::FailureReason::NotFound, "Down."});
    root.Restart();
    root.OpenTool({"CREDITS", "SAVE"});
    EXPECT_TRUE(root.Shows("Could not save credits."));
    EXPECT_EQ(storedNames(), names);
    root.ClickText("BACK");
    root.ClickText("CREDITS");
    EXPECT_TRUE(root.Shows("Ada\n \nBo\nCy"));
}

TEST_F(Administration, LeftAfterSelectingAllStepsBackFromTheEndExceptInTheBotFields) {
    // Left after Ctrl+A steps back one from the end in the message field, giving Hall!o, but goes
    // to the start of the selection in the bot field, giving !Wolf.
    const auto selectAllAndInsertAfterLeft = [&](Vec2 field, std::string_view text) {
        root.Fill(field, text);
        root.Press(Key::A, {Key::LeftCtrl});
        root.Press(Key::Left);
        root.Type("!");
    };
    root.OpenTool({"MESSAGING", "ONLINE NOTIFICATIONS"});
    selectAllAndInsertAfterLeft(GermanTemplateField, "Hallo");
    EXPECT_TRUE(root.Shows("Hall!o")) << root.AllText();
    root.OpenTool({"BOT ADMIN"});
    selectAllAndInsertAfterLeft(BotSearchField, "Wolf");
    EXPECT_TRUE(root.Shows("!Wolf")) << root.AllText();
}

TEST_F(Administration, NoticesAndSystemMessagesReachTheChatAndTheWebhook) {
    support::WebhookReceiver webhook;
    root.OpenTool({"MESSAGING", "ONLINE NOTIFICATIONS", "TEST DISCORD", "DISABLED"});
    EXPECT_EQ(root.CallsOf("UpdateAdminMessagingConfiguration"), 0);
    root.ClickText("WORLD CHAT: OFF");
    root.Fill(WebhookField, webhook.Address());
    // A marker in the clipboard shows that neither copy nor cut takes the address out of its
    // masked field.
    root.GetPlatform().GetClipboard().SetText("untouched");
    root.Press(Key::C, {Key::LeftCtrl});
    root.Press(Key::X, {Key::LeftCtrl});
    EXPECT_EQ(root.GetPlatform().GetClipboard().Text(), "untouched");
    EXPECT_TRUE(root.Shows("****") && !root.Shows("s3cret"));
    root.ClickText("TEST DISCORD");
    EXPECT_TRUE(root.Shows("Test message sent.") && root.Shows("Webhook is configured"));

    support::TestPlayer& consenting = server.AddPlayer("Ann");
    support::SetPoints(server, consenting.Id(), 1000); // Only a placed player reports being online.
    server.Await(consenting.services.profile.SaveProfileAsync("", "", {"discord"}, {}, false));
    AdminDriver ann({.name = "Ann", .account = support::GameDriverOptions::Account::New, .server = &server});
    // Waits for the test message and Ann's notice, so that the system message is the third post,
    // at index 2.
    server.RunUntil([&] { return webhook.Posts().size() == 2; });
    SendSystemMessage(root);
    EXPECT_TRUE(root.Shows("System message sent.") && !root.Shows("Restart at eight"));
    EXPECT_PRED2(core::Contains, webhook.Posts().at(1), "Commander Ann is online now");
    EXPECT_PRED2(core::Contains, webhook.Posts().at(2), "Restart at eight");
    ann.ClickText("CHAT");
    EXPECT_TRUE(ann.Shows("Commander Ann is online now") && ann.Shows("Restart at eight")) << ann.AllText();

    // Makes the receiver fail: the status may be shown, but the secret part of the address must
    // appear neither on screen nor in the log.
    webhook.status = 500;
    root.OpenTool({"MESSAGING", "ONLINE NOTIFICATIONS", "TEST DISCORD"});
    EXPECT_TRUE(root.Shows("HTTP status 500"));
    EXPECT_FALSE(root.Shows("s3cret") || log.Contains("s3cret"));
}

TEST_F(Administration, WhatWorldChatWouldNotTakeIsStoppedBeforeItIsSent) {
    root.OpenTool({"MESSAGING", "GLOBAL SYSTEM MESSAGE"});
    // The first pair breaks the rule in German with a line break, the second in English with a
    // direction control, so the refusal must name a different language each time.
    const std::pair<std::string, std::string> messages[] = {{"Neustart\num acht", "Restart at eight"},
                                                            {"Neustart um acht", "Restart \u202Eat eight"}};
    for (const auto& [german, english] : messages) {
        root.Fill(GermanSystemField, german);
        root.Fill(EnglishSystemField, english);
        root.ClickText("SEND NOW");
        const std::string field = german.find('\n') != german.npos ? "German" : "English";
        EXPECT_TRUE(root.Shows("The " + field + " message must be one line without control or text direction"))
            << root.AllText();
        EXPECT_TRUE(root.OverflowingTexts().empty());
        EXPECT_TRUE(root.Shows("Restart")) << "the texts stay for another try";
    }
    EXPECT_EQ(root.CallsOf("SendAdminMessagingSystemMessage"), 0);

    root.OpenTool({"MESSAGING", "ONLINE NOTIFICATIONS"});
    // {player} is counted as a name of 20 characters: 381 + 20 = 401, one over the limit.
    root.Fill(GermanTemplateField, std::string(381, 'x') + "{player}");
    root.ClickText("SAVE");
    EXPECT_TRUE(root.Shows("The German template may have at most 400 characters with a name of 20 characters"))
        << root.AllText();
    EXPECT_EQ(root.CallsOf("UpdateAdminMessagingConfiguration"), 0);
}

TEST_F(Administration, ComputerPlayersAreConfiguredRenamedAndSimulated) {
    root.OpenTool({"BOT ADMIN"});
    const auto bots = root.Await(Clients().botAdministration.GetAsync()).Bots;
    const float firstRowTop = root.FindText(bots.front().DisplayName).extent.y;
    root.Press(Key::End);
    constexpr float LastRowTop = 140 - 30 - 4; // the list's height, a row, the gap below it
    EXPECT_NEAR(root.FindText(bots.back().DisplayName).extent.y - firstRowTop, LastRowTop, 0.01f);

    // Each field's bad values come before its good one, so the rating rows start from a bot count
    // already accepted. 29 is just below the range, and spaces around a number are ignored.
    const std::tuple<Vec2, const char*, const char*> edits[] = {
        {BotCountField, "many", "Save failed: Enter valid numbers."},
        {BotCountField, "29", "Save failed: BotCount must be between 30 and 500."},
        {BotCountField, " 40 ", "Bots: 40"},
        {RatingCeilingField, "1200.5", "Save failed: The rating ceiling is invalid."},
        {RatingCeilingField, " 1200 ", "Configuration saved."},
    };
    for (const auto& [field, text, result] : edits) {
        root.Fill(field, text);
        root.ClickText("SAVE");
        EXPECT_TRUE(root.Shows(result)) << root.AllText();
    }
    const auto stored = root.Await(Clients().botAdministration.GetAsync());
    EXPECT_EQ(stored.Configuration.BotRatingCeiling, 1200);

    root.Click(FirstBotName);
    // a.b is long enough, so it is the dot that is refused. The second bot's name in capitals
    // counts as in use, since case does not tell names apart.
    const std::pair<std::string, const char*> names[] = {
        {"a.b", "The name must be 3–32 characters."},
        {core::ToUpper(stored.Bots.at(1).DisplayName), "already in use"},
        {"Night Owl's 7", "Bot name saved."}};
    for (const auto& [name, result] : names) {
        root.Fill(BotNameField, name);
        root.ClickText("SAVE");
        EXPECT_TRUE(root.Shows(result)) << name;
    }
    root.Fill(BotSearchField, "owl's");
    // The search leaves the renamed bot in the first row; a click on its status switches it off,
    // so 39 of 40 stay active.
    root.Click(FirstBotStatus);
    EXPECT_TRUE(root.Shows("Night Owl's 7") && root.Shows("INACTIVE") && root.Shows("Active: 39"));
    EXPECT_FALSE(root.Shows(stored.Bots.at(1).DisplayName));

    root.ClickText("RUN SIMULATION NOW");
    EXPECT_TRUE(root.Shows("12 matches simulated (")) << root.AllText();
}

TEST_F(Administration, AFinalisedMonthHasAWinnerAwardsAndAHistory) {
    support::RemoveComputerPlayers(server);
    support::TestPlayer& ann = server.AddPlayer("Ann");
    support::PlayRanked(server, ann.Id(), Clients().profile.PlayerId());
    // Twenty days in seconds take the clock past the end of June, so that month can be closed.
    root.Frame(20 * 24 * 3600);
    root.OpenTool({"›", "FINALIZE + RESET POINTS"});
    EXPECT_TRUE(root.Shows("Finalize ranking 06/2026, grant awards and reset points to 1,000?"));
    root.ClickText("FINALIZE");
    EXPECT_TRUE(root.Shows("06/2026 finalized · points: 1,000 · winner: Ann")) << root.AllText();
    EXPECT_EQ(server.Await(ann.services.ranking.GetMonthlyRankingHistoryAsync(2026, 6)).Entries.at(0).PlayerName,
              "Ann");

    // Steps back to May, which had no matches and therefore no winner. This button closes the
    // month without a reset, so the result names no points.
    for (const char* caption : {"‹", "FINALIZE MONTH", "FINALIZE"})
        root.ClickText(caption);
    EXPECT_TRUE(root.Shows("05/2026 finalized · winner: —"));

    root.OpenTool({"REWARDS"});
    root.Fill(RewardSearchField, "Ann");
    root.ClickText("SEARCH");
    EXPECT_TRUE(root.Shows("TOP AWARDS") && !root.Shows("No awards earned yet."));
}

TEST_F(Administration, TheAccountIsLinkedThroughTheBrowserPage) {
    root.OpenTool({"ACCOUNT MANAGEMENT", "OPEN", "LINK SUPERADMIN ACCESS"});
    const std::string link = root.GetPlatform().GetLinks().opened.at(0);
    // Plays the part of the browser page: a second connection that hands the server the ticket
    // found after the # of the link.
    net::RemoteFunctions browser(server.Transport(), server.Address().url);
    net::Arguments form;
    form.With("ticket", link.substr(link.find('#') + 1)).With("create", true);
    form.With("userName", "root").With("password", "open sesame");
    server.Await(browser.CallModule(protocol::Modules::Authentication, "CompleteBrowserSignIn", form));
    // Nothing is clicked in the client: it has to learn of the link by itself as time passes.
    EXPECT_TRUE(root.AdvanceUntil([&] { return root.Shows("Superadmin access was linked permanently."); }));
    EXPECT_TRUE(root.Shows("SUPERADMIN LINKED"));
}

TEST_F(Administration, AnOrdinaryPlayerIsRefusedByEveryToolAndChangesNothing) {
    // Stored before the version is read, so that it does not count as a change.
    root.SubmitBugReport("Private");
    AdminDriver ann = StartPlayer();
    // SQLite changes this number when another connection commits to the database, so an equal
    // value at the end means no such write took place.
    const auto changesByOthers = [&] { return server.Store().Number("PRAGMA data_version"); };
    const auto before = changesByOthers();

    constexpr const char* Refusal = "Only a super administrator may do this.";
    const std::pair<std::vector<const char*>, const char*> attempts[] = {
        {{"FINALIZE + RESET POINTS", "FINALIZE"}, Refusal},
        {{"MESSAGING", "ONLINE NOTIFICATIONS"}, Refusal},
        {{"MESSAGING", "ONLINE NOTIFICATIONS", "SAVE"}, Refusal},
        {{"MESSAGING", "ANNOUNCEMENTS"}, Refusal},
        {{"MESSAGING", "ANNOUNCEMENTS", "SAVE"}, Refusal},
        {{"MESSAGING", "BUG-REPORTS"}, Refusal},
        {{"BOT ADMIN"}, Refusal},
        {{"BOT ADMIN", "SAVE"}, Refusal},
        {{"BOT ADMIN", "RUN SIMULATION NOW"}, Refusal},
        {{"ACCOUNT MANAGEMENT"}, "Could not load accounts."},
        {{"CREDITS", "SAVE"}, "Could not save credits."},
    };
    for (const auto& [captions, answer] : attempts) {
        ann.OpenTool();
        for (const char* caption : captions)
            ann.ClickText(caption);
        EXPECT_TRUE(ann.Shows(answer) && !ann.Shows("Private")) << ann.AllText();
    }
    ann.ClickText("BACK");
    ann.ClickText("REWARDS");
    // Root exists, so the failure is the refusal and not a name without a match.
    ann.Fill(RewardSearchField, "Root");
    ann.ClickText("SEARCH");
    EXPECT_TRUE(ann.Shows("Player search failed."));
    const auto lateRefusal = ann.Transport().HoldNext("FindAdminPlayer");
    ann.ClickText("SEARCH");
    ann.ClickText("BACK");
    lateRefusal.Resolve();
    ann.Frame();
    ann.ClickText("REWARDS");
    EXPECT_FALSE(ann.Shows("Player search failed.")) << "it came after the screen was left";
    SendSystemMessage(ann);
    EXPECT_TRUE(ann.Shows(Refusal));
    EXPECT_EQ(changesByOthers(), before);
}

} // namespace
} // namespace zentara
