/*
 * Sends player-written text through chat, bios, alliance settings and bug reports, and checks what
 * is refused, what is kept unchanged and what reaches the database. The fixture gives each test a
 * server on which Ann leads an alliance and Bob has none; its helpers turn each call into an error
 * code or a task. Refusals are checked twice, by the answer and by queries that find nothing
 * stored. The last test writes old text straight into the tables, past the checks that the
 * services make.
 */
#include "core/Text.h"
#include "server/storage/Database.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

namespace zentara::server {
namespace {

using protocol::AllianceSettings;
using protocol::FailureReason;
using protocol::RemoteCallError;
using services::AllianceServiceException;

/// Each turns the direction of what follows, rings, colours or starts a line of its own where the game shows one.
const std::string Hostile[] = {"Ann: hi\r\nFAKE LINE: Ann: hi",
                               "evil \u202Etxt.exe",
                               "iso\u2066late\u2069",
                               "red \x1B[31mtext",
                               "ding\adong",
                               "del\x7F"
                               "ete",
                               "next\u0085line"};

/// What the game's own editors can make, its multi-line ones included.
const std::string OneLine = "Grüße 😀 Привет 你好 مرحبا 👨\u200D👩\u200D👧 ✓ ♥";
// Line feeds and a tab pass in fields of several lines, whereas the CRLF in the first hostile text
// is refused there too.
const std::string SeveralLines = "Zeile eins\nZeile\tzwei 😀\nПривет 你好";

class PlayerText : public testing::Test {
protected:
    // Runs after all members are initialised, so ann and wolves are ready for use here whatever
    // their place in the class.
    PlayerText() { wolvesId = server.Await(ann.services.alliances.CreateAllianceAsync(wolves)).value().AllianceId; }

    /// Waits out the pause first, and answers the error code.
    std::string Say(const std::string& text, const std::string& recipientId = "", bool toAlliance = false) {
        server.Advance(3);
        // The counter gives each message of a test an id of its own, starting with "1".
        const std::string requestId = std::to_string(++requests);
        return server.Await(ann.services.chat.SendAsync(requestId, text, recipientId, toAlliance)).Error;
    }

    /// "" for success.
    std::string Found(const AllianceSettings& settings) {
        // Bob founds, because Ann already has Wolves. Once this succeeds, Bob has an alliance too,
        // so tests try the refused settings first.
        return Code(bob.services.alliances.CreateAllianceAsync(settings));
    }
    std::string Changed(const AllianceSettings& settings) {
        return Code(ann.services.alliances.UpdateAllianceAsync(settings));
    }

    // Only an alliance refusal becomes a code; another exception passes through and fails the
    // test. The code is copied into a string because the exception ends with the handler.
    std::string Code(Task<services::AllianceDataSource::OwnAlliance> operation) {
        try {
            server.Await(operation);
            return "";
        } catch (const AllianceServiceException& refusal) {
            return std::string(refusal.ErrorCode());
        }
    }

    // Hands back the task without awaiting it, so that a test can await the saved profile or pass
    // the task to FailureOf.
    Task<protocol::PlayerProfileData> SaveBio(const std::string& bio) {
        return ann.services.profile.SaveProfileAsync("", bio, {}, {}, false);
    }

    protocol::ChatFeed FeedOfBob() { return server.Await(bob.services.chat.RefreshAsync(true)); }

    // The pointer to member picks the one field to replace. The rest comes from plainReport, so a
    // refusal can be put down to that field.
    Task<protocol::ZentaraBugReport> Report(std::string protocol::ZentaraBugReport::*field, const std::string& text) {
        protocol::ZentaraBugReport report = plainReport;
        report.*field = text;
        return ann.services.bugReports.SubmitAsync(report);
    }

    // Must stay declared before ann and bob, which are references obtained from it during
    // initialisation.
    support::TestServer server;
    support::TestPlayer& ann = server.AddPlayer("Ann");
    support::TestPlayer& bob = server.AddPlayer("Bob");
    const AllianceSettings wolves{.name = "Wolves", .tag = "WLF", .emblemId = "hel1"};
    const protocol::ZentaraBugReport plainReport{.PlayerName = "Ann",
                                                 .SenderEmail = "ann@example.org",
                                                 .Category = "Other",
                                                 .Subject = "Tank",
                                                 .Description = "It floats."};
    std::string wolvesId;
    int requests = 0;
};

TEST_F(PlayerText, WhatOthersReadHidesNothingAnywhere) {
    for (const std::string& text : Hostile) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Say(text), "InvalidMessage");
        EXPECT_EQ(Say(text, bob.Id()), "InvalidMessage");
        EXPECT_EQ(Say(text, "", true), "InvalidMessage");

