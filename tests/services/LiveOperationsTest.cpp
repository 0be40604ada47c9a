/*
 * Tests what administrators use to reach players, and players to reach them: announcements, bug
 * reports, and online notices or system messages that go to world chat and a webhook. A shared
 * fixture sets up a server, an administrator and an ordinary player, and a derived one for each
 * area adds short calls for its requests. Mostly one side changes something and the other side's
 * services show the effect, with the test clock moved by hand. Some tests also look at what went
 * over the transport, to the webhook receiver or into the log.
 */
#include "core/Text.h"
#include "support/backend/TestServer.h"
#include "support/backend/WebhookReceiver.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zentara::services {
namespace {

using namespace support;
using protocol::RemoteCallError;
using protocol::ZentaraAnnouncement;
using protocol::ZentaraBugReport;
using Texts = std::vector<std::string>;

// Base of the fixtures below. The server is declared first because both players are created from
// it, and each test starts with fresh ones.
class LiveOperations : public testing::Test {
protected:
    TestServer server;
    TestPlayer& root = server.AddAdministrator("Root");
    TestPlayer& ann = server.AddPlayer("Ann");
};

class Announcements : public LiveOperations {
protected:
    // The window is given in whole days from the server's present time, so 0 starts right now and
    // a negative day lies in the past. What is not set here, such as the type, keeps the default
    // of the struct.
    ZentaraAnnouncement Draft(const std::string& title, int fromDay, int toDay) {
        return {.Title = title,
                .StartsAtUtc = server.Now().AddDays(fromDay),
                .EndsAtUtc = server.Now().AddDays(toDay),
                .Active = true};
    }

    /// Answers the first of the list.
    ZentaraAnnouncement Save(const ZentaraAnnouncement& announcement) {
        // The server replies with the administrator's list, in which the announcement just saved
        // is expected in front, even if it is inactive or has not started. An announcement that
        // already carries an Id is updated, a fresh draft is added.
        return server.Await(root.services.announcements.SaveAdminAsync(announcement)).at(0);
    }

    protocol::ZentaraAnnouncementFeed Feed(TestPlayer& player) {
        return server.Await(player.services.announcements.RefreshAsync());
    }

    Texts Titles(TestPlayer& player) {
        Texts titles;
        for (const ZentaraAnnouncement& announcement : Feed(player).Announcements)
            titles.push_back(announcement.Title);
        return titles;
    }

