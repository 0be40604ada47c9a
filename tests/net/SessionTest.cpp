/*
 * Runs whole sessions between two players over a real relay in a test server, with links that can
 * be cut, silenced or shed and a clock that the test moves. Each side has a witness that writes
 * every event, connection change and "Say" message into one list, so the tests compare exact order
 * as well as content. Most tests meet first, disturb a link or send frames, let the server settle
 * and then compare both lists, which empties them for the next step. Raw sockets play peers that
 * do not keep to the protocol, and the last test checks the bytes of a message without any server.
 */
#include "core/Json.h"
#include "net/RelayRefusals.h"
#include "net/WebSocket.h"
#include "support/backend/SessionFixtures.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

namespace zentara::net {
namespace {

using protocol::FrameKind;
using protocol::SessionRequestKind;
using protocol::WriteFrame;
using support::PassSeconds;
using support::TestPlayer;
using Lines = std::vector<std::string>;

// The limit on a message's text, tested with one-byte characters. On the wire each becomes a
// two-byte unit behind a four-byte count, so the text takes 4 + 2 × 1,048,574 = 2,097,152 bytes.
constexpr size_t LongestText = 1'048'574;

/// Writes down all that a session reports.
class Witness {
public:
    // The callbacks keep a pointer to this witness, so it must outlive the session's use of them.
    // Only "Say" gets a handler, and messages under other names leave no line.
    void Watch(Session& session) {
        session.SetEvents({.playerJoined = [this](const std::string&) { Note("joined"); },
                           .playerLeaving = [this](const std::string&) { Note("leaving"); },
                           .removedFromSession = [this] { Note("removed"); },
                           .deleted = [this] { Note("deleted"); },
                           .stateChanged = [this](SessionState state) { Note(std::string(NameOf(state))); },
                           .networkStartFailed = [this] { Note("start failed"); }});
        session.Link().SetCallbacks(
            {.connected = [this](ClientId peer) { Note(fmt::format("connect {}", peer)); },
             .disconnected = [this](ClientId peer) { Note(fmt::format("disconnect {}", peer)); }});
        session.Link().SetHandler(
            "Say", [this](ClientId sender, const std::string& text) { Note(fmt::format("{}: {}", sender, text)); });
    }

    // Hands over the lines and leaves the list empty, so each check covers only what happened
    // since the last one.
    Lines Take() { return std::exchange(lines_, {}); }

private:
    void Note(std::string line) { lines_.push_back(std::move(line)); }

    Lines lines_;
};

class SessionTest : public testing::Test {
protected:
    // Watching starts after the two have met, so their joining and first connecting are not in the
    // lists and a test starts from empty ones.
    void Meet() {
        pair = support::MeetByCode(server, ann, bob);
        hostSaw.Watch(*pair.host);
        guestSaw.Watch(*pair.guest);
    }

    // Settles first so that frames on their way arrive. The lists must match whole: an extra,
    // missing or reordered line fails, and both are empty afterwards.
    void ExpectSeen(const Lines& byHost, const Lines& byGuest) {
        server.Settle();
        EXPECT_EQ(hostSaw.Take(), byHost);
        EXPECT_EQ(guestSaw.Take(), byGuest);
    }

    // The host is client 0 and the guest client 1, so each side sees the other's number. Lines not
    // taken before would fail this check too.
    void ExpectMessagesPass() {
        pair.host->Link().Send("Say", "ping");
        pair.guest->Link().Send("Say", "pong");
        ExpectSeen({"1: pong"}, {"0: ping"});
    }

    std::string JoinFailure(TestPlayer& player, const std::string& code) {
        return server.FailureOf<SessionError>(player.services.sessions.JoinByCodeAsync(code)).what();
    }

    /// A connection that says what it likes.
    std::unique_ptr<WebSocket> DialRaw(TestPlayer& player, const std::string& firstFrame) {
        auto socket = player.transport.OpenWebSocket(server.Address().url + std::string(protocol::RelayPath),
                                                     player.services.remote.SessionToken());
        // Whatever the relay sends on opening is thrown away here, so a later Receive holds only
        // what followed the first frame.
        server.Settle();
        socket->Receive();
        socket->Send(firstFrame);
        server.Settle();
        return socket;
    }

