/*
 * Plays the chat screen against a test server on which Bob is a second client. Tests act through
 * clicks and keys, let time pass so that polls fall due, and compare the visible texts with the
 * server's database. Calls that are held, failed or answered by hand put an answer at the worst
 * moment, such as after a block or after the chat was closed.
 */
#include "core/Json.h"
#include "social/Social.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

#include <gtest/gtest.h>

namespace zentara::social {
namespace {

using namespace support;
using platform::Key;

constexpr Vec2 RecipientField{400, 185};
constexpr Vec2 MessageField{500, 600};
constexpr Vec2 ListCentre{640, 360};

class Chat : public testing::Test, public SocialDriver {
protected:
    void Send(std::string_view text) {
        Fill(MessageField, text);
        Press(Key::Enter);
    }

    /// Lets that much time pass, and the poll that is due by then answer.
    void Wait(double seconds) {
        // One long frame carries the time and makes the poll due; the two after it let the answer
        // arrive and be drawn.
        Frame(seconds);
        Frames(2);
    }

    int64_t Stored(const std::string& text) {
        return Server().Store().Number("SELECT count(*) FROM chat_messages WHERE text = ?", text);
    }

    // The driver is a base class and so is complete before this member asks it for the server.
    TestPlayer& bob = Server().AddPlayer("Bob");
};

TEST_F(Chat, PollsAtThePaceOfTheTabAndBacksOffAfterAFailure) {
    const auto expectPollAfter = [&](double seconds) {
        // Looks half a second early and again on time: for 6 seconds, no call at 5.5 and exactly
        // one at 6.
        const int before = CallsOf("GetChat");
        Wait(seconds - 0.5);
        EXPECT_EQ(CallsOf("GetChat"), before) << seconds;
        Wait(0.5);
        EXPECT_EQ(CallsOf("GetChat"), before + 1) << seconds;
    };
    OpenChat();
    ClickText("PRIVATE");
    expectPollAfter(2);
    // The poll 6 seconds later fails, and that failure stretches the next wait to 15. The success
    // then clears the message.
    FailNext("GetChat");
    expectPollAfter(6);
    EXPECT_TRUE(Shows("Chat unavailable."));
    expectPollAfter(15);
    EXPECT_FALSE(Shows("Chat unavailable."));

    Press(Key::Escape);
    const int calls = CallsOf("GetChat");
    // A closed chat does not poll, even after far more than the longest wait.
    Wait(60);
    EXPECT_EQ(CallsOf("GetChat"), calls);
}

TEST_F(Chat, ASendWhoseAnswerWasLostIsNotPostedTwice) {
    OpenChat();
    const auto answer = Transport().HoldNext("SendChatMessage");
    Send("  Hello ");
    EXPECT_TRUE(Shows("Saving …"));
    // The client cannot tell whether the message was stored. It keeps the draft and repeats it
    // under the same id, by which the server recognises it.
    answer.Reject(std::make_exception_ptr(net::TransportError("Lost.")));
    Frame();
    EXPECT_TRUE(Shows("Send not confirmed."));
    // Gets past the three-second pause between messages, which would otherwise stop the repeat.
    Wait(4);
    ClickText("SEND");
    EXPECT_TRUE(Shows("0/400"));
    // The spaces around the text are gone in the store, and the two sends have left one row.
    EXPECT_EQ(Stored("Hello"), 1);

    Send("Hello");
    EXPECT_EQ(CallsOf("SendChatMessage"), 2) << "too soon";
    Wait(3);
    ClickText("SEND");
    EXPECT_EQ(Stored("Hello"), 2) << "a confirmed id is used up";
}

TEST_F(Chat, ARefusedMessageKeepsItsText) {
    OpenChat();
    struct Refusal {
        std::string code;
        const char* german;
        const char* english;
    };
    const Refusal refusals[] = {
        {"Unavailable", "sind nicht möglich.", "are unavailable."},
        {"Novel", "Nachricht ungültig (1–400 Zeichen).", "Invalid message (1–400 characters)."},
        {"SlowDown", "Bitte drei Sekunden zwischen Nachrichten warten.", "Please wait three seconds"},
    };
    for (const auto& [code, german, text] : refusals) {
        // The refusal comes in the body of a successful answer, so it is a definite no and not a
        // lost send.
        Transport().AnswerNext("SendChatMessage", {200, R"({"Error":")" + code + R"("})"});
        Send("Hello");
        EXPECT_TRUE(Shows(text) && Shows("5/400")) << AllText();
        Localization::SetCurrent(GameLanguage::German);
        Frame();
        EXPECT_TRUE(Shows(german)) << "the refusal on show turns with the language";
        // The language is global and the next row expects English texts.
        Localization::SetCurrent(GameLanguage::English);
        Frame();
    }
    // The last refusal asked for a pause, so this click makes no call and the count stays at one
    // per row. The two refusals before it did not delay the next send.
    ClickText("SEND");
    EXPECT_EQ(CallsOf("SendChatMessage"), 3);
}

TEST_F(Chat, ABannedPlayerIsToldWhyAndNoPollWipesIt) {
    OpenChat();
    // Set directly in the database, so the client first learns of the ban from the answer to its
    // send.
    Server().Store().Execute("UPDATE players SET banned_permanently = 1 WHERE id = ?", Id());
    Send("Hello");
    Wait(5);
    EXPECT_GT(CallsOf("GetChat"), 1);
    EXPECT_TRUE(Shows("This account is banned.") && Shows("5/400")) << AllText();
    EXPECT_FALSE(Shows("Send not confirmed"));
    EXPECT_EQ(Stored("Hello"), 0);
}

TEST_F(Chat, BlockingPurgesAtOnceAndAnEarlierPollCannotUndoIt) {
    Say(Server(), bob, "Spam");
    Say(Server(), bob, "Whisper", Id());
    OpenChat();
    ClickText("Spam");
    ClickText("COPY");
    EXPECT_EQ(GetPlatform().GetClipboard().Text(), "Spam");

    // This poll was asked before the block, so its answer may still carry Bob's messages when it
    // arrives afterwards.
    const auto earlierPoll = Transport().HoldNext("GetChat");
    Wait(2);
    ClickText("BLOCK");
    earlierPoll.Resolve();
    Frame();
    EXPECT_TRUE(Shows("Player blocked."));
    EXPECT_FALSE(Shows("Spam"));
    ClickText("PRIVATE");
    EXPECT_TRUE(Shows("No messages yet."));

    ClickText("BLOCKED (1)");
    ClickText("UNBLOCK");
    ClickText("WORLD");
    // Blocking hides messages without deleting them: the next poll after the unblocking brings
    // them back.
    Wait(3);
    EXPECT_TRUE(Shows("Spam"));
}

TEST_F(Chat, TheSearchOpensAConversationWithAnotherPlayerOnly) {
    OpenChat();
    ClickText("PRIVATE");
    // The player's own name, which the search must not offer as a partner.
    Fill(RecipientField, "Tester\n");
    EXPECT_TRUE(Shows("No other player with that name found."));
    Fill(RecipientField, "Bob\n");
    EXPECT_TRUE(Shows("PRIVATE: Bob"));
    // Editing the name drops the recipient found before, so a message cannot go to Bob while the
    // field says something else.
    Fill(RecipientField, "B");
    EXPECT_TRUE(Shows("Select or unblock a recipient first."));

    // The answer belongs to a search of the earlier opening, and the reopened chat must neither
    // act on it nor wait for it.
    const auto answer = Transport().HoldNext("FindChatPlayer");
    Fill(RecipientField, "Bob\n");
    Press(Key::Escape);
    OpenChat();
    answer.Resolve();
    Frame();
    EXPECT_FALSE(Shows("PRIVATE: Bob") || Shows("Saving …")) << AllText();
}

TEST_F(Chat, ADraftForALostAllianceDoesNotSlipIntoTheWorld) {
    const std::string alliance = FoundAlliance(Server(), bob, "Night Watch", "WATCH");
    const auto joined = Game().GetServices().alliances.JoinAllianceAsync(alliance);
    OpenChat();
    ClickText("ALLIANCE");
    Fill(MessageField, "Secret plan");
    Server().Await(bob.services.alliances.KickMemberAsync(Id()));
    // Long enough for a poll to report the lost membership, after which the screen is back on the
    // world tab.
    Wait(6);
    // Enter would now address everybody, so the draft written for the alliance must not be sent.
    Press(Key::Enter);
    EXPECT_TRUE(Shows("All players"));
    EXPECT_EQ(Stored("Secret plan"), 0);
}

TEST_F(Chat, TheListFollowsNewMessagesOnlyFromItsEnd) {
    for (int line = 1; line <= 10; ++line)
        Say(Server(), bob, "Line " + std::to_string(line));
    OpenChat();
    Say(Server(), bob, "First news");
    Wait(2);
    EXPECT_TRUE(Shows("First news"));

    // One notch away from the end is enough to stop the list from following.
    Wheel(ListCentre, 1);
    Say(Server(), bob, "Second news");
    Wait(2);
    EXPECT_FALSE(Shows("Second news"));
    // The player's own message takes the list back to its end, and with it to the news missed
    // before.
    ClickText("♥");
    ClickText("SEND");
    EXPECT_TRUE(Shows("Second news"));
    EXPECT_EQ(Stored("♥"), 1);
}

TEST_F(Chat, APressSelectsAMessageEvenWhenItBecomesADrag) {
    for (int line = 1; line <= 10; ++line)
        Say(Server(), bob, "Line " + std::to_string(line));
    OpenChat();
    const Vec2 press = FindText("Line 8").extent.Centre();
    // The message is selected when the press begins. The drag then scrolls the list without
    // undoing or moving the selection.
    Swipe(press, press + Vec2{0, 150});
    EXPECT_FALSE(Shows("Line 10"));
    ClickText("COPY");
    EXPECT_EQ(GetPlatform().GetClipboard().Text(), "Line 8");
}

TEST_F(Chat, NoticesAndComputerPlayersAreMarkedAndNoticesSpeakTheReadersLanguage) {
    using protocol::ChatMessage;
    const UtcTime now = Server().Now();
    protocol::ChatFeed feed;
    // The first notice has a text for each language, which goes before the general one; the second
    // has only the general one to fall back on. The third names a player as its sender and is
    // marked ONLINE instead of SYSTEM.
    feed.World = {
        {.IsSystem = true,
         .Id = "1",
         .SenderName = "Zentara",
         .Text = "Either language",
         .TextGerman = "Wartung um acht",
         .TextEnglish = "Maintenance at eight",
         .SentAtUtc = now},
        {.IsSystem = true, .Id = "2", .SenderName = "Zentara", .Text = "Untranslated notice", .SentAtUtc = now},
        {.IsSystem = true,
         .Id = "3",
         .SenderId = bob.Id(),
         .SenderName = "Bob",
         .Text = "Bob is online",
         .SentAtUtc = now},
        {.IsBot = true, .Id = "4", .SenderId = "bot-7", .SenderName = "Rusty", .Text = "Good luck!", .SentAtUtc = now},
    };
    Transport().AnswerNext("GetChat", {200, core::ToJson(feed)});
    OpenChat();
    EXPECT_TRUE(Shows("Maintenance at eight") && Shows("Untranslated notice")) << AllText();
    EXPECT_FALSE(Shows("Either language"));
    EXPECT_TRUE(Shows("Zentara [SYSTEM]") && Shows("Bob [ONLINE]") && Shows("Rusty [BOT]")) << AllText();

    ClickText("Good luck!");
    ClickText("PRIVATE: Rusty");
    EXPECT_TRUE(Shows("All players")) << "no private talk with a computer player";
    // Bob is a real player, so a private talk can start even from a notice about him.
    ClickText("Bob is online");
    ClickText("PRIVATE: Bob");
    EXPECT_TRUE(Shows("Write a message …"));
}

TEST_F(Chat, AChallengerIsBlockedWhileTheChatIsClosed) {
    std::string status;
    const auto block = [&] {
        // The chat is closed, so the outcome goes to the callback instead of the screen.
        Social().chat.BlockDirectChallenger({bob.Id(), "Bob"}, [&](const std::string& line) { status = line; });
        Frame();
    };
    FailNext("SetChatBlocked");
    block();
    EXPECT_EQ(status, "Challenge declined, but the block could not be saved.");
    // The failed attempt leaves nothing behind that would keep a second one from succeeding.
    block();
    EXPECT_EQ(status, "Challenger was blocked.");
    OpenChat();
    EXPECT_TRUE(Shows("BLOCKED (1)"));
}

} // namespace
} // namespace zentara::social
