// What one hostile client can do to the others, tried on loopback. 127.0.0.1 is the attacker; 127.0.0.2 stands for
// another player's machine.

#include "core/Json.h"
#include "core/Text.h"
#include "net/RemoteFunctions.h"
#include "protocol/Chat.h"
#include "protocol/RankedPlay.h"
#include "protocol/Relay.h"
#include "protocol/SignIn.h"
#include "server/http/HttpServer.h"
#include "server/http/WebSocket.h"
#include "server/limits/MemoryBudget.h"
#include "server/storage/Database.h"
#include "support/backend/RawConnection.h"
#include "support/backend/RawRelay.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <regex>
#include <stdexcept>
#include <thread>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ALLOCATED_BY_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ALLOCATED_BY_SANITIZER
#endif
#endif
#ifdef ALLOCATED_BY_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace zentara::server {
namespace {

using protocol::FrameKind;
using protocol::SessionRequestKind;
using support::CallOn;
using support::RawCall;
using support::RawConnection;
using support::ReadReply;
using Reply = support::RawReply;
using support::RawRelay;
using support::RelayUpgradeRequest;
using support::SessionRequestFrame;

constexpr const char* Attacker = "127.0.0.1";
constexpr const char* Owner = "127.0.0.2";
constexpr const char* Third = "127.0.0.3";

Reply CallFrom(const std::string& url, const std::string& from, std::string_view function, std::string_view body = "{}",
               std::string_view token = "") {
    RawConnection connection(url, from);
    return CallOn(connection, function, body, token);
}

std::string Credentials(std::string_view user, std::string_view password) {
    return fmt::format(R"({{"userName":"{}","password":"{}"}})", user, password);
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// The server's own limits, not those of the tests that need none.
ServerOptions Defaults() {
    return {.limits = {}};
}

TEST(LimitsTest, AFloodOfSignUpsDelaysNoSignInOfSomebodyElse) {
    // A real password cost, so that the flood would fill the hashing threads if it got through.
    const support::TempFolder folder;
    const Server server({.dataFolder = folder.Path(), .passwordCost = {2, size_t{8} << 20}});
    const std::string& url = server.Address().url;
    ASSERT_EQ(CallFrom(url, Owner, "Authentication/SignUp", Credentials("owner", "correct horse")).status, 200);

    // Every connection has one sign-up under way, as many as the hashing queue holds.
    constexpr int Connections = 250;
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < Connections; ++index) {
        flood.push_back(std::make_unique<RawConnection>(url, Attacker));
        flood.back()->Send(RawCall("Authentication/SignUp", Credentials(fmt::format("bot{}", index), "correct horse")));
    }
    const auto start = std::chrono::steady_clock::now();
    const Reply signIn = CallFrom(url, Owner, "Authentication/SignIn", Credentials("owner", "correct horse"));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(signIn.status, 200) << signIn.body;
    EXPECT_LT(took.count(), 0.5);
    int created = 0;
    for (const auto& connection : flood) {
        const Reply reply = ReadReply(connection->ReceiveResponse());
        created += reply.status == 200 ? 1 : 0;
        if (reply.status != 200) {
            EXPECT_TRUE(reply.status == 429 && core::Contains(reply.head, "Retry-After: ")) << reply.head;
        }
    }
    EXPECT_EQ(created, ServerLimits().accountsPerAddress.burst);
}

TEST(LimitsTest, GuessesFromOneAddressLockOutNobodyElse) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    ASSERT_EQ(CallFrom(url, Owner, "Authentication/SignUp", Credentials("owner", "correct horse")).status, 200);

    RawConnection guesser(url, Attacker);
    for (int guess = 0; guess < 6; ++guess)
        CallOn(guesser, "Authentication/SignIn", Credentials("owner", "wrong horse"));
    // The guesser must wait, even with the right password.
    const Reply waiting = CallOn(guesser, "Authentication/SignIn", Credentials("owner", "correct horse"));
    EXPECT_EQ(waiting.status, 429);
    EXPECT_TRUE(core::Contains(waiting.head, "Retry-After: 1")) << waiting.head;
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(CallFrom(url, Owner, "Authentication/SignIn", Credentials("owner", "correct horse")).status, 200);

    // Guessing many names from one address is slowed too.
    int refused = 0;
    for (int guess = 0; guess < 40; ++guess) {
        refused +=
            CallOn(guesser, "Authentication/SignIn", Credentials(fmt::format("u{}x", guess), "wrong horse")).status ==
                    429
                ? 1
                : 0;
    }
    EXPECT_GE(refused, 40 - ServerLimits().signInsPerAddress.burst);
}

TEST(LimitsTest, IdleConnectionsGiveWayAndBusyOnesMakeNewOnesWait) {
    ServerOptions options = Defaults();
    options.limits.connectionsPerAddress = 4;
    options.limits.connections = 6;
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Third, "Authentication/SignInAnonymously").Token();

    // Four relay connections that have a seat are busy; a fifth of the same address is turned away at once.
    std::vector<std::unique_ptr<RawRelay>> busy;
    for (int index = 0; index < 4; ++index) {
        busy.push_back(std::make_unique<RawRelay>(url, Third, token, SessionRequestFrame(SessionRequestKind::Create)));
        ASSERT_EQ(busy.back()->NextFrame().first, FrameKind::Session);
    }
    RawConnection refused(url, Third);
    const Reply refusal = ReadReply(refused.ReceiveResponse());
    EXPECT_EQ(refusal.status, 503);
    EXPECT_TRUE(core::Contains(refusal.head, "Retry-After: "));

    // Two idle connections fill the server; a newcomer takes the place of the one idle longest.
    RawConnection oldest(url, Attacker);
    RawConnection newer(url, Attacker);
    EXPECT_EQ(CallOn(newer, "Authentication/GetPlayerInfo", "{}", token).status, 200);
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", token).status, 200);
    EXPECT_TRUE(oldest.IsClosed());

    // Once the relay connections end, the address is served again.
    busy.clear();
    server.RunUntil([&] { return CallFrom(url, Third, "Authentication/GetPlayerInfo", "{}", token).status == 200; });
}

TEST(LimitsTest, TheRelayOpensOnlyWithAValidSession) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    struct Case {
        const char* what;
        std::string token;
        bool opens;
    };
    const Case cases[] = {
        {"no token", "", false},
        {"nonsense", "nonsense", false},
        {"a token that has ended", token + "x", false},
        {"a valid token", token, true},
    };
    for (const Case& attempt : cases) {
        RawRelay relay(url, Attacker, attempt.token, SessionRequestFrame(SessionRequestKind::Create));
        EXPECT_EQ(relay.upgraded, attempt.opens) << attempt.what << relay.head;
        if (attempt.opens) {
            EXPECT_EQ(relay.NextFrame().first, FrameKind::Session);
        } else {
            EXPECT_TRUE(relay.head.starts_with("HTTP/1.1 401 ")) << attempt.what << relay.head;
            EXPECT_TRUE(relay.connection.IsClosed()) << attempt.what;
        }
    }
    // The request sent with a refused upgrade never reaches the relay, once the relay's records are stored.
    server.Settle();
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM match_sessions"), 1);
}