    // The target depends on the kind: a join code for Join, a session id for Resume, a queue's
    // name for Matchmake.
    std::unique_ptr<WebSocket> DialRaw(TestPlayer& player, SessionRequestKind kind, const std::string& target) {
        return DialRaw(player, WriteFrame(FrameKind::Request, core::ToJson(protocol::SessionRequest{kind, target})));
    }

    // Stands before the server and so is destroyed after it, and catches what the server logs
    // while it starts and stops.
    support::LogCapture log;
    support::TestServer server;
    TestPlayer& ann = server.AddPlayer("Ann");
    TestPlayer& bob = server.AddAdministrator("Bob");
    // Both witnesses stand before the pair. Members are destroyed in reverse order, so the
    // sessions go first and cannot report to a witness that is gone.
    Witness hostSaw;
    Witness guestSaw;
    support::SessionPair pair;
};

// The code is taken by value because a coroutine keeps its own copy across the wait, while a
// reference to a temporary would dangle. Watching and greeting follow the join with no settling
// between, so the greeting leaves as early as a client can send it.
Task<std::shared_ptr<Session>> JoinAndGreet(SessionService& sessions, std::string code, Witness& witness) {
    const std::shared_ptr<Session> session = co_await sessions.JoinByCodeAsync(code);
    witness.Watch(*session);
    session->Link().Send("Say", "Grüße 🎲");
    co_return session;
}

TEST_F(SessionTest, TwoPlayersMeetByCodeAndTheJoinPrecedesTheFirstMessage) {
    pair.host = server.Await(ann.services.sessions.CreateAsync());
    hostSaw.Watch(*pair.host);
    EXPECT_EQ(pair.host->PlayerCount(), 1);
    EXPECT_EQ(pair.host->Code().size(), 6U);

    // The host must learn of the player and of the connection before the greeting, although all
    // three come close together.
    pair.guest = server.Await(JoinAndGreet(bob.services.sessions, pair.host->Code(), guestSaw));
    ExpectSeen({"joined", "connect 1", "1: Grüße 🎲"}, {"connect 0"});
    EXPECT_TRUE(pair.host->IsHost());
    EXPECT_FALSE(pair.guest->IsHost());
    EXPECT_EQ(pair.guest->Id(), pair.host->Id());
    EXPECT_EQ(pair.guest->HostId(), ann.Id());
    EXPECT_EQ(pair.host->Players().at(1).Id, bob.Id());
    EXPECT_TRUE(pair.host->Players().at(1).IsAdministrator);
    EXPECT_FALSE(pair.host->Players().at(0).IsAdministrator);
}

TEST_F(SessionTest, OnlySignedInMembersGetASeat) {
    TestPlayer& eve = server.AddPlayer("Eve");
    Meet();
    EXPECT_EQ(JoinFailure(eve, pair.host->Code()), "The session is full.");
    EXPECT_EQ(JoinFailure(eve, "NOSUCH"), "No session has this join code.");
    EXPECT_EQ(JoinFailure(ann, pair.host->Code()), "You cannot join your own session.");
    EXPECT_EQ(JoinFailure(server.StartGame("stranger"), pair.host->Code()), "You are not signed in.");
    // The leading X is the frame's kind, a refusal, and the reason follows it.
    EXPECT_EQ(DialRaw(eve, SessionRequestKind::Resume, pair.host->Id())->Receive(),
              Lines{"XYou have no seat in this session."});
    EXPECT_EQ(DialRaw(eve, *protocol::WriteMessageFrame("Say", "hello"))->Receive(),
              Lines{"XThe first frame must be a request."});
    // None of the refused attempts may have disturbed the two who hold the seats.
    ExpectMessagesPass();

    // An absent player keeps his seat, so the session is still full for Eve. Bob's own failure is
    // about the link, and only its start is compared because the transport's words follow.
    bob.transport.CutLink();
    server.Settle();
    EXPECT_EQ(JoinFailure(eve, pair.host->Code()), "The session is full.");
    EXPECT_TRUE(JoinFailure(bob, pair.host->Code()).starts_with("The server cannot be reached"));
}

TEST_F(SessionTest, TheQueuePairsStrangersInOrderAndForgetsACancelledSearch) {
    const auto cancelled = bob.services.sessions.MatchmakeAsync();
    server.Settle();
    bob.services.sessions.CancelMatchmaking();
    // The search ends at once on the player's side. The settling after it lets the relay forget
    // the search too, or Ann's search below could be paired with it.
    EXPECT_THROW(cancelled.Result(), SearchCancelled);
    server.Settle();

    // A newer search of the same account takes the place of the older, and is not paired with it.
    const auto annBefore = DialRaw(ann, SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue));
    const auto first = ann.services.sessions.MatchmakeAsync();
    server.Settle();
    EXPECT_EQ(annBefore->Receive(), Lines{"XYou are searching on another connection."});
    EXPECT_FALSE(first.IsDone());