    // Confirms for Ann only, so root stays the player who has not confirmed.
    void Confirm(const ZentaraAnnouncement& announcement) {
        server.Await(ann.services.announcements.ConfirmAsync(announcement.Id));
    }
};

TEST_F(Announcements, TheFeedHoldsWhatIsLiveOldestStartFirst) {
    ZentaraAnnouncement withdrawn = Draft("withdrawn", -1, 9);
    withdrawn.Active = false;
    for (const ZentaraAnnouncement& draft : {Draft("today", 0, 1), Draft("old", -2, 9), Draft("soon", 1, 9), withdrawn})
        EXPECT_EQ(Save(draft).Title, draft.Title);
    // The start counts as live and the end does not. "today" starts at this very moment and is
    // shown; a day later it ends at that very moment and is gone, while "soon" begins. "today" was
    // saved before "old", so the order comes from the start times.
    EXPECT_EQ(Titles(ann), (Texts{"old", "today"}));
    server.AdvanceDays(1);
    EXPECT_EQ(Titles(ann), (Texts{"old", "soon"}));
}

TEST_F(Announcements, AConfirmationIsPersonalAndSurvivesEdits) {
    ZentaraAnnouncement news = Save(Draft("news", 0, 9));
    Confirm(news);
    // Confirming twice is allowed and changes nothing.
    Confirm(news);
    news.Title = "edited";
    // Moves the clock so that the time of the edit differs from the time of creation.
    server.Advance(5);
    EXPECT_EQ(Save(news).UpdatedAtUtc, server.Now());
    EXPECT_EQ(Titles(ann), Texts{});
    EXPECT_EQ(Titles(root), Texts{"edited"});

    // This setting outweighs a confirmation: Ann sees the announcement again although she has
    // confirmed it.
    news.ShowOnEveryLogin = true;
    EXPECT_TRUE(Save(news).ShowOnEveryLogin);
    EXPECT_EQ(Titles(ann), Texts{"edited"});

    EXPECT_TRUE(server.Await(root.services.announcements.DeleteAdminAsync(news.Id)).empty());
    // A client may still show an announcement that has just been deleted, so confirming it is no
    // error. Saving it is one, and does not bring it back under its old Id.
    EXPECT_NO_THROW(Confirm(news));
    EXPECT_THROW(Save(news), RemoteCallError);
}

TEST_F(Announcements, OnlyMaintenanceBlocksAndItStaysInTheFeed) {
    ZentaraAnnouncement notice = Draft("works", 0, 1);
    notice.BlockGameplay = true;
    // From here on notice is the server's answer, with its Id, so the next save changes the same
    // announcement. The blocking flag is set again below rather than relied on to have survived a
    // save under another type.
    notice = Save(notice);
    EXPECT_FALSE(Feed(ann).GameplayBlocked);

    notice.Type = "Maintenance";
    notice.BlockGameplay = true;
    // Ann confirms it, which would take other announcements out of her feed; a blocking
    // maintenance has to stay, or she would not learn why she cannot play.
    Confirm(Save(notice));
    EXPECT_TRUE(Feed(ann).GameplayBlocked);
    EXPECT_EQ(Feed(ann).BlockingMaintenance.value().Id, notice.Id);
    EXPECT_EQ(Titles(ann), Texts{"works"});
    server.AdvanceDays(1);
    EXPECT_FALSE(Feed(ann).GameplayBlocked);
}

TEST_F(Announcements, BadOnesAreRefused) {
    ZentaraAnnouncement oddType = Draft("a", 0, 1);
    oddType.Type = "news";
    ZentaraAnnouncement oddIcon = Draft("a", 0, 1);
    oddIcon.IconId = "../x";
    // The first draft starts and ends at the same moment, so it would never be live. Type names
    // are matched with their case, which is why "news" fails where "News" is the stored form.
    for (const ZentaraAnnouncement& bad : {Draft("a", 1, 1), Draft(std::string(121, 'x'), 0, 1), oddType, oddIcon})
        EXPECT_THROW(Save(bad), RemoteCallError) << core::ToJson(bad);
}

TEST_F(Announcements, OneWithoutTypeOrIconIsNewsWithItsIcon) {
    ZentaraAnnouncement untyped = Draft("plain", 0, 1);
    untyped.Type.clear();
    const ZentaraAnnouncement saved = Save(untyped);
    EXPECT_EQ(saved.Type, "News");
    // The icon stays empty in the stored announcement; the fallback is worked out from the type.
    // Unknown types, and "maintenance" in lower case, fall back to the icon for news.
    EXPECT_EQ(saved.IconId, "");
    for (const char* type : {"", "maintenance", "Other"})
        EXPECT_EQ(protocol::ZentaraAnnouncementIconIds::DefaultForType(type), "broadcast") << type;
    EXPECT_EQ(protocol::ZentaraAnnouncementIconIds::DefaultForType("Maintenance"), "settings");
    EXPECT_EQ(protocol::ZentaraAnnouncementIconIds::DefaultForType("Important"), "shield");
}

TEST_F(Announcements, OverlappingRefreshesShareOneCallAndItsFailure) {
    Save(Draft("news", 0, 1));
    // Started but not awaited, so the refresh inside Titles meets it under way. Waiting for the
    // second must finish the first too, with one call sent.
    const auto first = ann.services.announcements.RefreshAsync();
    EXPECT_EQ(Titles(ann), Texts{"news"});
    EXPECT_TRUE(first.IsDone());
    const Texts& sent = ann.transport.functions;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "GetActiveAnnouncements"), 1);

    ann.transport.offline = true;
    EXPECT_THROW(Feed(ann), RemoteCallError);
    // The failed call must not be kept as the shared one, or this refresh would get the old
    // failure again.
    ann.transport.offline = false;
    EXPECT_EQ(Titles(ann), Texts{"news"});
}