        const RemoteCallError refusal = server.FailureOf(SaveBio(text));
        EXPECT_EQ(refusal.Reason(), FailureReason::InvalidArgument);
        EXPECT_TRUE(core::Contains(refusal.what(), "bio")) << refusal.what();

        AllianceSettings changed = wolves;
        changed.description = text;
        EXPECT_EQ(Changed(changed), "InvalidInput");
        // Starts from the plain settings again, so that the second refusal is due to messageToAll
        // alone.
        changed = wolves;
        changed.messageToAll = text;
        EXPECT_EQ(Changed(changed), "InvalidInput");
    }
    EXPECT_EQ(Say("two\nlines"), "InvalidMessage") << "the chat's field has one line";

    const protocol::ChatFeed feed = FeedOfBob();
    EXPECT_TRUE(feed.World.empty() && feed.Private.empty());
    // Counting the whole table also covers the messages sent to the alliance, which the two lists
    // of Bob's feed checked above would not show.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM chat_messages"), 0);
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM profiles WHERE bio != ''"), 0);
    // The joined text is empty only if both columns are, so one query covers both fields.
    EXPECT_EQ(server.Store().Texts("SELECT description || message_to_all FROM alliances WHERE id = ?", wolvesId),
              std::vector<std::string>{""});
}

using BugReportField = std::string protocol::ZentaraBugReport::*;

/// Each field of a report with the name that a refusal gives it, and whether it takes several lines.
struct ReportField {
    BugReportField member;
    // Must occur in the refusal's message, which shows that the right field was blamed.
    std::string_view what;
    bool severalLines;
};
const ReportField ReportFields[] = {
    {&protocol::ZentaraBugReport::PlayerName, "name", false},
    {&protocol::ZentaraBugReport::SenderEmail, "email address", false},
    {&protocol::ZentaraBugReport::Subject, "subject", false},
    {&protocol::ZentaraBugReport::Description, "description", true},
    {&protocol::ZentaraBugReport::ReproductionSteps, "list of steps", true},
    {&protocol::ZentaraBugReport::ExpectedResult, "expected result", true},
    {&protocol::ZentaraBugReport::ActualResult, "actual result", true},
    {&protocol::ZentaraBugReport::GameVersion, "game version", false},
    {&protocol::ZentaraBugReport::Platform, "platform", false},
    {&protocol::ZentaraBugReport::DeviceModel, "device model", false},
};

TEST_F(PlayerText, ABugReportHidesNothingFromTheAdministrator) {
    std::vector<std::string> hostile(std::begin(Hostile), std::end(Hostile));
    // The length is given because a plain C string would end at the zero byte: three letters, the
    // zero and four letters make 8.
    hostile.push_back(std::string("nul\0byte", 8));
    hostile.push_back("two\nlines");
    for (const ReportField& field : ReportFields) {
        for (const std::string& text : hostile) {
            if (field.severalLines && text == "two\nlines")
                continue;
            SCOPED_TRACE(std::string(field.what) + ": " + text);
            // An address is checked the same way wherever the mark sits.
            const std::string sent =
                field.member == &protocol::ZentaraBugReport::SenderEmail ? text + "@example.org" : text;
            const RemoteCallError refusal = server.FailureOf(Report(field.member, sent));
            EXPECT_EQ(refusal.Reason(), FailureReason::InvalidArgument);
            EXPECT_TRUE(core::Contains(refusal.what(), field.what)) << refusal.what();
        }
    }
    // The required fields of one line need something to see; an invisible mark alone is nothing.
    for (const BugReportField required : {&protocol::ZentaraBugReport::PlayerName, &protocol::ZentaraBugReport::Subject,
                                          &protocol::ZentaraBugReport::Description}) {
        // These marks are not refused as hostile but count as blank, even between spaces, so the
        // message says that the field is missing.
        for (const char* invisible : {"\u200B", "\uFEFF", " \u200B "}) {
            EXPECT_TRUE(core::Contains(server.FailureOf(Report(required, invisible)).what(), "is required"))
                << invisible;
        }
    }
    // The marks sit before the @, inside the domain and at the very end; a trailing line break
    // must be refused, not trimmed away.
    for (const char* address : {"x\n@evil.de", "ann@evil.de\n", "ann@\u202Eed.live", "ann\t@evil.de"}) {
        EXPECT_EQ(server.FailureOf(Report(&protocol::ZentaraBugReport::SenderEmail, address)).Reason(),
                  FailureReason::InvalidArgument)
            << address;
    }
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM bug_reports"), 0);
}