    const auto guest = server.Await(bob.services.sessions.MatchmakeAsync());
    // Whoever waited longer becomes the host.
    EXPECT_TRUE(server.Await(first)->IsHost());
    EXPECT_EQ(guest->Id(), first.Result()->Id());
    // The search is already over, so cancelling must not harm the session it found.
    bob.services.sessions.CancelMatchmaking();
    EXPECT_TRUE(guest->Link().IsListening());

    server.Await(bob.services.profile.SetBanAsync(ann.Id(), 1));
    server.FailureOf<SessionError>(ann.services.sessions.MatchmakeAsync());
}

TEST_F(SessionTest, NobodyIsPairedWithAPlayerBannedDuringTheWait) {
    const auto banned = ann.services.sessions.MatchmakeAsync();
    server.Settle();
    // The ban comes while Ann is already in the queue, so a check made only on entering it would
    // miss her. Settling replaces Await below because neither search may finish.
    server.Await(bob.services.profile.SetBanAsync(ann.Id(), 1));

    const auto search = bob.services.sessions.MatchmakeAsync();
    server.Settle();
    EXPECT_FALSE(banned.IsDone());
    EXPECT_FALSE(search.IsDone());
}

TEST_F(SessionTest, TheLongestMessageArrivesAndALongerOneIsRefused) {
    Meet();
    const std::string longest(LongestText, 'x');
    pair.host->Link().Send("Say", longest);
    // Refused in Send itself, so nothing of it reaches the guest and the link stays usable.
    EXPECT_THROW(pair.host->Link().Send("Say", longest + "x"), SendError);
    // Nobody handles this name, so it vanishes without a trace, while the empty text after it
    // still arrives as a message.
    pair.host->Link().Send("Unheard", "?");
    pair.host->Link().Send("Say", "");
    server.Settle();
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(guestSaw.Take() == (Lines{"0: " + longest, "0: "}));
}

TEST_F(SessionTest, AJoinThatFailsOnTheWayToTheRelaySaysWhyInBothLanguages) {
    using Condition = void (support::FaultyTransport::*)();
    struct Case {
        // Called on Bob's transport before the join. RestoreLink on a working link changes nothing
        // and gives the case in which the relay itself answers.
        Condition condition;
        // How far the clock must move before the join fails. Only silence needs time, as nothing
        // else tells that no answer will come.
        int seconds;
        core::TextPair failure;
    };
    const Case cases[] = {
        {&support::FaultyTransport::RestoreLink,
         0,
         {"Keine Session hat diesen Join-Code.", "No session has this join code."}},
        // The network library's words in English keep the whole line in English.
        {&support::FaultyTransport::CutLink, 0,
         core::TextPair::Untranslated("The server cannot be reached: The network is down.")},
        {&support::FaultyTransport::SilenceLink,
         12,
         {"Der Server ist nicht erreichbar: Er antwortet nicht.", "The server cannot be reached: It does not answer."}},
        // Reached, the relay says why it closed: no word of being out of reach.
        {&support::FaultyTransport::ShedLink,
         0,
         {"Der Server ist ausgelastet und hat die Verbindung getrennt.",
          "The server is busy and closed the connection."}},
    };
    for (const auto& [condition, seconds, failure] : cases) {
        (bob.transport.*condition)();
        Task<std::shared_ptr<Session>> joining = bob.services.sessions.JoinByCodeAsync("NOSUCH");
        PassSeconds(server, seconds);
        const SessionError error = server.FailureOf<SessionError>(std::move(joining));
        EXPECT_EQ(error.Message(), failure) << failure.english;
        EXPECT_EQ(error.what(), failure.english);
        // The next case must start from a working link.
        bob.transport.RestoreLink();
    }
}

TEST(RelayRefusalTest, TheRelaysReasonsAreSaidInBothLanguagesAndUnknownOnesAsTheyCame) {
    // The seconds are read out of the English reason and put into the German one, as with 40.
    // Where "soon" stands in place of a number, the sentence does not match and stays as it came
    // in both languages.
    const std::pair<std::string, core::TextPair> cases[] = {
        {protocol::LeftMatchRefusal(40),
         {"Du hast ein für dich gefundenes Match vor seinem Beginn verlassen. Du kannst in 40 Sekunden wieder suchen.",
          "You left a match found for you before it began. You may search again in 40 seconds."}},
        {"You are searching on another connection.",
         {"Du suchst bereits über eine andere Verbindung.", "You are searching on another connection."}},
        {"You left a match found for you before it began. You may search again in soon seconds.",
         core::TextPair::Untranslated(
             "You left a match found for you before it began. You may search again in soon seconds.")},
        {"The relay does not know this frame.", core::TextPair::Untranslated("The relay does not know this frame.")},
    };
    for (const auto& [reason, said] : cases)
        EXPECT_EQ(RelayRefusalText(reason), said) << reason;
}

TEST_F(SessionTest, LeavingDeliversWhatWasSentFirstAndEndsTheSession) {
    Meet();
    // Kept now because the host's session is gone when the code is tried again.
    const std::string code = pair.host->Code();
    pair.guest->Link().Send("Say", "too late");
    pair.host->Link().Send("Say", "farewell");
    const Task<> left = pair.host->LeaveAsync();
    // Leaving closes the way for new messages at once, before the task is done, though "farewell"
    // is still delivered.
    EXPECT_THROW(pair.host->Link().Send("Say", "more"), SendError);
    // The task must finish even though nobody holds the session any more.
    pair.host.reset();
    server.Await(left);

    // The guest's "too late" was sent before the host left, yet the host reports nothing once he
    // is leaving.
    ExpectSeen({}, {"0: farewell", "leaving", "deleted", "Deleted", "disconnect 0"});
    EXPECT_EQ(pair.guest->PlayerCount(), 2);
    EXPECT_EQ(JoinFailure(bob, code), "No session has this join code.");
}

TEST_F(SessionTest, AHandlerMayThrowOrDropTheSession) {
    Meet();
    pair.host->Link().SetHandler("Throw", [](ClientId, const std::string&) { throw std::runtime_error("broken"); });
    pair.host->Link().SetHandler("Drop", [this](ClientId, const std::string&) { pair.host.reset(); });
    // The order matters: "Say" shows that an exception in a handler does not stop later messages,
    // and "Drop" comes last because it destroys the session from within its own handler.
    for (const char* name : {"Throw", "Say", "Drop"})
        pair.guest->Link().Send(name, "now");
    ExpectSeen({"1: now"}, {"disconnect 0"});
}

TEST_F(SessionTest, ACutLinkIsDialledAgainAndBothSidesAreTold) {
    Meet();
    bob.transport.CutLink();
    ExpectSeen({"disconnect 1"}, {"Disconnected", "disconnect 0"});
    // Messages sent while the link is down are dropped, not kept: after the reconnection no "lost"
    // turns up on either side.
    pair.host->Link().Send("Say", "lost");
    pair.guest->Link().Send("Say", "lost");
    // Long enough for many failed dials. The next one must still come within the single second
    // after the link is restored.
    PassSeconds(server, 50);
    bob.transport.RestoreLink();
    PassSeconds(server, 1);
    ExpectSeen({"connect 1"}, {"Connected", "connect 0"});
    ExpectMessagesPass();
}

TEST_F(SessionTest, KeepAlivesFindASilentLinkButForgiveJumpsOfTheClock) {
    Meet();
    // Each step is an hour in one jump, as when a machine has slept. It must not be taken for an
    // hour of silence.
    for (int jump = 0; jump < 20; ++jump)
        server.Advance(3600);
    ExpectSeen({}, {});

    ann.transport.SilenceLink();
    // After 5 seconds silence is still forgiven, and after 5 + 7 = 12 it has been noticed on both
    // sides.
    PassSeconds(server, 5);
    ExpectSeen({}, {});
    PassSeconds(server, 7);
    ExpectSeen({"Disconnected", "disconnect 1"}, {"disconnect 0"});
    ann.transport.RestoreLink();
    PassSeconds(server, 12);
    ExpectSeen({"Connected", "connect 1"}, {"connect 0"});
    ExpectMessagesPass();
}

TEST_F(SessionTest, APlayerWhoOnlyListensIsKeptUntilHeFallsSilent) {
    Meet();
    // Without settling, whose round trips would speak for him: only his answers to the relay's pings do.
    Lines heard;
    for (size_t second = 1; second <= 12; ++second) {
        pair.host->Link().Send("Say", "go");
        server.Advance(1);
        // Waits until as many messages have come as seconds have passed. It also stops at any
        // other line, such as a disconnection, so that a failure shows up in the comparison
        // instead of as an endless wait.
        server.RunUntil([&] {
            for (std::string& line : guestSaw.Take())
                heard.push_back(std::move(line));
            return heard.size() >= second || (!heard.empty() && heard.back() != "0: go");
        });
    }
    EXPECT_EQ(heard, Lines(12, "0: go"));
    ExpectSeen({}, {});

    // Messages still go his way, but nothing comes back.
    bob.transport.SilenceLink();
    const auto talk = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            pair.host->Link().Send("Say", "go");
            PassSeconds(server, 1);
        }
    };
    // Eight seconds without an answer are borne, and 8 + 4 = 12 are not. The host's steady sending
    // must not count as a sign of life from Bob.
    talk(8);
    ExpectSeen({}, {});
    talk(4);
    EXPECT_EQ(hostSaw.Take(), Lines{"disconnect 1"});
}