TEST_F(Announcements, ARefreshAskedForAgainByItsOwnSignInSharesItsCall) {
    Save(Draft("news", 0, 1));
    TestPlayer& cai = server.StartGame("cai");
    // Signed in apart from the services' start, which then tells of itself before the first call is under way.
    server.Await(cai.services.authentication.SignInAnonymouslyAsync());
    Task<protocol::ZentaraAnnouncementFeed> askedBySignIn;
    bool asked = false;
    // The handler refers to local variables and has to be in place before the refresh that sets it
    // off. The flag lets it ask only once, even if the event comes again.
    cai.services.nimbo.onInitialized = [&] {
        if (!std::exchange(asked, true))
            askedBySignIn = cai.services.announcements.RefreshAsync();
    };

    const auto first = cai.services.announcements.RefreshAsync();
    // Makes sure the handler did run during the refresh; an empty task would mean that nothing
    // overlapped.
    ASSERT_TRUE(askedBySignIn);
    EXPECT_EQ(server.Await(first).Announcements.at(0).Title, "news");
    EXPECT_EQ(server.Await(askedBySignIn).Announcements.at(0).Title, "news");
    EXPECT_EQ(cai.transport.MostAtOnce("GetActiveAnnouncements"), 1);
    EXPECT_EQ(std::ranges::count(cai.transport.functions, "GetActiveAnnouncements"), 1);
}

class BugReports : public LiveOperations {
protected:
    ZentaraBugReport Submit(const ZentaraBugReport& sent) {
        return server.Await(ann.services.bugReports.SubmitAsync(sent));
    }

    ZentaraBugReportService& administration = root.services.bugReports;
    // Valid in every field, so a test can spoil one and know what was refused. The description
    // contains quotes and SQL that must come back as plain text.
    const ZentaraBugReport report{.PlayerName = "Ann",
                                  .SenderEmail = "ann@example.invalid",
                                  .Category = "Graphics",
                                  .Subject = "Tank",
                                  .Description = "'); DROP TABLE players; --",
                                  .ReproductionSteps = "1.\n2.",
                                  .ExpectedResult = "green",
                                  .ActualResult = "pink",
                                  .GameVersion = "1.0",
                                  .Platform = "Linux",
                                  .DeviceModel = "PC"};
};

TEST_F(BugReports, AreNumberedForGoodAndGoWithTheirSender) {
    const ZentaraBugReport first = Submit(report);
    ZentaraBugReport expected = report;
    expected.Id = first.Id;
    expected.ReferenceNumber = "BR-000001";
    expected.PlayerId = ann.Id();
    expected.CreatedAtUtc = expected.UpdatedAtUtc = server.Now();
    // Compares everything at once, so a field the server alters or loses shows up as well as a
    // wrong number.
    EXPECT_EQ(core::ToJson(first), core::ToJson(expected));

    // This is number 2, submitted and deleted in one go. The next one gets 3, because the number
    // of a deleted report is not given out again.
    EXPECT_EQ(server.Await(administration.DeleteAdminAsync(Submit(report).Id)).size(), 1u);
    EXPECT_EQ(Submit(report).ReferenceNumber, "BR-000003");
    // The first report is at index 1, behind the later one. Status names are matched with their
    // case, so "resolved" is refused.
    EXPECT_EQ(server.Await(administration.SetStatusAdminAsync(first.Id, "Resolved")).at(1).Status, "Resolved");
    EXPECT_THROW(server.Await(administration.SetStatusAdminAsync(first.Id, "resolved")), RemoteCallError);
    EXPECT_THROW(server.Await(administration.SetStatusAdminAsync("gone", "New")), RemoteCallError);

    // Two, since of Ann's three reports one is already deleted.
    EXPECT_EQ(server.Await(ann.services.profile.DeleteOwnAccountAsync()).BugReportsDeleted, 2);
    EXPECT_TRUE(server.Await(administration.GetAdminAsync()).empty());
}

TEST_F(BugReports, AreCheckedAgainByTheServer) {
    // Pairs of a field and a bad value for it, by pointer to member, so that one loop can spoil a
    // fresh copy of the valid report each time. A name of blanks counts as missing.
    const std::pair<std::string ZentaraBugReport::*, std::string> faults[] = {
        {&ZentaraBugReport::PlayerName, " "},
        {&ZentaraBugReport::SenderEmail, "ann"},
        {&ZentaraBugReport::Category, "Sound"},
        {&ZentaraBugReport::Subject, ""},
        {&ZentaraBugReport::Description, std::string(4001, 'x')},
        {&ZentaraBugReport::DeviceModel, std::string(201, 'x')},
    };
    for (const auto& [field, text] : faults) {
        ZentaraBugReport bad = report;
        bad.*field = text;
        EXPECT_EQ(server.FailureOf(ann.services.bugReports.SubmitAsync(bad)).Reason(),
                  protocol::FailureReason::InvalidArgument);
    }
}

