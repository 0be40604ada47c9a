/*
 * Checks who gets to read which chat message, which messages are refused, and which old ones the
 * server may delete. Tests send through Say and read through Feed, which returns world, alliance
 * and private chat as one reader sees them. The larger tests compare feeds with a simple model of
 * the history, or with the feeds taken before a cleanup or an upgrade, and count the stored rows
 * as well. The clock belongs to the test server, so pauses between messages pass without waiting.
 */
#include "protocol/RemoteCall.h"
#include "server/storage/Database.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace zentara::services {
namespace {

using namespace support;
using Lines = std::vector<std::string>;

// Keeps the order of the feed, so a comparison checks the sequence of the messages as well as
// their texts.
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
        // Three seconds are just enough: a second message is refused after 2.5 and accepted after
        // 3.
        server.Advance(3);
        // The counter is shared by all senders and grows with each call, so no message sent
        // through Say is taken for a repetition of an earlier one.
        const std::string requestId = std::to_string(++requests);
        const auto response = server.Await(sender.services.chat.SendAsync(requestId, text, recipientId, toAlliance));
        // An answer carries either a message or an error, never both and never neither. Checking
        // it here covers each test that uses Say.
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
    // The spaces around the text are cut off before it is stored, as Eve's feed shows below.
    Say(ann, "  hello  ");
    Say(ann, "plan", "", true);
    Say(ann, "psst", server.Await(ann.services.chat.FindAsync("Bob")).value().PlayerId);
    Say(bob, "yes?", ann.Id());

    EXPECT_EQ(TextsOf(Feed(bob).Alliance), Lines{"plan"});
    // Private chat holds both what Bob received and what he sent, in the order of sending.
    EXPECT_EQ(TextsOf(Feed(bob).Private), (Lines{"psst", "yes?"}));
    EXPECT_EQ(Feed(ann).Private.at(0).RecipientName, "Bob");
    EXPECT_EQ(TextsOf(Feed(eve).World), Lines{"hello"});
    EXPECT_TRUE(Feed(eve).Alliance.empty() && Feed(eve).Private.empty());
    // A player is found by the whole name only, not by its beginning.
    EXPECT_FALSE(server.Await(ann.services.chat.FindAsync("Bo")));

    server.Await(bob.services.alliances.LeaveAllianceAsync());
    EXPECT_TRUE(Feed(bob).Alliance.empty() && !Feed(bob).HasAlliance);
    // Four messages go: Ann's to the world, to the alliance and to Bob, and also Bob's reply to
    // her. That is why Bob's private chat is empty afterwards, his own line included.
    EXPECT_EQ(server.Await(ann.services.profile.DeleteOwnAccountAsync()).ChatMessageCopiesDeleted, 4);
    EXPECT_TRUE(Feed(bob).World.empty() && Feed(bob).Private.empty());
}

TEST_F(Chat, RefusalsNameTheirReason) {
    EXPECT_EQ(Say(ann, " "), "InvalidMessage");
    // The limit is 400 UTF-16 units. The emoji takes two, which makes 401, while "ä" takes one and
    // fits with exactly 400. Counted in bytes, the second text would be too long as well; counted
    // in characters, the first would fit.
    EXPECT_EQ(Say(ann, std::string(399, 'x') + "😀"), "InvalidMessage");
    EXPECT_EQ(Say(ann, std::string(399, 'x') + "ä"), "");
    EXPECT_EQ(Say(ann, "hi", "nobody"), "InvalidRecipient");
    EXPECT_EQ(Say(ann, "hi", ann.Id()), "InvalidRecipient");
    // Ann has no alliance, so there is nobody to receive this.
    EXPECT_EQ(Say(ann, "hi", "", true), "InvalidRecipient");
    EXPECT_EQ(Say(ann, "hi", server.Store().Texts("SELECT player_id FROM bots").at(0)), "Unavailable");

    // An age of 15 at most closes the chat in both directions: Bob can neither write nor be
    // written to. His world chat is empty although Ann's message of 400 units was accepted before.
    server.Await(bob.services.profile.SaveBirthMonthYearAsync(1, server.Now().Calendar().year - 15));
    EXPECT_EQ(Say(bob, "hi"), "AgeRestricted");
    EXPECT_EQ(Say(ann, "hi", bob.Id()), "Unavailable");
    EXPECT_TRUE(Feed(bob).World.empty());

    // Written straight to the database to get a player without a name.
    server.Store().Execute("UPDATE players SET display_name = '' WHERE id = ?", eve.Id());
    EXPECT_EQ(Say(eve, "hi"), "NameRequired");
    server.Await(server.AddAdministrator("Root").services.profile.SetBanAsync(ann.Id(), 1));
    // A ban stops the call itself, so it arrives as an exception and not as an error code within
    // the answer.
    EXPECT_THROW(Say(ann, "hi"), protocol::RemoteCallError);
}