TEST_F(SessionTest, ANewConnectionOfTheSamePlayerTakesTheSeatOver) {
    Meet();
    const auto second = server.Await(bob.services.sessions.JoinByCodeAsync(pair.host->Code()));
    PassSeconds(server, 3);
    // The same account is not refused as a third player. The older connection is told that it was
    // removed and does not dial again, or the two would go on taking the seat from each other.
    ExpectSeen({"disconnect 1", "connect 1"}, {"removed", "Disconnected", "disconnect 0"});
    EXPECT_TRUE(second->Link().IsPeerConnected());
}

TEST_F(SessionTest, SeatsOutlastARestartButNotALongAbsence) {
    Meet();
    server.Restart();
    ExpectSeen({"Disconnected", "disconnect 1", "Connected", "connect 1"},
               {"Disconnected", "disconnect 0", "Connected", "connect 0"});
    ExpectMessagesPass();

    ann.transport.CutLink();
    bob.transport.CutLink();
    ExpectSeen({"Disconnected", "disconnect 1"}, {"Disconnected", "disconnect 0"});
    // Both are away for 200 seconds, which is too long for the seats, so Ann's return ends in
    // removal instead of a connection.
    server.Advance(200);
    ann.transport.RestoreLink();
    PassSeconds(server, 1);
    ExpectSeen({"removed"}, {});
    // Bob's link is still cut, so leaving must finish without the relay's answer.
    server.Await(pair.guest->LeaveAsync());
}