class Messaging : public LiveOperations {
protected:
    // Switches notices on with a template for each language, in which {player} stands for the
    // name. The last argument decides whether notices also go to world chat.
    protocol::OnlineMessagingAdminData Enable(const std::string& address, bool worldChat) {
        return server.Await(
            administration.SaveAdminAsync(true, address, "{player} ist da", "{player} is here", worldChat));
    }
    protocol::OnlineAnnouncementResultData Report() {
        return server.Await(ann.services.messaging.ReportPlayerOnlineAsync());
    }
    std::vector<protocol::ChatMessage> World() { return server.Await(root.services.chat.RefreshAsync(true)).World; }

    WebhookReceiver webhook;
    ZentaraMessagingService& administration = root.services.messaging;
};

TEST_F(Messaging, APlayerIsAnnouncedOnceAnHourAndOutsideOnlyWithConsent) {
    EXPECT_EQ(Report().Status, "Disabled");
    Enable(webhook.Address(), false);
    // Enabled, but with nowhere to go: world chat is off and Ann has not agreed to the webhook.
    // Such a report does not use up her hour, as the one published below shows.
    EXPECT_EQ(Report().Status, "Disabled");

    // A blank address keeps the stored one instead of clearing it.
    EXPECT_TRUE(Enable("   ", true).WebhookConfigured);
    EXPECT_TRUE(Report().Published);
    EXPECT_EQ(Report().NextAllowedAtUtc, server.Now().AddSeconds(3600));
    ASSERT_EQ(World().size(), 1u);
    EXPECT_EQ(World()[0].TextGerman, "Ann ist da");
    // A notice is a system message that still names the player it is about, unlike one written by
    // an administrator, whose sender is empty.
    EXPECT_TRUE(World()[0].IsSystem && World()[0].SenderId == ann.Id());
    EXPECT_TRUE(server.Await(ann.services.chat.SendAsync("1", "hi", "", false)).Message)
        << "a notice is no reason to slow down";
    EXPECT_EQ(webhook.Posts(), Texts{});

    // This change to her profile is what lets the next notice out to the webhook.
    server.Await(ann.services.profile.SaveProfileAsync("", "", {"discord"}, {}, false));
    server.Advance(3600);
    EXPECT_TRUE(Report().Published);
    // The report can be answered before the post arrives, so the test waits for it.
    server.RunUntil([&] { return !webhook.Posts().empty(); });
    // Both languages go out in one message. The empty parse list keeps a player's name from
    // pinging anybody.
    EXPECT_EQ(webhook.Posts(), Texts{R"({"content":"Ann ist da\nAnn is here","allowed_mentions":{"parse":[]}})"});
}

TEST_F(Messaging, AFailedPostFailsTheCallWithoutShowingTheAddress) {
    // No address has been saved yet, so there is nothing to post to.
    EXPECT_THROW(server.Await(administration.TestAdminAsync()), RemoteCallError);
    for (const char* address : {"http://example.invalid/hook", "file:///etc/passwd"})
        EXPECT_THROW(Enable(address, false), RemoteCallError) << address;
    Enable(webhook.Address(), false);
    server.Await(administration.TestAdminAsync());

    webhook.status = 500;
    // The whole text is compared, so nothing of the address can slip into it unnoticed.
    EXPECT_STREQ(server.FailureOf(administration.TestAdminAsync()).what(), "The webhook post failed: HTTP status 500.");
    EXPECT_THROW(server.Await(administration.SendSystemMessageAdminAsync("Hallo", "Hello", true)), RemoteCallError);
    // If the post fails, the message does not appear in world chat either, so an administrator who
    // tries again does not produce it twice there.
    EXPECT_TRUE(World().empty());
}