TEST(LimitsTest, ATokenOfTheWrongFormIsRefusedWithoutALookUp) {
    const support::LogCapture log;
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    std::string upper = token;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    // Without the table every look-up fails, and the check answers 401 only where it looked nothing up.
    server.Store().Execute("ALTER TABLE session_tokens RENAME TO hidden_tokens");
    struct Case {
        const char* what;
        std::string token;
        bool lookedUp;
    };
    const Case cases[] = {
        {"no token", "", false},
        {"nonsense", "nonsense", false},
        {"one character too many", token + "0", false},
        {"one too few", token.substr(1), false},
        {"upper case", upper, false},
        {"not hexadecimal", "g" + token.substr(1), false},
        {"of the right form", std::string(token.size(), 'a'), true},
    };
    for (const Case& attempt : cases) {
        RawRelay relay(url, Attacker, attempt.token);
        EXPECT_FALSE(relay.upgraded) << attempt.what;
        EXPECT_EQ(relay.head.starts_with("HTTP/1.1 401 "), !attempt.lookedUp) << attempt.what << relay.head;
    }
    server.Store().Execute("ALTER TABLE hidden_tokens RENAME TO session_tokens");
    EXPECT_TRUE(RawRelay(url, Owner, token).upgraded);
}

TEST(LimitsTest, AnUpgradeWhoseTokenIsBeingCheckedGivesWay) {
    // A server of one connection whose token checks wait, as behind a slow disk, until the test answers them.
    struct Silent final : WebSocketHandler {
        void OnOpened(std::shared_ptr<WebSocket>, const HttpRequest&) override {}
        void OnMessage(WebSocket&, std::string) override {}
        void OnClosed(WebSocket&) override {}
    } handler;
    std::mutex mutex;
    std::condition_variable checked;
    std::vector<HttpServer::UpgradeVerdict> waiting;
    HttpServer http({.connections = 1}, [](HttpRequest, Responder respond) { respond({HttpResponse::Ok, "{}"}); });
    http.ServeWebSockets("/v1/relay", handler, [&](HttpRequest, HttpServer::UpgradeVerdict verdict) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(verdict));
        checked.notify_all();
    });
    std::thread serving([&] { http.Run(2); });
    const auto nextVerdict = [&]() -> HttpServer::UpgradeVerdict {
        std::unique_lock lock(mutex);
        if (!checked.wait_for(lock, std::chrono::seconds(5), [&] { return !waiting.empty(); }))
            return [](std::optional<HttpResponse>) {};
        HttpServer::UpgradeVerdict verdict = std::move(waiting.front());
        waiting.erase(waiting.begin());
        return verdict;
    };

    {
        // A check that lets the upgrade through after a while opens the WebSocket.
        RawConnection patient(http.Url(), Owner);
        patient.Send(RelayUpgradeRequest("token"));
        nextVerdict()(std::nullopt);
        EXPECT_TRUE(patient.ReceiveHead().starts_with("HTTP/1.1 101 "));
    }
    // A call that comes while an upgrade is checked is answered; the upgrade gives way, and the verdict that comes
    // for it later finds it closed.
    RawConnection checking(http.Url(), Attacker);
    checking.Send(RelayUpgradeRequest("token"));
    const HttpServer::UpgradeVerdict late = nextVerdict();
    EXPECT_EQ(CallFrom(http.Url(), Third, "Authentication/GetPlayerInfo").status, 200);
    EXPECT_TRUE(checking.IsClosed());
    late(std::nullopt);
    // The connection of the call before counts until the server has finished writing its answer, which may come a
    // moment after its client has read it and gone; a slot still held by the upgrade would refuse every try.
    const auto answeredSoon = [&] {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (CallFrom(http.Url(), Third, "Authentication/GetPlayerInfo").status == 200)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };
    EXPECT_TRUE(answeredSoon());

    http.Stop();
    serving.join();
}

TEST(LimitsTest, RelayConnectionsWithoutARequestGiveWayAndEnd) {
    ServerOptions options = Defaults();
    options.limits.connectionsPerAddress = 3;
    options.limits.connections = 6;
    options.limits.relayRequestSeconds = 1;
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    const std::string ownerToken = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    RawRelay host(url, Owner, ownerToken, SessionRequestFrame(SessionRequestKind::Create));
    ASSERT_EQ(host.NextFrame().first, FrameKind::Session);

    // One account opens relay connections from many addresses and never asks for a session. Each newcomer takes
    // the place of the one that waited longest, while the seated host keeps its own.
    std::vector<std::unique_ptr<RawRelay>> unasked;
    for (int index = 0; index < 12; ++index) {
        unasked.push_back(std::make_unique<RawRelay>(url, fmt::format("127.0.0.{}", 3 + index % 4), token));
        EXPECT_TRUE(unasked.back()->upgraded) << index;
        EXPECT_EQ(CallFrom(url, Third, "Authentication/GetPlayerInfo", "{}", ownerToken).status, 200) << index;
    }
    EXPECT_TRUE(unasked.front()->connection.IsClosed());
    host.Send(protocol::WriteFrame(FrameKind::Ping, "still here"));
    EXPECT_EQ(host.NextFrame(), std::make_pair(FrameKind::Pong, std::string("still here")));

    // Those left are told, and closed, once their time to ask is up.
    const std::pair<FrameKind, std::string> told = unasked.back()->NextFrame();
    EXPECT_EQ(told, std::make_pair(FrameKind::Refusal, std::string("No session was asked for in time.")));
    EXPECT_EQ(unasked.back()->Next(), "");
    EXPECT_EQ(unasked.back()->closeCode, 1000);
}