TEST_F(SessionTest, ASeatWhoseSessionTokenHasEndedIsLostOnceAtTheNextDial) {
    Meet();
    bob.transport.CutLink();
    ExpectSeen({"disconnect 1"}, {"Disconnected", "disconnect 0"});
    // Deleted straight from the store while Bob is away, so he first learns of it when he dials.
    server.Store().Execute("DELETE FROM session_tokens WHERE player_id = ?", bob.Id());
    bob.transport.RestoreLink();
    PassSeconds(server, 1);
    EXPECT_EQ(guestSaw.Take(), Lines{"removed"});
    EXPECT_TRUE(log.Contains("The session's seat is lost: The session is no longer valid."));

    // A seat that is lost for good must not be asked for again, so the number of dials stays the
    // same for 5 more seconds.
    const int dials = bob.transport.dials;
    PassSeconds(server, 5);
    ExpectSeen({}, {});
    EXPECT_EQ(bob.transport.dials, dials);
}

TEST_F(SessionTest, AWaitingHostWhoIsAwayCannotBeJoined) {
    pair.host = server.Await(ann.services.sessions.CreateAsync());
    hostSaw.Watch(*pair.host);
    ann.transport.CutLink();
    // No guest has come yet, so the host reports a failed start before the lost connection. A host
    // who has met his guest reports no such failure.
    ExpectSeen({"start failed", "Disconnected"}, {});
    EXPECT_EQ(JoinFailure(bob, pair.host->Code()), "The session's host is not connected.");
}