TEST_F(Chat, ARepeatedRequestIsTheSameMessageAndARefusedOneMayBeRetried) {
    const auto send = [&](TestPlayer& sender, const std::string& id) {
        return server.Await(sender.services.chat.SendAsync(id, "hi", "", false));
    };
    const std::string storedId = send(ann, "first").Message.value().Id;
    // No time has passed since the first call, yet there is no SlowDown: a repeated request is
    // recognised before the pause is checked, and it returns the stored message.
    EXPECT_EQ(send(ann, "first").Message.value().Id, storedId);
    // Request ids count per sender, so Bob's "first" is a message of its own. He does not have to
    // wait for Ann's pause either.
    EXPECT_NE(send(bob, "first").Message.value().Id, storedId);
    server.Advance(2.5);
    EXPECT_EQ(send(ann, "second").Error, "SlowDown");
    server.Advance(0.5);
    // The same id was refused half a second earlier. A refusal must not be remembered as the
    // answer to that id, or a client could never retry.
    EXPECT_TRUE(send(ann, "second").Message);
    EXPECT_EQ(Feed(eve).World.size(), 3u);
}

TEST_F(Chat, ABlockedSenderIsHiddenUntilUnblocked) {
    Say(ann, "old news");
    Say(eve, "psst", ann.Id());
    // One message more than a feed holds. With Ann's own line, world chat has 102.
    for (int line = 1; line <= 101; ++line)
        Say(eve, std::to_string(line));

    server.Await(ann.services.chat.BlockAsync(eve.Id(), true));
    // Blocked senders are left out before the newest 100 are picked. The other way round, Eve's
    // lines would have pushed "old news" out of the feed.
    EXPECT_EQ(TextsOf(Feed(ann).World), Lines{"old news"});
    EXPECT_TRUE(Feed(ann).Private.empty());
    EXPECT_EQ(Feed(ann).Blocked.at(0).DisplayName, "Eve");
    EXPECT_EQ(Say(eve, "hey", ann.Id()), "Unavailable");

    server.Await(ann.services.chat.BlockAsync(eve.Id(), false));
    const protocol::ChatFeed feed = Feed(ann);
    ASSERT_EQ(feed.World.size(), 100u);
    // Unblocking brings Eve's messages back, and the newest 100 of 102 leave out "old news" and
    // "1".
    EXPECT_EQ(feed.World.front().Text, "2");
    // Only "psst" returns. What Eve tried to send during the block was refused and is not
    // delivered later.
    EXPECT_EQ(feed.Private.size(), 1u);
}

TEST_F(Chat, TheBlockListHolds100Players) {
    FillLeaderboard(server, 100, 1000);
    for (int number = 1; number <= 100; ++number)
        server.Await(ann.services.chat.BlockAsync("Filler" + std::to_string(number), true));
    // Blocking somebody again takes no new place, so it works even with a full list. Bob would be
    // the 101st.
    EXPECT_NO_THROW(server.Await(ann.services.chat.BlockAsync("Filler1", true)));
    EXPECT_THROW(server.Await(ann.services.chat.BlockAsync(bob.Id(), true)), protocol::RemoteCallError);
    EXPECT_EQ(Feed(ann).Blocked.size(), 100u);
}

/// What the server shows of all messages ever sent, kept here in full: a channel's newest 100 without the reader's
/// blocked senders.
class ChatHistory {
public:
    // A message belongs to the world if it has no recipient and toAlliance is false.
    struct Sent {
        std::string text, senderId, recipientId;
        bool toAlliance = false;
    };