TEST(LimitsTest, ConnectionsThatOneAccountTurnsAwayKeepNoFreshClientOut) {
    ServerOptions options = Defaults();
    options.limits.connections = 6;
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    const std::string other = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    RawRelay host(url, Owner, token, SessionRequestFrame(SessionRequestKind::Create));
    const auto session = core::TryFromJson<protocol::SessionData>(host.NextFrame().second);
    ASSERT_TRUE(session);

    // Each newer connection turns the one before away; those keep their sockets open and never answer the close.
    struct Case {
        const char* what;
        std::string request;
        FrameKind answer;
    };
    const Case cases[] = {
        {"resuming the seat", SessionRequestFrame(SessionRequestKind::Resume, session->Id), FrameKind::Session},
        {"searching again", SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)),
         FrameKind{}},
    };
    for (const Case& attack : cases) {
        std::vector<std::unique_ptr<RawRelay>> earlier;
        for (int index = 0; index < 10; ++index) {
            earlier.push_back(
                std::make_unique<RawRelay>(url, fmt::format("127.0.0.{}", 3 + index % 4), token, attack.request));
            ASSERT_TRUE(earlier.back()->upgraded) << attack.what << index << earlier.back()->head;
            if (attack.answer == FrameKind::Session) {
                EXPECT_EQ(earlier.back()->NextFrame().first, FrameKind::Session) << attack.what << index;
            }
            EXPECT_EQ(CallFrom(url, "127.0.0.50", "Authentication/GetPlayerInfo", "{}", other).status, 200)
                << attack.what << index;
        }
    }
}

TEST(LimitsTest, ACloseIsEchoedOnlyWithACodeThatACloseMayCarry) {
    ServerOptions options = Defaults();
    options.limits.sessionsCreatedPerAccount = options.limits.sessionsCreatedPerAddress = {1000, 0};
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    const auto payload = [](int code, std::string_view reason = "") {
        return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xff)} + std::string(reason);
    };
    struct Case {
        std::string payload;
        int answer;
        /// Sent in the same packet right before the close.
        std::string before = {};
        bool masked = true;
    };
    const Case cases[] = {
        {"", 1000},
        {payload(1000, "bye"), 1000},
        {payload(1003), 1003},
        {payload(1007), 1007},
        {payload(1014), 1014},
        {payload(3000), 3000},
        {payload(4999, "Grüße"), 4999},
        {payload(0), 1002},
        {payload(999), 1002},
        {payload(1004), 1002},
        {payload(1005), 1002},
        {payload(1006), 1002},
        {payload(1015), 1002},
        {payload(1016), 1002},
        {payload(2999), 1002},
        {payload(5000), 1002},
        {payload(65535), 1002},
        {"\x03", 1002},
        {payload(1000, "\xff"), 1007},
        {payload(4000, "\xc3"), 1007},
        // The library's answer to a frame that it fails on stands, however the client goes on.
        {payload(4000), 1002, RawRelay::FrameOf('\x83', "reserved")},
        {payload(4000), 1002, RawRelay::FrameOf('\x82', "unmasked", false)},
        {payload(4000), 1002, RawRelay::FrameOf('\xc2', "reserved bit")},
        {payload(4000), 1007, RawRelay::FrameOf('\x81', "Gr\xfc\xdf")},
        {payload(4000), 1007, RawRelay::FrameOf('\x81', "Gr\xc3")},
        {payload(4000), 1002, RawRelay::FrameOf('\x80', "no start")},
        {payload(4000), 1002, RawRelay::FrameOf('\x02', "unfinished") + RawRelay::FrameOf('\x82', "another")},
        {payload(4000), 1002, RawRelay::FrameOf('\x09', "fragmented ping")},
        {payload(4000), 1002, RawRelay::FrameOf('\x89', std::string(126, 'p'))},
        {payload(4000), 1002, {}, false},
        // Text split within a character, a ping between the pieces of a message and bytes that are not text in a
        // binary one are sound: the close may come before the message ends.
        {payload(4000), 4000,
         RawRelay::FrameOf('\x01', "Gr\xc3") + RawRelay::FrameOf('\x89', "ping") +
             RawRelay::FrameOf('\x00', "\xbc\xc3\x9f")},
        {payload(4000), 4000, RawRelay::FrameOf('\x02', "bytes \xff")},
    };
    for (const Case& close : cases) {
        for (const bool afterAFrame : {false, true}) {
            RawRelay relay(url, Owner, token);
            if (afterAFrame) {
                relay.Send(SessionRequestFrame(SessionRequestKind::Create));
                EXPECT_EQ(relay.NextFrame().first, FrameKind::Session);
            }
            relay.connection.Send(close.before + RawRelay::FrameOf('\x88', close.payload, close.masked));
            EXPECT_EQ(relay.Next(), "");
            EXPECT_EQ(relay.closeCode, close.answer)
                << testing::PrintToString(close.payload) << testing::PrintToString(close.before) << afterAFrame;
        }
    }
}

TEST(LimitsTest, ChatFromOneAddressIsPacedBesideEachAccount) {
    ServerOptions options = Defaults();
    options.limits.chatMessagesPerAddress = {3, 60};
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const auto chatter = [&](const char* from, const std::string& name) {
        const std::string token = CallFrom(url, from, "Authentication/SignInAnonymously").Token();
        CallFrom(url, from, "ZentaraBackend/ChangeDisplayName", fmt::format(R"({{"displayName":"{}"}})", name), token);
        CallFrom(url, from, "ZentaraBackend/SavePlayerAgeGate",
                 fmt::format(R"({{"birthMonth":1,"birthYear":{}}})", server.Now().Calendar().year - 30), token);
        return token;
    };
    int requests = 0;
    // Each account's first message, which its own pause lets through: the code of the refusal, or "".
    const auto say = [&](const char* from, const std::string& token) {
        const Reply reply = CallFrom(
            url, from, "ZentaraBackend/SendChatMessage",
            fmt::format(R"({{"requestId":"{}","text":"hi","recipientId":"","allianceChat":false}})", ++requests),
            token);
        const auto answer = core::TryFromJson<protocol::ChatSendResponse>(reply.body);
        return answer ? answer->Error : "no answer: " + reply.body;
    };

    std::vector<std::string> attackers;
    for (int index = 0; index < 4; ++index)
        attackers.push_back(chatter(Attacker, fmt::format("Loud{}", index)));
    const std::string owner = chatter(Owner, "Quiet");
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(say(Attacker, attackers[index]), "") << index;
    EXPECT_EQ(say(Attacker, attackers[3]), "SlowDown");
    EXPECT_EQ(say(Owner, owner), "");
    server.Advance(60);
    EXPECT_EQ(say(Attacker, attackers[3]), "");
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM chat_messages WHERE text = 'hi'"), 5);
}