TEST_F(PlayerText, ABugReportKeepsWhatTheGamesFormMakes) {
    for (const ReportField& field : ReportFields) {
        SCOPED_TRACE(field.what);
        const bool isAddress = field.member == &protocol::ZentaraBugReport::SenderEmail;
        const std::string text = isAddress ? "grüße.😀@пример.рф" : field.severalLines ? SeveralLines : OneLine;
        // The call binds before .*, so this reads the same field from the report that the server
        // returns and compares it byte for byte.
        EXPECT_EQ(server.Await(Report(field.member, text)).*field.member, text);
    }
    EXPECT_EQ(server.Await(Report(&protocol::ZentaraBugReport::PlayerName, "Ann\u200BLee")).PlayerName, "Ann\u200BLee")
        << "an invisible mark beside a visible character is only a mark";
}

TEST_F(PlayerText, AllianceNamesShowAVisibleCharacterAndHideNothing) {
    const auto alliances = [&] { return server.Store().Number("SELECT count(*) FROM alliances"); };
    const int64_t before = alliances();
    for (const char* name : {"\u200B", "\uFEFF", "\u202E", "\u2060", "Wolf\u0085pack", "Wolf\x7Fpack", "Wolf\u202Epack",
                             "Wolf\u200Bves"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Found({.name = name, .tag = "XY", .emblemId = "hel1"}), "InvalidInput");
        EXPECT_EQ(Changed({.name = name, .tag = "WLF", .emblemId = "hel1"}), "InvalidInput");
    }
    EXPECT_EQ(alliances(), before);
    EXPECT_EQ(server.Store().Texts("SELECT name FROM alliances WHERE id = ?", wolvesId),
              std::vector<std::string>{"Wolves"});
    // Possible only because each attempt above failed and left Bob without an alliance.
    EXPECT_EQ(Found({.name = "Löwen 🦁 Орден 龍", .tag = "LOW", .emblemId = "hel1"}), "");
}

TEST_F(PlayerText, TheGamesOwnInputPasses) {
    EXPECT_EQ(Say(OneLine), "");
    EXPECT_EQ(Say(OneLine, bob.Id()), "");
    EXPECT_EQ(Say(OneLine, "", true), "");
    EXPECT_EQ(server.Await(SaveBio(SeveralLines)).Bio, SeveralLines);
    EXPECT_EQ(Changed({.name = "Wolves",
                       .tag = "WLF",
                       .description = SeveralLines,
                       .messageToAll = SeveralLines,
                       .emblemId = "hel1"}),
              "");
    EXPECT_EQ(FeedOfBob().World.at(0).Text, OneLine);
    EXPECT_EQ(FeedOfBob().Private.at(0).Text, OneLine);
}

TEST_F(PlayerText, WhatIsStoredStaysAndMaySimplyBeSentAgain) {
    const std::string old = "old\r\nline \u202Ereversed";
    EXPECT_EQ(Say("new"), "");
    // Needs no WHERE, as the message just sent is the only one. The text goes past the checks,
    // which would refuse both its CRLF and its U+202E.
    server.Store().Execute("UPDATE chat_messages SET text = ?", old);
    // Saves a bio through the service first, since the UPDATE below can only change a row that
    // exists.
    server.Await(SaveBio("new"));
    server.Store().Execute("UPDATE profiles SET bio = ? WHERE player_id = ?", old, ann.Id());
    server.Store().Execute("UPDATE alliances SET name = ?, description = ? WHERE id = ?", "Wolf\u200Bves", old,
                           wolvesId);

    EXPECT_EQ(FeedOfBob().World.at(0).Text, old);
    EXPECT_EQ(server.Await(bob.services.profile.GetProfileAsync(ann.Id())).Bio, old);
    EXPECT_EQ(server.Await(SaveBio(old)).Bio, old);
    // Only the emblem differs from what is stored, so the old name and description pass although
    // neither would be accepted as new.
    EXPECT_EQ(Changed({.name = "Wolf\u200Bves", .tag = "WLF", .description = old, .emblemId = "hel2"}), "");
    // One added character makes the description a changed text, which is then checked whole and
    // refused for its old marks.
    EXPECT_EQ(Changed({.name = "Wolf\u200Bves", .tag = "WLF", .description = old + "!", .emblemId = "hel2"}),
              "InvalidInput");
}

} // namespace
} // namespace zentara::server