    // Has to be called in the order of sending, as the position in the list is the only record of
    // time.
    void Add(Sent sent) { sent_.push_back(std::move(sent)); }

    Lines World(const std::set<std::string>& blocked) const {
        return Newest([&](const Sent& sent) {
            return sent.recipientId.empty() && !sent.toAlliance && !blocked.contains(sent.senderId);
        });
    }
    // Knows a single alliance and does not ask who is a member, so it may be compared only with
    // feeds of its members.
    Lines Alliance(const std::set<std::string>& blocked) const {
        return Newest([&](const Sent& sent) { return sent.toAlliance && !blocked.contains(sent.senderId); });
    }
    // A block hides what the reader receives from that sender, but not what the reader sent.
    Lines Private(const std::string& reader, const std::set<std::string>& blocked) const {
        return Newest([&](const Sent& sent) {
            return (sent.recipientId == reader && !blocked.contains(sent.senderId)) ||
                   (sent.senderId == reader && !sent.recipientId.empty());
        });
    }

private:
    template <class Shown>
    Lines Newest(Shown shown) const {
        constexpr size_t FeedLength = 100;
        Lines texts;
        // Walks back from the newest message and counts only those shown, so hidden ones take no
        // place among the 100. Inserting at the front gives the result the order of a feed, oldest
        // first.
        for (auto sent = sent_.rbegin(); sent != sent_.rend() && texts.size() < FeedLength; ++sent) {
            if (shown(*sent))
                texts.insert(texts.begin(), sent->text);
        }
        return texts;
    }

    std::vector<Sent> sent_;
};

TEST_F(Chat, EachSendersOldMessagesGoOnceNoFeedShowsThem) {
    TestPlayer& zed = server.AddPlayer("Zed");
    const auto team =
        server.Await(ann.services.alliances.CreateAllianceAsync({.name = "Team", .tag = "TM", .emblemId = "hel1"}));
    server.Await(bob.services.alliances.JoinAllianceAsync(team->AllianceId));

    // Eve writes more than a feed holds in the world and to Ann, Bob in the alliance; the others now and then.
    ChatHistory history;
    const auto say = [&](TestPlayer& sender, const std::string& text, TestPlayer* recipient, bool toAlliance) {
        const std::string recipientId = recipient ? recipient->Id() : "";
        // An ASSERT leaves only this lambda, so a refused message fails the test but is not added
        // to the history.
        ASSERT_EQ(Say(sender, text, recipientId, toAlliance), "");
        history.Add({text, sender.Id(), recipientId, toAlliance});
    };
    constexpr int Rounds = 130;
    for (int round = 0; round < Rounds; ++round) {
        const std::string number = std::to_string(round);
        say(eve, "world " + number, nullptr, false);
        say(eve, "to Ann " + number, &ann, false);
        say(bob, "team " + number, nullptr, true);
        // True for rounds 0, 4 and so on up to 128, which is 33 of the 130 rounds.
        if (round % 4 == 0) {
            say(ann, "Ann's world " + number, nullptr, false);
            say(ann, "to Eve " + number, &eve, false);
            say(ann, "Ann's team " + number, nullptr, true);
            say(bob, "Bob to Ann " + number, &ann, false);
        }
    }
    // The blocks come after all the sending, because Bob's private messages to Ann would be
    // refused once she had blocked him.
    server.Await(bob.services.chat.BlockAsync(eve.Id(), true));
    server.Await(zed.services.chat.BlockAsync(ann.Id(), true));
    server.Await(zed.services.chat.BlockAsync(bob.Id(), true));
    server.Await(ann.services.chat.BlockAsync(bob.Id(), true));

    struct Reader {
        TestPlayer& player;
        std::set<std::string> blocked;
    };
    // The sets have to match the BlockAsync calls above, since the model does not ask the server
    // who is blocked.
    const Reader readers[] = {{ann, {bob.Id()}}, {bob, {eve.Id()}}, {eve, {}}, {zed, {ann.Id(), bob.Id()}}};
    for (const Reader& reader : readers) {
        const protocol::ChatFeed feed = Feed(reader.player);
        EXPECT_EQ(TextsOf(feed.World), history.World(reader.blocked)) << reader.player.Id();
        EXPECT_EQ(TextsOf(feed.Private), history.Private(reader.player.Id(), reader.blocked)) << reader.player.Id();
        // Eve and Zed have no alliance, so for them there is nothing to compare with the model.
        if (feed.HasAlliance) {
            EXPECT_EQ(TextsOf(feed.Alliance), history.Alliance(reader.blocked)) << reader.player.Id();
        }
    }

    // Kept of each sender in world chat, in private and in the alliance.
    const auto stored = [&](TestPlayer& sender) {
        return std::array{
            server.Store().Number("SELECT count(*) FROM chat_messages WHERE sender_id = ?"
                                  " AND recipient_id IS NULL AND alliance_id IS NULL",
                                  sender.Id()),
            server.Store().Number("SELECT count(*) FROM chat_messages WHERE sender_id = ? AND recipient_id IS NOT NULL",
                                  sender.Id()),
            server.Store().Number("SELECT count(*) FROM chat_messages WHERE sender_id = ? AND alliance_id IS NOT NULL",
                                  sender.Id())};
    };
    // Rounds up to count round 0 too: (130 + 3) / 4 is 33, below the 100 that are kept, so nothing
    // of these is deleted.
    constexpr int64_t Some = (Rounds + 3) / 4;
    // Eve wrote 130 messages to the world and 130 to Ann, and 100 of each remain. Bob's 130 to the
    // alliance shrink in the same way, counted apart from his private ones.
    EXPECT_EQ(stored(eve), (std::array<int64_t, 3>{100, 100, 0}));
    EXPECT_EQ(stored(bob), (std::array<int64_t, 3>{0, Some, 100}));
    EXPECT_EQ(stored(ann), (std::array<int64_t, 3>{Some, Some, Some}));
}