TEST(LimitsTest, AResultAgainstTheComputerCountsOnlyAfterARealMatchCouldHaveEnded) {
    support::TestServer server(Defaults());
    auto& ann = server.AddPlayer("Ann").services.remote;
    const auto create = [&] {
        return server.Await(ann.Call<protocol::ZentaraFallbackMatchResponse>("CreateFallbackMatch", {})).MatchId;
    };
    const auto submit = [&](const std::string& matchId) {
        return server.Await(ann.Call<protocol::ZentaraFallbackMatchResponse>(
            "SubmitFallbackResult", net::Arguments().With("matchId", matchId).With("playerWon", true)));
    };
    const double shortest = ServerLimits().shortestComputerMatchSeconds;

    const std::string abandoned = create();
    const std::string played = create();
    EXPECT_EQ(submit(played).Status, "Rejected");
    server.SetTime(server.Now().AddSeconds(shortest - 1));
    EXPECT_EQ(submit(played).Status, "Rejected");
    server.SetTime(server.Now().AddSeconds(1));
    EXPECT_TRUE(submit(played).Processed);
    // Registering the second gave up the first, so that results cannot be saved up and sent together.
    EXPECT_EQ(submit(abandoned).Status, "Rejected");
}

TEST(LimitsTest, SessionsPerAccountAndAddressAreCapped) {
    ServerOptions options = Defaults();
    options.limits.sessionsPerAccount = 2;
    options.limits.sessionsCreatedPerAccount = {3, 30};
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Attacker, "Authentication/SignInAnonymously").Token();

    std::vector<std::unique_ptr<RawRelay>> hosts;
    for (int index = 0; index < 4; ++index) {
        hosts.push_back(
            std::make_unique<RawRelay>(url, Attacker, token, SessionRequestFrame(SessionRequestKind::Create)));
        EXPECT_EQ(hosts.back()->NextFrame().first, index < 3 ? FrameKind::Session : FrameKind::Refusal) << index;
    }
    // The third session ended the first.
    EXPECT_EQ(hosts[0]->NextFrame().first, FrameKind::Refusal);
    server.Settle();
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM match_sessions WHERE closed_at IS NULL"), 2);

    // Anonymous accounts made by one address are few, and those never used again go.
    int accounts = 1;
    while (accounts < 100 && CallFrom(url, Attacker, "Authentication/SignInAnonymously").status == 200)
        ++accounts;
    EXPECT_EQ(accounts, ServerLimits().accountsPerAddress.burst);
    const std::string kept = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    server.SetTime(server.Now().AddDays(2));
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", kept).status, 200);
    server.SetTime(server.Now().AddDays(ServerLimits().unusedAnonymousAccountDays));
    CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", kept);
    // The host of the sessions still open stays with them.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM players WHERE NOT is_bot"), 2);
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM players WHERE NOT is_bot AND id NOT IN"
                                    " (SELECT host_id FROM match_sessions WHERE closed_at IS NULL)"),
              1);
}

/// Skips the session frames that tell of changes, and answers the next other frame.
std::pair<FrameKind, std::string> NextBesidesSession(RawRelay& relay) {
    constexpr int MostChanges = 8;
    std::pair<FrameKind, std::string> frame = relay.NextFrame();
    for (int change = 0; frame.first == FrameKind::Session && change < MostChanges; ++change)
        frame = relay.NextFrame();
    return frame;
}

TEST(LimitsTest, JoinedSessionsCountAgainstTheSessionCaps) {
    ServerOptions options = Defaults();
    options.limits.sessionsPerAccount = 2;
    options.limits.sessionsCreatedPerAccount = {3, 30};
    support::TestServer server(options);
    const std::string& url = server.Address().url;

    // Four players elsewhere wait in a session each.
    struct Hosted {
        std::unique_ptr<RawRelay> host;
        protocol::SessionData session;
    };
    std::vector<Hosted> hosted;
    for (int index = 0; index < 4; ++index) {
        const std::string from = fmt::format("127.0.0.{}", 2 + index);
        const std::string token = CallFrom(url, from, "Authentication/SignInAnonymously").Token();
        auto host = std::make_unique<RawRelay>(url, from, token, SessionRequestFrame(SessionRequestKind::Create));
        const auto session = core::TryFromJson<protocol::SessionData>(host->NextFrame().second);
        ASSERT_TRUE(session) << index;
        hosted.push_back({std::move(host), *session});
    }

    const std::string attacker = CallFrom(url, Attacker, "Authentication/SignInAnonymously").Token();
    // Nobody else joins. Counted once the relay's records are stored.
    const auto seatsOfAttacker = [&] {
        server.Settle();
        return server.Store().Number(
            "SELECT count(*) FROM match_sessions WHERE closed_at IS NULL AND guest_id IS NOT NULL");
    };
    std::vector<std::unique_ptr<RawRelay>> joined;
    for (int index = 0; index < 3; ++index) {
        joined.push_back(std::make_unique<RawRelay>(
            url, Attacker, attacker, SessionRequestFrame(SessionRequestKind::Join, hosted[index].session.Code)));
        EXPECT_EQ(joined.back()->NextFrame().first, FrameKind::Session) << index;
    }
    // The third join ended the first session, and both its players heard why.
    EXPECT_EQ(seatsOfAttacker(), 2);
    EXPECT_EQ(NextBesidesSession(*joined[0]).first, FrameKind::Refusal);
    EXPECT_TRUE(core::Contains(NextBesidesSession(*hosted[0].host).second, "the other player"));

    // Joins are counted as sessions taken: the fourth comes too fast, and ends nothing.
    RawRelay tooFast(url, Attacker, attacker, SessionRequestFrame(SessionRequestKind::Join, hosted[3].session.Code));
    EXPECT_TRUE(core::Contains(tooFast.NextFrame().second, "too fast"));
    EXPECT_EQ(seatsOfAttacker(), 2);

    // Coming back to a seat takes no new session, by code or by id.
    RawRelay byCode(url, Attacker, attacker, SessionRequestFrame(SessionRequestKind::Join, hosted[2].session.Code));
    EXPECT_EQ(byCode.NextFrame().first, FrameKind::Session);
    RawRelay byId(url, Attacker, attacker, SessionRequestFrame(SessionRequestKind::Resume, hosted[1].session.Id));
    EXPECT_EQ(byId.NextFrame().first, FrameKind::Session);
    EXPECT_EQ(seatsOfAttacker(), 2);
}

