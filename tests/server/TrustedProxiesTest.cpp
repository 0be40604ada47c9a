// Clients behind a proxy that ends TLS, tried on loopback: 127.0.0.5 is the trusted proxy, 127.0.0.3 a client that
// is not trusted; the addresses that the proxy forwards are from the documentation ranges.

#include "server/limits/TrustedProxies.h"
#include "core/Json.h"
#include "core/Text.h"
#include "protocol/RankedPlay.h"
#include "protocol/Relay.h"
#include "protocol/SignIn.h"
#include "server/Server.h"
#include "server/limits/MemoryBudget.h"
#include "support/backend/RawConnection.h"
#include "support/backend/RawRelay.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace zentara::server {
namespace {

using support::CallOn;
using support::RawCall;
using support::RawConnection;
using support::RawRelay;
using support::ReadReply;
using support::SessionRequestFrame;
using Reply = support::RawReply;
namespace ip = boost::asio::ip;

// Both are loopback addresses used as the source of a connection. BehindTheProxy trusts only
// Proxy, so whatever Stranger forwards has to be ignored.
constexpr const char* Proxy = "127.0.0.5";
constexpr const char* Stranger = "127.0.0.3";

// Add throws std::invalid_argument on text it cannot read, so a mistyped network fails the test
// instead of leaving a shorter list behind.
TrustedProxies ProxiesOf(std::initializer_list<const char*> networks) {
    TrustedProxies proxies;
    for (const char* network : networks)
        proxies.Add(network);
    return proxies;
}

/// The request with one more line in its head, right after its request line.
std::string WithField(std::string request, std::string_view field) {
    // The first line end closes the request line, and + 2 steps past it: in "POST /x HTTP/1.1\r\n"
    // it is found at 16, so the field goes in at 18. The request must contain a line end, since
    // npos + 2 wraps round to 1. The field comes without a line end of its own.
    request.insert(request.find("\r\n") + 2, std::string(field) + "\r\n");
    return request;
}

// Opens a connection from `from` for this one call and drops it on return, so every call also
// counts as a newly opened connection. Without a token the call goes out unauthenticated, which
// several tests use: a 401 proves that the server let the connection in and answered.
Reply CallThrough(const std::string& url, const std::string& from, std::string_view field, std::string_view function,
                  std::string_view body = "{}", std::string_view token = "") {
    RawConnection connection(url, from);
    connection.Send(WithField(RawCall(function, body, token), field));
    return ReadReply(connection.ReceiveResponse());
}

/// Until `holds` is true, as long as a busy machine may take.
bool Eventually(const std::function<bool()>& holds) {
    // 300 looks with 50 ms between them give about 15 seconds, plus the time that `holds` itself
    // takes.
    for (int look = 0; look < 300; ++look) {
        if (holds())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// A server at its own limits behind a proxy on 127.0.0.5.
ServerOptions BehindTheProxy(std::initializer_list<std::string_view> limits = {}) {
    // Naming the member here value-initialises the limits, whatever default ServerOptions gives
    // them. Tests can therefore compare with a fresh ServerLimits().
    ServerOptions options{.limits = {}};
    // Each entry is a "name=value" text laid over those defaults; a limit that is not named keeps
    // its own.
    for (const std::string_view limit : limits)
        SetLimit(options.limits, limit);
    options.listen.trustedProxies.Add(Proxy);
    return options;
}

TEST(TrustedProxiesTest, TheClientIsTheRightmostForwardedAddressThatIsNotTrusted) {
    const TrustedProxies proxies = ProxiesOf({Proxy, "10.0.0.0/8", "fd00::/8"});
    // Each vector holds one entry per header line, in order, so a field that is sent twice is two
    // entries and reads as one list. `client` is the text under which the client is counted; for
    // IPv6 that is the /64 network.
    struct Case {
        const char* what;
        const char* peer;
        std::vector<std::string_view> forwardedFor;
        std::vector<std::string_view> forwarded;
        const char* client;
    };
    // Where the fields give no certain answer, the peer itself is the client: an unreadable hop
    // met before the client is found, or two fields that disagree. A bad hop to the left of the
    // client changes nothing, as reading has stopped by then. When all hops are trusted, the
    // leftmost one is the client.
    const Case cases[] = {
        {"a peer that is not trusted", Stranger, {"198.51.100.7"}, {"for=198.51.100.8"}, Stranger},
        {"no field", Proxy, {}, {}, Proxy},
        {"one address", Proxy, {"198.51.100.7"}, {}, "198.51.100.7"},
        {"what the client wrote itself", Proxy, {"203.0.113.9, 198.51.100.7"}, {}, "198.51.100.7"},
        {"a trusted proxy further in", Proxy, {"203.0.113.9,198.51.100.7 , 10.1.2.3"}, {}, "198.51.100.7"},
        {"the field twice", Proxy, {"203.0.113.9, 198.51.100.7", "10.1.2.3"}, {}, "198.51.100.7"},
        {"trusted hops alone", Proxy, {"10.0.0.1, 10.0.0.2"}, {}, "10.0.0.1"},
        {"a port", Proxy, {"198.51.100.7:4711"}, {}, "198.51.100.7"},
        {"IPv6, by its first half", Proxy, {"2001:db8:1:2:3:4:5:6"}, {}, "2001:db8:1:2::/64"},
        {"IPv6 in brackets with a port", Proxy, {"[2001:db8:1:2::9]:443"}, {}, "2001:db8:1:2::/64"},
        {"IPv4 mapped into IPv6", Proxy, {"::ffff:198.51.100.7"}, {}, "198.51.100.7"},
        {"an IPv6 proxy", "fd00::1", {"198.51.100.7"}, {}, "198.51.100.7"},
        {"a proxy's IPv4 mapped into IPv6", "::ffff:127.0.0.5", {"198.51.100.7"}, {}, "198.51.100.7"},
        {"unknown", Proxy, {"unknown"}, {}, Proxy},
        {"an empty field", Proxy, {""}, {}, Proxy},
        {"a malformed hop on the way", Proxy, {"198.51.100.7, 198.51.100.300, 10.0.0.1"}, {}, Proxy},
        {"a malformed hop beyond the client", Proxy, {"garbage, 198.51.100.7"}, {}, "198.51.100.7"},
        {"a port that is none", Proxy, {"198.51.100.7:http"}, {}, Proxy},
        {"Forwarded", Proxy, {}, {"for=198.51.100.7"}, "198.51.100.7"},
        {"Forwarded, quoted IPv6 with a port",
         Proxy,
         {},
         {R"(For="[2001:db8:1:2::9]:4711";proto=https)"},
         "2001:db8:1:2::/64"},
        {"Forwarded, several elements",
         Proxy,
         {},
         {"for=192.0.2.60;proto=http;by=203.0.113.43, for=198.51.100.7"},
         "198.51.100.7"},
        {"Forwarded, a trusted hop", Proxy, {}, {"for=198.51.100.7", "for=10.0.0.3;by=10.0.0.4"}, "198.51.100.7"},
        {"Forwarded, IPv4 mapped into IPv6", Proxy, {}, {R"(for="[::ffff:198.51.100.7]:80")"}, "198.51.100.7"},
        {"Forwarded, IPv4 in brackets", Proxy, {}, {R"(for="[198.51.100.7]")"}, Proxy},
        {"Forwarded, a hidden port", Proxy, {}, {R"(for="198.51.100.7:_p1")"}, "198.51.100.7"},
        {"Forwarded, a comma inside quotes", Proxy, {}, {R"(for=198.51.100.7;ext="a,b")"}, "198.51.100.7"},
        {"Forwarded, unknown", Proxy, {}, {"for=198.51.100.7, for=unknown"}, Proxy},
        {"Forwarded, a hidden client", Proxy, {}, {"for=_gazonk"}, Proxy},
        {"Forwarded without for", Proxy, {}, {"proto=https;by=203.0.113.43"}, Proxy},
        {"Forwarded, for twice", Proxy, {}, {"for=198.51.100.7;for=198.51.100.8"}, Proxy},
        {"Forwarded, IPv6 without brackets", Proxy, {}, {R"(for="2001:db8::1")"}, Proxy},
        {"Forwarded, an open quote", Proxy, {}, {R"(for="[2001:db8::1])"}, Proxy},
        {"both fields agree", Proxy, {"198.51.100.7"}, {"for=198.51.100.7"}, "198.51.100.7"},
        {"both fields disagree", Proxy, {"198.51.100.7"}, {"for=203.0.113.9"}, Proxy},
        {"one of both unreadable", Proxy, {"198.51.100.7"}, {"for=unknown"}, Proxy},
    };
    for (const Case& test : cases) {
        const ForwardingFields fields{.forwardedFor = test.forwardedFor, .forwarded = test.forwarded};
        // EXPECT lets the remaining rows run after a failure, and `what` names the row that
        // failed.
        EXPECT_EQ(proxies.ClientOf(ip::make_address(test.peer), fields), test.client) << test.what;
    }
}

TEST(TrustedProxiesTest, AProxyIsAnAddressOrANetwork) {
    const TrustedProxies proxies = ProxiesOf(
        {"127.0.0.5", "10.0.0.0/8", "192.168.7.9/24", "fd00::/8", "2001:db8::1/128", "::ffff:172.16.0.0/108"});
    struct Case {
        const char* peer;
        bool trusted;
    };
    const Case cases[] = {
        {"127.0.0.5", true},       {"127.0.0.6", false},       {"10.255.1.1", true}, {"11.0.0.1", false},
        {"192.168.7.200", true},   {"192.168.8.1", false},     {"fd12::1", true},    {"fe00::1", false},
        {"2001:db8::1", true},     {"2001:db8::2", false},     {"172.16.9.9", true}, {"172.32.0.1", false},
        {"::ffff:10.1.1.1", true}, {"::ffff:11.1.1.1", false}, {"::a00:1", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(proxies.Contains(ip::make_address(test.peer)), test.trusted) << test.peer;
    EXPECT_TRUE(ProxiesOf({"0.0.0.0/0"}).Contains(ip::make_address("203.0.113.9")));
    EXPECT_TRUE(TrustedProxies().Empty());

    // Prefixes may go up to 32 for IPv4 and 128 for IPv6. One below 96 on a mapped address would
    // reach beyond the IPv4 part and is refused too. Host names, missing octets and trailing
    // characters, even a space, are errors.
    for (const char* wrong : {"", "10.0.0.0/33", "10.0.0.0/-1", "10.0.0/8", "proxy.example", "fd00::/129", "10.0.0.1/",
                              "10.0.0.1/8x", "::ffff:10.0.0.0/80", "10.0.0.1 "}) {
        // A new list for each text, so that Empty() shows that the refused Add left nothing
        // behind.
        TrustedProxies refusing;
        EXPECT_THROW(refusing.Add(wrong), std::invalid_argument) << wrong;
        EXPECT_TRUE(refusing.Empty()) << wrong;
    }
}

TEST(TrustedProxiesTest, NewAccountsCountUnderTheClientThatTheProxyForwards) {
    support::TestServer server(BehindTheProxy());
    const std::string& url = server.Address().url;
    const int limit = ServerLimits().accountsPerAddress.burst;
    // Tries two more sign-ins than one address is allowed and returns how many succeeded.
    // `fieldOf` gets the number of the attempt, so the caller decides whether the attempts look
    // like one client or many.
    const auto accountsFrom = [&](const char* from, const std::function<std::string(int)>& fieldOf) {
        int made = 0;
        for (int attempt = 0; attempt < limit + 2; ++attempt) {
            const Reply reply = CallThrough(url, from, fieldOf(attempt), "Authentication/SignInAnonymously");
            made += reply.status == 200 ? 1 : 0;
            if (reply.status != 200) {
                // Only the rate limit may refuse; another error would otherwise pass for a reached
                // limit.
                EXPECT_EQ(reply.status, 429) << reply.body;
            }
        }
        return made;
    };

    // Half of them as one common proxy writes it, half as the standard field does.
    EXPECT_EQ(accountsFrom(Proxy,
                           [](int client) {
                               // Attempts 0 to 11 name twelve different addresses, odd ones in
                               // X-Forwarded-For and even ones in Forwarded, so none of them comes
                               // near its limit.
                               return client % 2 ? fmt::format("X-Forwarded-For: 198.51.100.{}", client)
                                                 : fmt::format("Forwarded: for=198.51.100.{}", client);
                           }),
              limit + 2);
    // Now all attempts share one forwarded address, one not used above, so its allowance is still
    // whole.
    EXPECT_EQ(accountsFrom(Proxy, [](int) { return "X-Forwarded-For: 203.0.113.1"; }), limit);
    // Believed, these would be new clients each, and would make all 12.
    EXPECT_EQ(accountsFrom(Stranger, [](int client) { return fmt::format("X-Forwarded-For: 192.0.2.{}", client); }),
              limit);
}

TEST(TrustedProxiesTest, AProxysConnectionsCountOnlyInAll) {
    constexpr int PerAddress = 4;
    // Two more than an address may hold. The overall cap of 100 is far off, so only the cap per
    // address can close a connection here.
    constexpr int Connections = PerAddress + 2;
    support::TestServer server(BehindTheProxy({"connections-per-address=4", "connections=100"}));
    const std::string& url = server.Address().url;
    // Returns the connections so that they stay open. The call on each one is answered before the
    // next is opened, which leaves it idle and thus able to give way.
    const auto openAndCall = [&](const char* from) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int index = 0; index < Connections; ++index) {
            connections.push_back(std::make_unique<RawConnection>(url, from));
            EXPECT_EQ(CallOn(*connections.back(), "Authentication/GetPlayerInfo").status, 401) << from;
        }
        return connections;
    };

    // Each of a proxy's connections stays open for the calls of whichever client comes next.
    const auto throughProxy = openAndCall(Proxy);
    // The second round is the proof: had the cap of 4 applied to the proxy, the earliest
    // connections would be gone by now.
    for (const auto& connection : throughProxy)
        EXPECT_EQ(CallOn(*connection, "Authentication/GetPlayerInfo").status, 401);
    // Another client's idle ones give way to its newer ones.
    const auto ofStranger = openAndCall(Stranger);
    // front() is the oldest connection, the first to give way when the fifth is opened.
    EXPECT_TRUE(ofStranger.front()->IsClosed());
}

TEST(TrustedProxiesTest, AProxyOpensConnectionsPastTheRateOfAnAddress) {
    constexpr int Rate = 2;
    // Six openings, so the proxy would be cut off from its third on if the rate applied to it.
    constexpr int Opened = 3 * Rate;
    // The view points into a temporary string, which lives until the end of this declaration,
    // after BehindTheProxy has read it.
    support::TestServer server(BehindTheProxy({fmt::format("connections-opened-per-address={}/3600", Rate)}));
    const std::string& url = server.Address().url;

    // The proxy opens a new connection for each call; every one of them is served.
    for (int index = 0; index < Opened; ++index)
        EXPECT_EQ(CallThrough(url, Proxy, "X-Forwarded-For: 198.51.100.7", "Authentication/GetPlayerInfo").status, 401)
            << index;

    // Another address meets the rate, and one past it is closed before anything of it is answered.
    for (int index = 0; index < Rate; ++index) {
        // Closed again at the end of each round, yet still counted: the rate is about openings,
        // not about connections held.
        RawConnection connection(url, Stranger);
        EXPECT_EQ(CallOn(connection, "Authentication/GetPlayerInfo").status, 401);
    }
    RawConnection past(url, Stranger);
    try {
        // Whether this write still succeeds depends on how soon the server closes, so both
        // outcomes are accepted and the checks below decide.
        past.Send(RawCall("Authentication/GetPlayerInfo", "{}"));
    } catch (const std::runtime_error&) {
        // Closed already.
    }
    EXPECT_TRUE(past.IsClosed());
    EXPECT_TRUE(past.Receive(1).empty());
}

TEST(TrustedProxiesTest, ARelayConnectionThroughTheProxyIsItsClientsConnection) {
    constexpr int PerAddress = 3;
    constexpr const char* Client = "198.51.100.9";
    constexpr const char* Other = "198.51.100.10";
    const std::string cap = fmt::format("connections-per-address={}", PerAddress);
    support::TestServer server(BehindTheProxy({cap, "connections=100"}));
    const std::string& url = server.Address().url;
    const std::string create = SessionRequestFrame(protocol::SessionRequestKind::Create);
    const auto relayThroughProxy = [&](const char* client, std::string_view early) {
        const std::string token = support::SignInAnonymouslyFrom(url, "127.0.0.6").SessionToken;
        return std::make_unique<RawRelay>(url, Proxy, token, early, 0, fmt::format("X-Forwarded-For: {}\r\n", client));
    };

    // Until it asks for a session a relay connection is idle, and the client's last one that fits takes its place.
    const auto unasked = relayThroughProxy(Client, "");
    ASSERT_TRUE(unasked->upgraded);
    // Seated, each is busy: none of them gives way to the client's next.
    std::vector<std::unique_ptr<RawRelay>> seated;
    for (int index = 0; index < PerAddress; ++index) {
        seated.push_back(relayThroughProxy(Client, create));
        // Waiting for the session frame makes sure that this connection is busy before the next
        // one opens; otherwise it could be the one to give way.
        ASSERT_EQ(seated.back()->NextFrame().first, protocol::FrameKind::Session) << index;
    }
    // With the unasked one, the third seated relay made four connections against a cap of three.
    EXPECT_TRUE(unasked->connection.IsClosed());
    const auto refused = relayThroughProxy(Client, create);
    EXPECT_FALSE(refused->upgraded);
    // All three are busy, so nothing can make room, and the refusal comes as a plain HTTP answer
    // instead of an upgrade.
    EXPECT_TRUE(refused->head.starts_with("HTTP/1.1 503 ")) << refused->head;
    // Another client behind the same proxy, and the proxy's own connections for calls, still have room.
    const auto other = relayThroughProxy(Other, create);
    EXPECT_EQ(other->NextFrame().first, protocol::FrameKind::Session);
    EXPECT_EQ(
        CallThrough(url, Proxy, fmt::format("X-Forwarded-For: {}", Client), "Authentication/GetPlayerInfo").status,
        401);
}

TEST(TrustedProxiesTest, WhatTheProxyBringsOfAClientCountsUnderThatClient) {
    constexpr int Trickles = 9;
    // Nine bodies of 100,000 bytes hold 900,000, below the budget of 1,048,576. The fair player's
    // 200,000 more pass it, so memory runs short only at that call.
    constexpr size_t AnnouncedBytes = 100'000;
    constexpr const char* Flooder = "203.0.113.66";
    // Declared before the server, so it captures from the server's start and is destroyed after
    // it.
    const support::LogCapture log;
    support::TestServer server(BehindTheProxy({"client-memory-bytes=1048576"}));
    const std::string& url = server.Address().url;
    const std::string token =
        CallThrough(url, Proxy, "X-Forwarded-For: 198.51.100.1", "Authentication/SignInAnonymously").Token();

    // Bodies announced in full and sent a byte at a time, so that each holds all it announced.
    std::vector<std::unique_ptr<RawConnection>> trickles;
    for (int trickle = 0; trickle < Trickles; ++trickle) {
        trickles.push_back(std::make_unique<RawConnection>(url, Proxy));
        // The doubled brace is one "{" to fmt: a single body byte is sent, and the server keeps
        // waiting for the rest.
        trickles.back()->Send(fmt::format("POST /v1/Authentication/SignInAnonymously HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                          "X-Forwarded-For: {}\r\nContent-Length: {}\r\n\r\n{{",
                                          Flooder, AnnouncedBytes));
    }
    // The server reads these connections in its own time, so the test waits until all nine are
    // charged before the fair player calls.
    ASSERT_TRUE(Eventually([&] { return server.ClientMemory().HeldBy(Flooder) >= Trickles * AnnouncedBytes; }))
        << server.ClientMemory().HeldBy(Flooder);
    // The proxy is the peer of all nine connections, yet nothing is charged to it.
    EXPECT_EQ(server.ClientMemory().HeldBy(Proxy), 0u);

    // A fair player through the same proxy, larger than any of the flooder's bodies, but the flooder holds more.
    const std::string padded = R"({"padding":")" + std::string(200'000, 'x') + R"("})";
    // The flooder's 900,000 bytes outweigh this body, so one of the flooder's requests is closed
    // and this call is served.
    EXPECT_EQ(
        CallThrough(url, Proxy, "X-Forwarded-For: 198.51.100.1", "Authentication/GetPlayerInfo", padded, token).status,
        200);
    EXPECT_GE(server.ClientMemory().ClosedCount(), 1u);
    EXPECT_TRUE(Eventually([&] { return log.Contains(fmt::format("the latest, of {}, held", Flooder)); }))
        << log.Text();
}

TEST(TrustedProxiesTest, TheRelaySeatsAPlayerAsTheClientThatTheProxyForwards) {
    support::TestServer server(BehindTheProxy());
    const std::string& url = server.Address().url;
    // Without a line end, as CallThrough adds one; the relay connections append it themselves.
    const auto forwarding = [](const char* client) { return fmt::format("X-Forwarded-For: {}", client); };
    // `madeFrom` is the address that signs in directly, `playsFrom` the one that the proxy
    // forwards for the relay.
    struct Side {
        const char* madeFrom;
        const char* playsFrom;
    };
    struct Case {
        const char* what;
        Side host;
        Side guest;
        bool ranked;
    };
    // New accounts that were made or play from one address play each other unranked. These are made from addresses
    // of their own, so that only where the relay seats them can join them.
    const Case cases[] = {
        {"two clients behind the proxy", {"127.0.0.6", "198.51.100.2"}, {"127.0.0.7", "198.51.100.3"}, true},
        {"one client behind the proxy", {"127.0.0.8", "198.51.100.4"}, {"127.0.0.9", "198.51.100.4"}, false},
    };
    const std::string queue =
        SessionRequestFrame(protocol::SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue));
    for (const Case& pair : cases) {
        const std::string hostToken = support::SignInAnonymouslyFrom(url, pair.host.madeFrom).SessionToken;
        const std::string guestToken = support::SignInAnonymouslyFrom(url, pair.guest.madeFrom).SessionToken;
        // Both relays reach the server from 127.0.0.5. Were that taken as the players' address,
        // the first pair would share it and come out unranked.
        RawRelay host(url, Proxy, hostToken, queue, 0, forwarding(pair.host.playsFrom) + "\r\n");
        RawRelay guest(url, Proxy, guestToken, queue, 0, forwarding(pair.guest.playsFrom) + "\r\n");
        const auto session = core::TryFromJson<protocol::SessionData>(guest.NextFrame().second);
        // The guest's first frame must already show both players, since their ids are needed to
        // confirm the match.
        ASSERT_TRUE(session && session->Players.size() == 2) << pair.what;
        const Reply started =
            CallThrough(url, Proxy, forwarding(pair.guest.playsFrom), "ZentaraBackend/ConfirmMatchStarted",
                        fmt::format(R"({{"matchId":"{}","player1Id":"{}","player2Id":"{}"}})", session->Id,
                                    session->Players[0].Id, session->Players[1].Id),
                        guestToken);
        const auto answer = core::TryFromJson<protocol::ZentaraMatchStartedResponse>(started.body);
        ASSERT_TRUE(answer && answer->MatchStarted) << pair.what << started.body;
        EXPECT_EQ(answer->RankedEligible, pair.ranked) << pair.what;
    }
}

} // namespace
} // namespace zentara::server