TEST_F(Chat, ChannelChatBeyondTheReachOfEveryFeedGoesAndNoFeedChanges) {
    // Ann blocks the hundred who wrote the newest 10,000 messages of world chat and of her alliance's (where they
    // are former members), so her feeds reach back to the three who wrote the 300 before, the furthest that any feed
    // can reach.
    constexpr int Blocked = 100, Early = 3, EachWrote = 100;
    FillLeaderboard(server, Blocked + Early, 1000);
    const auto team =
        server.Await(ann.services.alliances.CreateAllianceAsync({.name = "Team", .tag = "TM", .emblemId = "hel1"}));
    server.Await(bob.services.alliances.JoinAllianceAsync(team->AllianceId));
    for (const std::string& allianceId : {std::string(), team->AllianceId}) {
        // Runs once for the world, where nullif turns the empty id into NULL, and once for the
        // alliance. The 300 early rows come from Filler101 to Filler103, the 10,000 late ones from
        // Filler1 to Filler100. All share one time, so only the order of insertion makes the early
        // ones older.
        server.Store().Execute(R"sql(
            WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?2 * ?3)
            INSERT INTO chat_messages (id, is_bot, is_system, sender_id, sender_name, recipient_name, text,
                                       text_german, text_english, sent_at, alliance_id)
            SELECT 'm' || n, 0, 0, 'Filler' || (?2 + 1 + n % ?1), 'Early', '', 'early ' || n, '', '', ?4,
                   nullif(?5, '') FROM numbers
            WHERE n <= ?1 * ?3
            UNION ALL SELECT 'n' || n, 0, 0, 'Filler' || (1 + n % ?2), 'Late', '', 'late ' || n, '', '', ?4,
                   nullif(?5, '') FROM numbers
            WHERE n <= ?2 * ?3)sql",
                               Early, Blocked, EachWrote, server.Now(), allianceId);
    }
    for (int number = 1; number <= Blocked; ++number)
        server.Await(ann.services.chat.BlockAsync("Filler" + std::to_string(number), true));
    server.Await(eve.services.chat.BlockAsync("Filler1", true));

    // Three kinds of reader: Ann has blocked all the late writers, Bob nobody, and Eve just one.
    const auto feeds = [&] {
        const protocol::ChatFeed ofAnn = Feed(ann), ofBob = Feed(bob);
        return std::vector<Lines>{TextsOf(ofAnn.World), TextsOf(ofBob.World), TextsOf(Feed(eve).World),
                                  TextsOf(ofAnn.Alliance), TextsOf(ofBob.Alliance)};
    };
    const std::vector<Lines> before = feeds();
    ASSERT_EQ(before[0].size(), 100u);
    // Of the 300 early messages Ann sees the newest 100, which are 201 to 300.
    ASSERT_EQ(before[0].front(), "early 201");
    ASSERT_EQ(before[3].front(), "early 201");
    const auto stored = [&](bool ofWorld) {
        // The comparison in brackets yields 1 or 0, so the same query counts either channel.
        return server.Store().Number(
            "SELECT count(*) FROM chat_messages WHERE recipient_id IS NULL AND (alliance_id IS NULL) = ?", ofWorld);
    };
    server.Advance(60);
    // Alliances' chat goes in the same steps as the world's.
    server.RunUntil([&] { return stored(true) <= Blocked * EachWrote + 100; });
    // A reader can block 100 players with 100 kept messages each, and the feed needs 100 more
    // behind them: 10,100 rows. The oldest 200 of the early messages go.
    EXPECT_EQ(stored(true), Blocked * EachWrote + 100);
    EXPECT_EQ(stored(false), Blocked * EachWrote + 100);
    EXPECT_EQ(feeds(), before);
}