TEST(LimitsTest, WrongJoinCodesMakeTheGuesserWait) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    RawRelay host(url, Owner, CallFrom(url, Owner, "Authentication/SignInAnonymously").Token(),
                  SessionRequestFrame(SessionRequestKind::Create));
    const auto session = core::TryFromJson<protocol::SessionData>(host.NextFrame().second);
    ASSERT_TRUE(session);

    const std::string guesser = CallFrom(url, Attacker, "Authentication/SignInAnonymously").Token();
    const auto join = [&](const std::string& from, const std::string& token, const std::string& code) {
        RawRelay guest(url, from, token, SessionRequestFrame(SessionRequestKind::Join, code));
        return guest.NextFrame();
    };
    const Rate perAccount = ServerLimits().failedJoinsPerAccount;
    for (int guess = 0; guess < perAccount.burst; ++guess)
        EXPECT_EQ(join(Attacker, guesser, "AAAAAA").second, "No session has this join code.");
    // At the limit even the right code waits, and waiting long enough lets one more guess through.
    EXPECT_TRUE(core::Contains(join(Attacker, guesser, session->Code).second, "Too many wrong join codes"));
    server.SetTime(server.Now().AddSeconds(perAccount.secondsPerToken));
    EXPECT_EQ(join(Attacker, guesser, "AAAAAA").second, "No session has this join code.");
    EXPECT_TRUE(core::Contains(join(Attacker, guesser, "AAAAAA").second, "Too many wrong join codes"));

    // Another player of the same network is slowed by the address once it has guessed enough in all.
    const std::string neighbour = CallFrom(url, Attacker, "Authentication/SignInAnonymously").Token();
    int wrong = 0;
    while (wrong < 20 && join(Attacker, neighbour, "AAAAAA").second == "No session has this join code.")
        ++wrong;
    EXPECT_LT(wrong, ServerLimits().failedJoinsPerAddress.burst);
    // A player elsewhere joins with the right code.
    const std::string friendly = CallFrom(url, Third, "Authentication/SignInAnonymously").Token();
    EXPECT_EQ(join(Third, friendly, session->Code).first, FrameKind::Session);
}

TEST(LimitsTest, AFullDiskIsToldClearlyOnceAndPassesByItself) {
    const support::LogCapture log;
    ServerOptions options = Defaults();
    options.limits.databaseBytes = 4 << 20;
    options.limits.accountsPerAddress = {1'000'000, 0};
    support::TestServer server(options);
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    Database& store = server.Store();
    const int64_t used = store.Number("PRAGMA page_count") * store.Number("PRAGMA page_size");
    store.Execute("CREATE TABLE filler (bytes BLOB)");
    store.Execute("INSERT INTO filler VALUES (zeroblob(?))", options.limits.databaseBytes - used);
    const int unhandledBefore = Log::UnhandledCount();

    Reply full;
    for (int call = 0; call < 500 && full.status != 503; ++call)
        full = CallFrom(url, Attacker, "Authentication/SignInAnonymously");
    EXPECT_EQ(full.status, 503);
    EXPECT_TRUE(core::Contains(full.body, "\"Reason\":9") && core::Contains(full.body, "cannot store")) << full.body;
    EXPECT_TRUE(core::Contains(full.head, "Retry-After: "));
    for (int call = 0; call < 5; ++call)
        EXPECT_EQ(CallFrom(url, Attacker, "Authentication/SignInAnonymously").status, 503);
    // Reading still works.
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", token).status, 200);
    // The relay makes no session that it could not store, and says so as the calls do.
    const auto opened = [&] {
        RawRelay host(url, Owner, token, SessionRequestFrame(SessionRequestKind::Create));
        return host.NextFrame();
    };
    const auto [refused, reason] = opened();
    EXPECT_EQ(refused, FrameKind::Refusal);
    EXPECT_TRUE(core::Contains(reason, "cannot store")) << reason;

    store.Execute("DROP TABLE filler");
    EXPECT_EQ(CallFrom(url, Attacker, "Authentication/SignInAnonymously").status, 200);
    EXPECT_EQ(opened().first, FrameKind::Session);
    const std::string text = log.Text();
    EXPECT_EQ(Occurrences(text, "cannot be written"), 1) << text;
    EXPECT_TRUE(core::Contains(text, "can be written again"));
    EXPECT_EQ(Log::UnhandledCount(), unhandledBefore);
}

TEST(LimitsTest, ASessionTokenEndsAfterItsDaysWithoutUse) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    const std::string token =
        CallFrom(url, Owner, "Authentication/SignUp", Credentials("ann", "correct horse")).Token();
    const double days = ServerLimits().sessionTokenDays;

    server.SetTime(server.Now().AddDays(days - 1));
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", token).status, 200);
    server.SetTime(server.Now().AddDays(days - 1));
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", token).status, 200);
    server.SetTime(server.Now().AddDays(days + 1));
    const Reply expired = CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", token);
    EXPECT_EQ(expired.status, 403);
    EXPECT_TRUE(core::Contains(expired.body, std::to_string(protocol::SignInErrors::InvalidSessionToken)));
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/SignIn", Credentials("ann", "correct horse")).status, 200);
}

TEST(LimitsTest, NewAccountsOfOneAddressPlayEachOtherUnranked) {
    support::TestServer server(Defaults());
    ServerOptions withoutTheRule = Defaults();
    withoutTheRule.limits.newAccountsOfOneAddressHours = 0;
    support::TestServer trial(withoutTheRule);
    const std::string& url = server.Address().url;
    const std::string& trialUrl = trial.Address().url;
    const auto signIn = [&](const char* from, const std::string& at) {
        return CallFrom(at, from, "Authentication/SignInAnonymously").Token();
    };
    const std::string oldOne = signIn(Owner, url), oldOther = signIn(Third, url);
    server.SetTime(server.Now().AddSeconds(ServerLimits().newAccountsOfOneAddressHours * 3600 + 1));

    struct Side {
        std::string token;
        const char* from;
    };
    struct Case {
        const char* what;
        const std::string& url;
        Side host;
        Side guest;
        bool ranked;
    };
    const auto newOf = [&](const char* from, const std::string& at) { return Side{signIn(from, at), from}; };
    const Case cases[] = {
        {"two new accounts of one address", url, newOf(Attacker, url), newOf(Attacker, url), false},
        {"an old account fed by a new one of its address", url, {oldOne, Owner}, newOf(Owner, url), false},
        {"new accounts of two addresses", url, newOf(Attacker, url), newOf(Third, url), true},
        {"two old accounts at one address", url, {oldOne, Third}, {oldOther, Third}, true},
        {"two new accounts of one address where the rule is off", trialUrl, newOf(Attacker, trialUrl),
         newOf(Attacker, trialUrl), true},
    };
    const std::string queue =
        SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue));
    for (const Case& pair : cases) {
        RawRelay host(pair.url, pair.host.from, pair.host.token, queue);
        RawRelay guest(pair.url, pair.guest.from, pair.guest.token, queue);
        const auto session = core::TryFromJson<protocol::SessionData>(guest.NextFrame().second);
        ASSERT_TRUE(session && session->Players.size() == 2) << pair.what;
        const std::string match = fmt::format(R"({{"matchId":"{}","player1Id":"{}","player2Id":"{}"}})", session->Id,
                                              session->Players[0].Id, session->Players[1].Id);
        // Both begin it, so that neither has left a found match when the connections close.
        CallFrom(pair.url, pair.host.from, "ZentaraBackend/ConfirmMatchStarted", match, pair.host.token);
        const Reply started =
            CallFrom(pair.url, pair.guest.from, "ZentaraBackend/ConfirmMatchStarted", match, pair.guest.token);
        const auto answer = core::TryFromJson<protocol::ZentaraMatchStartedResponse>(started.body);
        ASSERT_TRUE(answer && answer->MatchStarted) << pair.what << started.body;
        EXPECT_EQ(answer->RankedEligible, pair.ranked) << pair.what;
    }
}