TEST_F(SessionTest, AHostilePeerCannotPoseAsAnotherOrPassGarbage) {
    pair.host = server.Await(ann.services.sessions.CreateAsync());
    auto hostile = DialRaw(bob, SessionRequestKind::Join, pair.host->Code());
    hostSaw.Watch(*pair.host);

    const std::string asHost = *protocol::WriteMessageFrame("Say", "it is me");
    // Sends every proper prefix of a valid frame and then one with two bytes too many. Each is
    // passed over without closing the connection, so only the whole frame is heard.
    for (size_t length = 1; length < asHost.size(); ++length)
        hostile->Send(asHost.substr(0, length));
    hostile->Send(asHost + "xx");
    hostile->Send(asHost);
    // The frame carries 0 behind its kind, which is the host's number, yet it is heard from 1: the
    // sender follows from the seat, not from what the peer writes.
    ExpectSeen({"1: it is me"}, {});

    hostile->Send(WriteFrame(FrameKind::Refusal, "go away"));
    ExpectSeen({"disconnect 1"}, {});
    // The refusal frame cost the connection but not the seat, so it can be resumed.
    hostile = DialRaw(bob, SessionRequestKind::Resume, pair.host->Id());
    // With its kind in front the frame is one byte longer than MaximumTransportPayloadBytes, and
    // it ends the connection where short garbage was only passed over.
    hostile->Send(WriteFrame(FrameKind::Message, std::string(protocol::MaximumTransportPayloadBytes, 'x')));
    ExpectSeen({"connect 1", "disconnect 1"}, {});
}

TEST_F(SessionTest, AReaderThatFallsFarBehindIsDropped) {
    constexpr int MostMessages = 60;
    Meet();
    bob.transport.SilenceLink();
    const std::string text(LongestText, 'x');
    int sent = 0;
    // Ends when the host is told that Bob is gone, or after 60 messages if that never happens. The
    // last check asks for more than 3, so a short backlog must be borne.
    for (; sent < MostMessages && pair.host->Link().IsPeerConnected(); ++sent) {
        pair.host->Link().Send("Say", text);
        server.Settle();
    }
    EXPECT_EQ(hostSaw.Take(), Lines{"disconnect 1"});
    EXPECT_GT(sent, 3);
}

TEST(PeerMessageTest, TheTextTravelsAsCountedLittleEndianUnits) {
    using namespace std::string_literals;
    // Behind the name and its length come the count 4 in four bytes, lowest first, and then the
    // units: one for "a", one for "€" (20AC) and two for the die, the surrogates D83C and DFB2.
    EXPECT_EQ(protocol::WriteMessageFrame("N", "a€🎲"), "M\0\1N\4\0\0\0a\0\xAC\x20\x3C\xD8\xB2\xDF"s);

    // The text has 1 + 2 × 5000 = 10,001 units. The single "a" puts each surrogate pair at an odd
    // position, so work done in even blocks would tear pairs apart.
    std::string longText = "a";
    for (int pair = 0; pair < 5000; ++pair)
        longText += "🎲";
    const std::string longFrame = *protocol::WriteMessageFrame("N", longText);
    EXPECT_EQ(protocol::ReadPeerMessage(protocol::ReadFrame(longFrame).body).value().text, longText);
    // Text that is not valid UTF-8 still travels: each stray byte turns into U+FFFD, and the "z"
    // between them is kept.
    const std::pair<std::string, std::string> mixed[] = {
        {R"({"Name":"Änn","Dice":"🎲🎲","Note":"x"})", R"({"Name":"Änn","Dice":"🎲🎲","Note":"x"})"},
        {"ß", "ß"},
        {"€a", "€a"},
        {"a\xE2\x82z\xFF", "a\uFFFD\uFFFDz\uFFFD"},
    };
    for (const auto& [text, arrives] : mixed) {
        const std::string frame = *protocol::WriteMessageFrame("N", text);
        EXPECT_EQ(protocol::ReadPeerMessage(protocol::ReadFrame(frame).body).value().text, arrives) << text;
    }
    // A first surrogate with no second is replaced as well, so the reader does not hand on broken
    // text.
    EXPECT_EQ(protocol::ReadPeerMessage("\1\1N\1\0\0\0\x3C\xD8"s).value().text, "\uFFFD");
    // The count is 0x80000001, but only one unit follows. Doubled in 32 bits it would wrap round
    // to 2, just the number of bytes present, so the length must be checked without that overflow.
    EXPECT_FALSE(protocol::ReadPeerMessage("\1\1N\1\0\0\x80x\0"s));
}

} // namespace
} // namespace zentara::net