TEST_F(Chat, ADatabaseOfBeforeLosesOnlyWhatNoFeedShows) {
    // Filler1 wrote 150 messages to the world and to Ann each, before the server kept a sender's newest alone.
    FillLeaderboard(server, 2, 1000);
    // Inserts 450 rows past the sending code, which would have trimmed them: 150 each from Filler1
    // to the world, from Filler1 to Ann and from Filler2 to Ann. Sorting by n mixes the three
    // groups, so Ann's newest 100 come from both senders.
    server.Store().Execute(R"sql(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 150)
        INSERT INTO chat_messages (id, is_bot, is_system, sender_id, sender_name, recipient_id, recipient_name, text,
                                   text_german, text_english, sent_at)
        SELECT 'm' || n || recipient, 0, 0, sender, 'Filler', nullif(recipient, ''), '', recipient || n, '', '', ?2
        FROM numbers, (SELECT 'Filler1' AS sender, '' AS recipient UNION ALL SELECT 'Filler1', ?1
                       UNION ALL SELECT 'Filler2', ?1)
        ORDER BY n)sql",
                           ann.Id(), server.Now());
    // The blocks make the upgrade prove itself for filtered feeds too, not just for Ann's.
    server.Await(eve.services.chat.BlockAsync("Filler2", true));
    server.Await(bob.services.chat.BlockAsync("Filler1", true));
    const auto feeds = [&] {
        std::vector<Lines> lines;
        for (TestPlayer* reader : {&ann, &bob, &eve}) {
            const protocol::ChatFeed feed = Feed(*reader);
            lines.push_back(TextsOf(feed.World));
            lines.push_back(TextsOf(feed.Private));
        }
        return lines;
    };
    const std::vector<Lines> before = feeds();
    // Each reader adds two entries, world and then private, so 1 is Ann's private chat and 4 is
    // Eve's world chat. Both have to be full, or the comparison would say little about what was
    // cut.
    ASSERT_EQ(before[1].size(), 100u);
    ASSERT_EQ(before[4].size(), 100u);
    // From here the tables are taken back to the older layout. SQLite refuses to drop a column
    // that an index still uses, so the index goes before the column.
    server.Store().Execute("DROP INDEX chat_received");
    server.Store().Execute("ALTER TABLE chat_messages DROP COLUMN hidden");
    server.Store().Execute("DROP INDEX chat_by_sender");
    server.Store().Execute("DROP INDEX chat_by_channel");
    server.Store().Execute("CREATE INDEX chat_by_channel ON chat_messages (recipient_id, alliance_id)");
    // The stored version number has to go back as well, as it tells the server at its next start
    // that this database needs the upgrade.
    server.Store().Execute("PRAGMA user_version = 9");

    server.Restart();
    EXPECT_EQ(feeds(), before);
    // Each of the three groups shrinks from 150 to 100 messages.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM chat_messages"), 300);
}