TEST(LimitsTest, SigningInAgainFromTheDeviceEndsItsOlderSession) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    const std::string device = Credentials("device_0123456789abc", "correct horse");
    const std::string first = CallFrom(url, Owner, "Authentication/SignUp", device).Token();
    const std::string other = CallFrom(url, Third, "Authentication/SignInAnonymously").Token();
    const std::string second = CallFrom(url, Owner, "Authentication/SignIn", device).Token();
    ASSERT_FALSE(second.empty());

    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", first).status, 403);
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", second).status, 200);
    EXPECT_EQ(CallFrom(url, Third, "Authentication/GetPlayerInfo", "{}", other).status, 200);
}

TEST(LimitsTest, AnUnusedAnonymousAccountGoesOnlyIfItLeftNoTraceWithOthers) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    const auto newPlayer = [&](const char* from) {
        const Reply reply = CallFrom(url, from, "Authentication/SignInAnonymously");
        return core::FromJson<protocol::SignInResponse>(reply.body).Player.PlayerId;
    };
    Database& store = server.Store();
    const std::string ranked = newPlayer(Owner), host = newPlayer(Owner), guest = newPlayer(Third);
    const std::string chatter = newPlayer(Owner), member = newPlayer(Owner);
    const std::string lostToBot = newPlayer(Attacker), bot = newPlayer(Attacker), idle = newPlayer(Attacker);
    store.Execute("UPDATE players SET is_bot = 1 WHERE id = ?", bot);
    store.Execute("INSERT INTO standings (player_id, points) VALUES (?, 1000)", ranked);
    const auto addMatch = [&](const char* id, const std::string& one, const std::string& other, bool settled) {
        store.Execute("INSERT INTO matches (id, kind, player1_id, player2_id, is_ranked, is_settled, started_at)"
                      " VALUES (?, 1, ?, ?, 0, ?, 0)",
                      id, one, other, settled);
    };
    addMatch("running", host, guest, false);
    addMatch("against the computer", lostToBot, bot, true);
    store.Execute("INSERT INTO chat_messages (id, is_bot, is_system, sender_id, sender_name, recipient_name, text,"
                  " text_german, text_english, sent_at) VALUES ('m', 0, 0, ?, '', '', 'hi', '', '', 0)",
                  chatter);
    store.Execute(
        "INSERT INTO alliances (id, name, name_key, tag, faction, description, message_to_all, emblem_id,"
        " recruitment, allow_bots, max_bots, created_at) VALUES ('a', 'A', 'a', 'A', 0, '', '', '', 0, 0, 0, 0)");
    store.Execute("INSERT INTO alliance_members (player_id, alliance_id, role) VALUES (?, 'a', 0)", member);

    server.SetTime(server.Now().AddDays(ServerLimits().unusedAnonymousAccountDays + 1));
    CallFrom(url, Owner, "Authentication/SignInAnonymously");
    for (const std::string& kept : {ranked, host, guest, chatter, member})
        EXPECT_TRUE(store.Exists("SELECT 1 FROM players WHERE id = ?", kept)) << kept;
    for (const std::string& removed : {lostToBot, idle})
        EXPECT_FALSE(store.Exists("SELECT 1 FROM players WHERE id = ?", removed)) << removed;
    EXPECT_TRUE(store.Exists("SELECT 1 FROM matches WHERE id = 'running'"));
}

