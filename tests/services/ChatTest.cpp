#include "protocol/RemoteCall.h"
#include "server/storage/Database.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

namespace zentara::services {
namespace {

using namespace support;
using Lines = std::vector<std::string>;

Lines TextsOf(const std::vector<protocol::ChatMessage>& messages) {
    Lines texts;
    for (const protocol::ChatMessage& message : messages)
        texts.push_back(message.Text);
    return texts;
}

class Chat : public testing::Test {
protected:
    /// Waits out the pause first, and answers the error code.
    std::string Say(TestPlayer& sender, const std::string& text, const std::string& recipientId = "",
                    bool toAlliance = false) {
        server.Advance(3);
        const std::string requestId = std::to_string(++requests);
        const auto response = server.Await(sender.services.chat.SendAsync(requestId, text, recipientId, toAlliance));
        EXPECT_EQ(response.Message.has_value(), response.Error.empty());
        return response.Error;
    }

    protocol::ChatFeed Feed(TestPlayer& reader) { return server.Await(reader.services.chat.RefreshAsync(true)); }

    TestServer server;
    TestPlayer& ann = server.AddPlayer("Ann");
    TestPlayer& bob = server.AddPlayer("Bob");
    TestPlayer& eve = server.AddPlayer("Eve");
    int requests = 0;
};

TEST_F(Chat, EachMessageReachesOnlyItsAudience) {
    const auto team =
        server.Await(ann.services.alliances.CreateAllianceAsync({.name = "Team", .tag = "TM", .emblemId = "hel1"}));
    server.Await(bob.services.alliances.JoinAllianceAsync(team->AllianceId));
    server.Await(eve.services.alliances.CreateAllianceAsync({.name = "Spies", .tag = "SP", .emblemId = "hel1"}));
    Say(ann, "  hello  ");
    Say(ann, "plan", "", true);
    Say(ann, "psst", server.Await(ann.services.chat.FindAsync("Bob")).value().PlayerId);
    Say(bob, "yes?", ann.Id());

    EXPECT_EQ(TextsOf(Feed(bob).Alliance), Lines{"plan"});
    EXPECT_EQ(TextsOf(Feed(bob).Private), (Lines{"psst", "yes?"}));
    EXPECT_EQ(Feed(ann).Private.at(0).RecipientName, "Bob");
    EXPECT_EQ(TextsOf(Feed(eve).World), Lines{"hello"});
    EXPECT_TRUE(Feed(eve).Alliance.empty() && Feed(eve).Private.empty());
    EXPECT_FALSE(server.Await(ann.services.chat.FindAsync("Bo")));

    server.Await(bob.services.alliances.LeaveAllianceAsync());
    EXPECT_TRUE(Feed(bob).Alliance.empty() && !Feed(bob).HasAlliance);
    EXPECT_EQ(server.Await(ann.services.profile.DeleteOwnAccountAsync()).ChatMessageCopiesDeleted, 4);
    EXPECT_TRUE(Feed(bob).World.empty() && Feed(bob).Private.empty());
}

TEST_F(Chat, RefusalsNameTheirReason) {
    EXPECT_EQ(Say(ann, " "), "InvalidMessage");
    EXPECT_EQ(Say(ann, std::string(399, 'x') + "😀"), "InvalidMessage");
    EXPECT_EQ(Say(ann, std::string(399, 'x') + "ä"), "");
    EXPECT_EQ(Say(ann, "hi", "nobody"), "InvalidRecipient");
    EXPECT_EQ(Say(ann, "hi", ann.Id()), "InvalidRecipient");
    EXPECT_EQ(Say(ann, "hi", "", true), "InvalidRecipient");
    EXPECT_EQ(Say(ann, "hi", server.Store().Texts("SELECT player_id FROM bots").at(0)), "Unavailable");

    server.Await(bob.services.profile.SaveBirthMonthYearAsync(1, server.Now().Calendar().year - 15));
    EXPECT_EQ(Say(bob, "hi"), "AgeRestricted");
    EXPECT_EQ(Say(ann, "hi", bob.Id()), "Unavailable");
    EXPECT_TRUE(Feed(bob).World.empty());

    server.Store().Execute("UPDATE players SET display_name = '' WHERE id = ?", eve.Id());
    EXPECT_EQ(Say(eve, "hi"), "NameRequired");
    server.Await(server.AddAdministrator("Root").services.profile.SetBanAsync(ann.Id(), 1));
    EXPECT_THROW(Say(ann, "hi"), protocol::RemoteCallError);
}

TEST_F(Chat, ARepeatedRequestIsTheSameMessageAndARefusedOneMayBeRetried) {
    const auto send = [&](TestPlayer& sender, const std::string& id) {
        return server.Await(sender.services.chat.SendAsync(id, "hi", "", false));
    };
    const std::string storedId = send(ann, "first").Message.value().Id;
    EXPECT_EQ(send(ann, "first").Message.value().Id, storedId);
    EXPECT_NE(send(bob, "first").Message.value().Id, storedId);
    server.Advance(2.5);
    EXPECT_EQ(send(ann, "second").Error, "SlowDown");
    server.Advance(0.5);
    EXPECT_TRUE(send(ann, "second").Message);
    EXPECT_EQ(Feed(eve).World.size(), 3u);
}

TEST_F(Chat, ABlockedSenderIsHiddenUntilUnblocked) {
    Say(ann, "old news");
    Say(eve, "psst", ann.Id());
    for (int line = 1; line <= 101; ++line)
        Say(eve, std::to_string(line));

    server.Await(ann.services.chat.BlockAsync(eve.Id(), true));
    EXPECT_EQ(TextsOf(Feed(ann).World), Lines{"old news"});
    EXPECT_TRUE(Feed(ann).Private.empty());
    EXPECT_EQ(Feed(ann).Blocked.at(0).DisplayName, "Eve");
    EXPECT_EQ(Say(eve, "hey", ann.Id()), "Unavailable");

    server.Await(ann.services.chat.BlockAsync(eve.Id(), false));
    const protocol::ChatFeed feed = Feed(ann);
    ASSERT_EQ(feed.World.size(), 100u);
    EXPECT_EQ(feed.World.front().Text, "2");
    EXPECT_EQ(feed.Private.size(), 1u);
}

TEST_F(Chat, TheBlockListHolds100Players) {
    FillLeaderboard(server, 100, 1000);
    for (int number = 1; number <= 100; ++number)
        server.Await(ann.services.chat.BlockAsync("Filler" + std::to_string(number), true));
    EXPECT_NO_THROW(server.Await(ann.services.chat.BlockAsync("Filler1", true)));
    EXPECT_THROW(server.Await(ann.services.chat.BlockAsync(bob.Id(), true)), protocol::RemoteCallError);
    EXPECT_EQ(Feed(ann).Blocked.size(), 100u);
}

} // namespace
} // namespace zentara::services