TEST_F(Chat, TheFeedOfOneWhoBlocksFollowsMessagesThatGo) {
    TestPlayer& zed = server.AddPlayer("Zed");
    server.Await(ann.services.chat.BlockAsync(eve.Id(), true));
    Say(eve, "e1");
    Say(bob, "b1");
    Say(zed, "z1");
    Say(bob, "b2");
    // Reading the feed between the steps matters: if the server keeps an order for readers who
    // block, it exists from here on and has to follow the deletions below.
    EXPECT_EQ(TextsOf(Feed(ann).World), (Lines{"b1", "z1", "b2"}));

    // Gone from the middle, and then from the end, where the next message takes its number.
    server.Await(zed.services.profile.DeleteOwnAccountAsync());
    EXPECT_EQ(TextsOf(Feed(ann).World), (Lines{"b1", "b2"}));
    TestPlayer& kim = server.AddPlayer("Kim");
    Say(eve, "e2");
    Say(kim, "k1");
    EXPECT_EQ(TextsOf(Feed(ann).World), (Lines{"b1", "b2", "k1"}));
    // The row deleted here is the newest one, so SQLite can give its number to "b3". An order that
    // went by numbers alone could take the new message for the old one.
    server.Await(kim.services.profile.DeleteOwnAccountAsync());
    Say(bob, "b3");
    EXPECT_EQ(TextsOf(Feed(ann).World), (Lines{"b1", "b2", "b3"}));
    // Bob blocks nobody, so his feed shows that Eve's messages were only hidden from Ann and not
    // deleted.
    EXPECT_EQ(TextsOf(Feed(bob).World), (Lines{"e1", "b1", "b2", "e2", "b3"}));
}

TEST_F(Chat, ReadersWhoBlockShareTheOrderOfWorldChatAtOnce) {
    TestPlayer& zed = server.AddPlayer("Zed");
    server.Await(ann.services.chat.BlockAsync(eve.Id(), true));
    server.Await(zed.services.chat.BlockAsync(eve.Id(), true));
    // A different block from the other two, so two differently filtered feeds are read at the same
    // time.
    server.Await(bob.services.chat.BlockAsync(zed.Id(), true));
    Lines withoutEve, withoutZed;
    for (int round = 0; round < 20; ++round) {
        const std::string number = std::to_string(round);
        for (TestPlayer* sender : {&eve, &bob, &zed}) {
            // The start of the sender's id and the round make each text tell who wrote it and
            // when.
            const std::string text = sender->Id().substr(0, 4) + number;
            Say(*sender, text);
            // Twenty rounds add two lines each to both lists, 40 at the end. That stays below the
            // 100 of a feed, so the whole lists can be compared.
            if (sender != &eve)
                withoutEve.push_back(text);
            if (sender != &zed)
                withoutZed.push_back(text);
        }
        // All at once, on the server's reading threads.
        std::vector<Task<protocol::ChatFeed>> feeds;
        // The tasks are only collected here and not awaited one by one, so the six requests
        // overlap. Each reader appears twice, so equal feeds are requested together as well.
        for (TestPlayer* reader : {&ann, &zed, &bob, &ann, &zed, &bob})
            feeds.push_back(reader->services.chat.RefreshAsync(true));
        server.RunUntil(
            [&] { return std::all_of(feeds.begin(), feeds.end(), [](auto& feed) { return feed.IsDone(); }); });
        for (int reader = 0; reader < std::ssize(feeds); ++reader) {
            // The readers repeat as Ann, Zed, Bob, so a remainder of 2 is Bob, who misses Zed's
            // lines; the other two miss Eve's.
            EXPECT_EQ(TextsOf(feeds[reader].Result().World), reader % 3 == 2 ? withoutZed : withoutEve)
                << round << " " << reader;
        }
    }
}

} // namespace
} // namespace zentara::services