TEST(LimitsTest, ASettingOutOfRangeIsRefusedNotWrapped) {
    ServerLimits limits;
    SetLimit(limits, "connections=2147483647");
    SetLimit(limits, "database-bytes=1000000000000");
    SetLimit(limits, "sessions-created-per-address=1/0.5");
    SetLimit(limits, "new-accounts-of-one-address-hours=0");
    EXPECT_EQ(limits.connections, 2'147'483'647);
    EXPECT_EQ(limits.databaseBytes, 1'000'000'000'000);
    EXPECT_EQ(limits.sessionsCreatedPerAddress.secondsPerToken, 0.5);
    EXPECT_EQ(limits.newAccountsOfOneAddressHours, 0);

    for (const char* const wrong :
         {"connections=2147483648", "connections=1e30", "sessions-per-account=2.5", "database-bytes=1e19",
          "free-sign-in-failures=-1", "connections=nan", "accounts-per-address=0/60", "accounts-per-address=10",
          "speed=3", "connections", "head-bytes=300000", "head-bytes=0", "target-bytes=0",
          "waiting-writes-per-address=0", "reading-threads=0", "accepting-threads=0",
          "relay-waiting-bytes-per-connection=1000", "relay-unread-output-bytes-per-connection=1000"}) {
        ServerLimits unchanged;
        EXPECT_THROW(SetLimit(unchanged, wrong), std::invalid_argument) << wrong;
        EXPECT_EQ(DescribeLimits(unchanged), DescribeLimits(ServerLimits())) << wrong;
    }
}

TEST(LimitsTest, ARenamedSettingIsStillReadUnderItsFormerName) {
    const struct {
        const char* former;
        const char* current;
    } renamed[] = {{"waiting-reads-per-address=7", "waiting-reads-and-session-checks-per-address=7"},
                   {"sessions-created-per-account=3/4", "sessions-and-searches-per-account=3/4"},
                   {"sessions-created-per-address=5/6", "sessions-and-searches-per-address=5/6"},
                   {"unread-output-seconds=8", "relay-unread-output-seconds=8"}};
    for (const auto& [former, current] : renamed) {
        ServerLimits byFormer;
        ServerLimits byCurrent;
        SetLimit(byFormer, former);
        SetLimit(byCurrent, current);
        EXPECT_EQ(DescribeLimits(byFormer), DescribeLimits(byCurrent)) << former;
        EXPECT_NE(DescribeLimits(byFormer), DescribeLimits(ServerLimits())) << former;
        // Only the current name is shown.
        const std::string_view formerName = std::string_view(former).substr(0, std::string_view(former).find('=') + 1);
        EXPECT_FALSE(core::Contains("\n" + DescribeLimits(byFormer), "\n" + std::string(formerName))) << former;
    }
}

TEST(LimitsTest, AFrameSentWithTheUpgradeArrives) {
    support::TestServer server(Defaults());
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
    RawRelay relay(url, Owner, token, SessionRequestFrame(SessionRequestKind::Create));
    EXPECT_TRUE(relay.upgraded);
    EXPECT_EQ(relay.NextFrame().first, FrameKind::Session);
}

/// Seats on a line so slow that what the relay sends them stays with the relay.
struct NonReadingSeats {
    static constexpr int ReceiveBufferBytes = 4096;

    NonReadingSeats(const std::string& url, int count) {
        std::string token;
        for (int seat = 0; seat < count; ++seat) {
            // Each account may hold a few sessions only.
            if (seat % 2 == 0)
                token = CallFrom(url, Attacker, "Authentication/SignInAnonymously").Token();
            seats.push_back(std::make_unique<RawRelay>(
                url, Attacker, token, SessionRequestFrame(SessionRequestKind::Create), ReceiveBufferBytes));
            EXPECT_EQ(seats.back()->NextFrame().first, FrameKind::Session);
        }
    }

    std::vector<std::unique_ptr<RawRelay>> seats;
};

/// Echoes that the asker never reads are what it makes the relay hold.
const std::string LargePing = protocol::WriteFrame(FrameKind::Ping, std::string(2'000'000, 'p'));

/// Until `holds` is true, as long as a busy machine may take.
bool Eventually(const std::function<bool()>& holds) {
    for (int look = 0; look < 300; ++look) {
        if (holds())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// Until the server holds at least so many bytes for its clients.
bool HeldRisesTo(const support::TestServer& server, size_t bytes) {
    return Eventually([&] { return server.ClientMemory().HeldBytes() >= bytes; });
}

/// Waits long enough for a seat's grace to pass on a busy machine, and returns as soon as it has.
bool HeldFallsTo(const support::TestServer& server, size_t bytes) {
    return Eventually([&] { return server.ClientMemory().HeldBytes() <= bytes; });
}

/// Until the server has closed so many connections to keep within its budget, as long as a busy machine may take.
bool ClosedRisesTo(const support::TestServer& server, uint64_t closed) {
    return Eventually([&] { return server.ClientMemory().ClosedCount() >= closed; });
}

/// A server with one limit set apart from the defaults, and a player signed in to it.
struct ServerWithLimit {
    explicit ServerWithLimit(std::string_view limit) : server(OptionsWith(limit)) {}

    static ServerOptions OptionsWith(std::string_view limit) {
        ServerOptions options = Defaults();
        SetLimit(options.limits, limit);
        return options;
    }

    support::TestServer server;
    const std::string& url = server.Address().url;
    const std::string token = CallFrom(url, Owner, "Authentication/SignInAnonymously").Token();
};

TEST(LimitsTest, EchoesLeftUnreadStayWithinTheBudgetAndOthersAreStillServed) {
    constexpr int Seats = 8;
    constexpr int PingsPerSeat = 3;
    const ServerWithLimit limited("client-memory-bytes=8388608");
    const support::TestServer& server = limited.server;
    const std::string& url = limited.url;
    const std::string& fair = limited.token;
    const size_t limit = server.ClientMemory().LimitBytes();

    NonReadingSeats attack(url, Seats);
    for (const auto& seat : attack.seats) {
        try {
            for (int ping = 0; ping < PingsPerSeat; ++ping)
                seat->Send(LargePing);
        } catch (const std::runtime_error&) {
            // The seat holds the most already and has given way: the server echoed its first pings quickly.
        }
        EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", fair).status, 200);
    }

    // Those that hold the most give way, once the server has echoed enough to pass the budget: until then, on a busy
    // machine, the server may hold less than the budget only because it has not got that far.
    EXPECT_TRUE(ClosedRisesTo(server, 1)) << server.ClientMemory().HeldBytes();
    EXPECT_TRUE(HeldFallsTo(server, limit)) << server.ClientMemory().HeldBytes();
    // Unchecked, the seats would hold six times the budget; what overshoots is what arrives while the largest close.
    EXPECT_LE(server.ClientMemory().PeakBytes(), limit + Seats / 2 * protocol::MaximumTransportPayloadBytes);
    EXPECT_EQ(CallFrom(url, Owner, "Authentication/GetPlayerInfo", "{}", fair).status, 200);
    // A fresh seat is let in and served.
    RawRelay fresh(url, Owner, fair, SessionRequestFrame(SessionRequestKind::Create));
    EXPECT_EQ(fresh.NextFrame().first, FrameKind::Session);
    fresh.Send(protocol::WriteFrame(FrameKind::Ping, "still there?"));
    EXPECT_EQ(fresh.NextFrame(), std::make_pair(FrameKind::Pong, std::string("still there?")));
}

TEST(LimitsTest, OutputLeftUnreadEndsTheSeatAndALargeMessageLeavesNoLargeBuffer) {
    const support::LogCapture log;
    const ServerWithLimit limited("relay-unread-output-seconds=0.5");
    const support::TestServer& server = limited.server;
    const std::string& url = limited.url;

    RawRelay reading(url, Owner, limited.token, SessionRequestFrame(SessionRequestKind::Create));
    ASSERT_EQ(reading.NextFrame().first, FrameKind::Session);
    reading.Send(LargePing);
    EXPECT_EQ(reading.NextFrame().first, FrameKind::Pong);
    EXPECT_TRUE(HeldFallsTo(server, 0)) << server.ClientMemory().HeldBytes();

    // More than the system's buffers on the way take in.
    NonReadingSeats stalled(url, 1);
    for (int ping = 0; ping < 3; ++ping)
        stalled.seats[0]->Send(LargePing);
    // Only once the server has let the seat go does it read: reading earlier would take some of what waits.
    ASSERT_TRUE(HeldRisesTo(server, LargePing.size())) << server.ClientMemory().HeldBytes();
    EXPECT_TRUE(HeldFallsTo(server, 0)) << server.ClientMemory().HeldBytes();
    EXPECT_TRUE(stalled.seats[0]->connection.IsClosed());
    EXPECT_TRUE(log.Contains("the latest, of 127.0.0.1, held ")) << log.Text();
    EXPECT_TRUE(log.Contains("bytes: its output was left unread.")) << log.Text();
    // The seat that reads is still there.
    reading.Send(protocol::WriteFrame(FrameKind::Ping, "and you?"));
    EXPECT_EQ(reading.NextFrame(), std::make_pair(FrameKind::Pong, std::string("and you?")));
}

TEST(LimitsTest, MoreOutputThanASeatMayKeepEndsItWithALineInTheLog) {
    const support::LogCapture log;
    // Long enough that only what waits can end the seat.
    const ServerWithLimit limited("relay-unread-output-seconds=600");
    NonReadingSeats stalled(limited.url, 1);
    // Even where the first echo has gone into the socket, what follows is more than a seat may keep.
    constexpr int Pings = ServerLimits{}.relayUnreadOutputBytesPerConnection / 2'000'000 + 2;
    try {
        for (int ping = 0; ping < Pings; ++ping)
            stalled.seats[0]->Send(LargePing);
    } catch (const std::runtime_error&) {
        // The seat may have ended before the last one arrived.
    }
    constexpr std::string_view Line = "bytes: more of its output waited than a connection may keep.";
    EXPECT_TRUE(Eventually([&] { return log.Contains(Line); })) << log.Text();
    EXPECT_TRUE(log.Contains("the latest, of 127.0.0.1, held ")) << log.Text();
    EXPECT_TRUE(HeldFallsTo(limited.server, 0)) << limited.server.ClientMemory().HeldBytes();
}

TEST(LimitsTest, ASeatThatOutgrowsTheBudgetWhileItSendsIsToldWhy) {
    const ServerWithLimit limited("client-memory-bytes=1048576");
    RawRelay seat(limited.url, Owner, limited.token, SessionRequestFrame(SessionRequestKind::Create));
    ASSERT_EQ(seat.NextFrame().first, FrameKind::Session);

    // A message that arrives only in part grows the read buffer past the budget, while nothing is on its way to the
    // seat: it hears the code of a server short of memory, not just the end of the connection.
    constexpr size_t SentBytes = 1'400'000;
    seat.connection.Send(RawRelay::FrameOf('\x82', LargePing).substr(0, SentBytes));
    EXPECT_EQ(seat.Next(), "");
    EXPECT_EQ(seat.closeCode, 1013);
    EXPECT_TRUE(HeldFallsTo(limited.server, 0)) << limited.server.ClientMemory().HeldBytes();
}

/// Arguments of about so many bytes, of which the functions read none.
std::string Padded(size_t bytes) {
    return R"({"padding":")" + std::string(bytes, 'x') + R"("})";
}

TEST(LimitsTest, BodiesThatWaitForTheWritingThreadCountUntilTheirCallsAreDone) {
    constexpr size_t BodyBytes = 200'000;
    constexpr int Calls = 8;
    ServerWithLimit limited("client-memory-bytes=1048576");
    const support::TestServer& server = limited.server;
    std::vector<std::unique_ptr<RawConnection>> calls;
    {
        // The database's write lock: the calls wait for the writing thread with their bodies.
        Transaction holding(limited.server.Store());
        for (int call = 0; call < Calls; ++call) {
            calls.push_back(std::make_unique<RawConnection>(limited.url, Attacker));
            calls.back()->Send(RawCall("Authentication/SignInAnonymously", Padded(BodyBytes)));
            // Meanwhile a fair player's reading call is served.
            EXPECT_EQ(CallFrom(limited.url, Owner, "Authentication/GetPlayerInfo", "{}", limited.token).status, 200);
        }
        // Five bodies fit; one that arrives beyond them makes its address give way while it is read, and what the
        // waiting calls hold still counts.
        EXPECT_TRUE(Eventually([&] { return server.ClientMemory().ClosedCount() >= 1; }))
            << server.ClientMemory().HeldBytes();
        EXPECT_GE(server.ClientMemory().HeldBytes(), 4 * BodyBytes);
        EXPECT_LE(server.ClientMemory().ClosedCount(), static_cast<uint64_t>(Calls - 4));
        holding.Commit();
    }
    // Once the calls are done and answered, their bodies are gone.
    int answered = 0;
    for (const auto& call : calls)
        answered += ReadReply(call->ReceiveResponse()).status != 0;
    EXPECT_GE(answered, 4);
    EXPECT_TRUE(HeldFallsTo(server, 0)) << server.ClientMemory().HeldBytes();
}

/// What the process holds of its allocator, or of the sanitizer's where one allocates.
size_t AllocatedBytes() {
#ifdef ALLOCATED_BY_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(LimitsTest, ARefusedBodyIsLetGoWhileItsConnectionLingers) {
    constexpr int Connections = 24;
    constexpr size_t ChunkBytes = 16 * 1024;
    const support::TestServer server(Defaults());
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", ChunkBytes, std::string(ChunkBytes, 'x'));
    std::string request = "POST /v1/Authentication/SignInAnonymously HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n";
    for (size_t sent = 0; sent <= HttpServer::MaxBodyBytes; sent += ChunkBytes)
        request += chunk;

    const size_t before = AllocatedBytes();
    std::vector<std::unique_ptr<RawConnection>> refused;
    for (int connection = 0; connection < Connections; ++connection) {
        refused.push_back(std::make_unique<RawConnection>(server.Address().url, Attacker));
        refused.back()->Send(request);
        EXPECT_EQ(ReadReply(refused.back()->ReceiveResponse()).status, 413);
    }
    // Each connection stays open, as its client has not closed it, but no longer keeps what it read.
    const size_t after = AllocatedBytes();
    EXPECT_LT(after - std::min(before, after), Connections * HttpServer::MaxBodyBytes / 2);
}

TEST(LimitsTest, AFairCallOutlastsTheConnectionsOfAnAddressThatHoldsMore) {
    constexpr int Trickles = 9;
    constexpr size_t AnnouncedBytes = 100'000;
    const support::LogCapture log;
    ServerWithLimit limited("client-memory-bytes=1048576");
    const support::TestServer& server = limited.server;

    // Bodies announced in full and sent a byte at a time, so that each holds all it announced.
    std::vector<std::unique_ptr<RawConnection>> trickles;
    for (int trickle = 0; trickle < Trickles; ++trickle) {
        trickles.push_back(std::make_unique<RawConnection>(limited.url, Attacker));
        trickles.back()->Send(fmt::format("POST /v1/Authentication/SignInAnonymously HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                          "Content-Length: {}\r\n\r\n{{",
                                          AnnouncedBytes));
    }
    ASSERT_TRUE(Eventually([&] { return server.ClientMemory().HeldBy(Attacker) >= Trickles * AnnouncedBytes; }))
        << server.ClientMemory().HeldBy(Attacker);

    // Larger than any of them, but the attacker holds more in all.
    EXPECT_EQ(CallFrom(limited.url, Owner, "Authentication/GetPlayerInfo", Padded(200'000), limited.token).status, 200);
    EXPECT_GE(server.ClientMemory().ClosedCount(), 1u);
    EXPECT_LE(server.ClientMemory().HeldBytes(), server.ClientMemory().LimitBytes());
    // What a body holds is what it announced, give or take what its string rounds up to.
    EXPECT_TRUE(std::regex_search(
        log.Text(), std::regex(R"(the latest, of 127\.0\.0\.1, held 100\d{3} bytes: the server is short of memory\.)")))
        << log.Text();
}

} // namespace
} // namespace zentara::server