TEST_F(Messaging, ASystemMessageLeavesTheGameOnlyOnRequest) {
    // World chat is off for notices here, yet both system messages reach it: that setting governs
    // only the notices.
    Enable(webhook.Address(), false);
    server.Await(administration.SendSystemMessageAdminAsync("Drinnen", "Inside", false));
    server.Await(administration.SendSystemMessageAdminAsync("Überall", "Everywhere", true));
    ASSERT_EQ(World().size(), 2u);
    EXPECT_TRUE(World()[1].IsSystem && World()[1].SenderId.empty() && World()[1].TextEnglish == "Everywhere");
    ASSERT_EQ(webhook.Posts().size(), 1u);
    EXPECT_TRUE(core::Contains(webhook.Posts()[0], "Everywhere"));
}

TEST_F(Messaging, WhatReachesWorldChatKeepsToTheRulesOfChatMessages) {
    // With an address stored, a refused message would have somewhere to go, which gives the check
    // after the loop its meaning.
    Enable(webhook.Address(), false);
    // Each starts a line of its own, rings or turns the direction of what follows.
    const std::string hostile[] = {"Zeile\nFAKE: Root: hallo", "rot \x1B[31mText", "evil \u202Etxt.exe",
                                   "iso\u2066late\u2069",      "ding\adong",       "next\u0085line"};
    const auto refusalCode = [&](auto operation) { return server.FailureOf(std::move(operation)).Code(); };
    for (const std::string& text : hostile) {
        SCOPED_TRACE(text);
        // The bad text is put in one language at a time beside a good one, so both are shown to be
        // checked.
        for (const bool inGerman : {true, false}) {
            const std::string german = inGerman ? text : "Hallo {player}";
            const std::string english = inGerman ? "Hello {player}" : text;
            EXPECT_EQ(refusalCode(administration.SaveAdminAsync(true, "", german, english, true)),
                      protocol::MessagingErrors::NotForWorldChat);
            EXPECT_EQ(refusalCode(administration.SendSystemMessageAdminAsync(german, english, true)),
                      protocol::MessagingErrors::NotForWorldChat);
        }
    }
    EXPECT_EQ(webhook.Posts(), Texts{}) << "a refused system message goes nowhere";

    // A template is measured as the notice it makes for the longest name.
    const std::string longest = std::string(400 - 20, 'x') + "{player}";
    EXPECT_EQ(refusalCode(administration.SaveAdminAsync(true, "", "x" + longest, "Hello {player}", true)),
              protocol::MessagingErrors::NotForWorldChat);
    server.Await(administration.SaveAdminAsync(true, "", longest, longest, true));
    EXPECT_TRUE(Report().Published);
    ASSERT_EQ(World().size(), 1u);
    EXPECT_EQ(World()[0].TextEnglish, std::string(400 - 20, 'x') + "Ann");

    // A template stored before these rules is kept for its administrator, and stays out of world chat.
    server.Store().Execute("UPDATE messaging_settings SET template_german = ?", "alt\nZeile {player}");
    EXPECT_EQ(server.Await(administration.GetAdminAsync()).MessageTemplateGerman, "alt\nZeile {player}");
    const support::LogCapture log;
    // Root reports because Ann has just been announced and is within her hour; for root only the
    // template can be the reason.
    for (int report = 0; report < 3; ++report)
        EXPECT_EQ(server.Await(root.services.messaging.ReportPlayerOnlineAsync()).Status, "Disabled");
    EXPECT_EQ(World().size(), 1u);
    // The log says so once, not for every player who comes online.
    const std::string lines = log.Text();
    const std::string_view warning = "stays out of world chat";
    const auto first = lines.find(warning);
    // The order matters: if nothing was found, first + 1 would wrap round to 0 and search from the
    // beginning.
    EXPECT_TRUE(first != lines.npos && lines.find(warning, first + 1) == lines.npos) << lines;
}

TEST_F(Messaging, OnlyAMissingFunctionCountsAsNotAvailable) {
    // Only the next call is refused. A server without this function gives a status the game can
    // live with, while a lost connection remains an error.
    ann.transport.RefuseNext("ReportPlayerOnline", {protocol::FailureReason::NotFound, "There is no such function."});
    EXPECT_EQ(Report().Status, "NotAvailable");
    ann.transport.offline = true;
    EXPECT_THROW(Report(), RemoteCallError);
}

} // namespace
} // namespace zentara::services
