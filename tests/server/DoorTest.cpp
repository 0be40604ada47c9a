// How the server lets connections in: a rate of new connections per client address, and TLS handshakes in turns.
// 127.0.0.1 is the fair player; 127.0.0.2 and up stand for other machines.

#include "server/limits/HandshakeTurns.h"
#include "support/backend/RawConnection.h"
#include "support/backend/RawTls.h"
#include "support/backend/SelfSignedCertificate.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zentara::server {
namespace {

using support::CallOn;
using support::RawConnection;
using support::RawTlsConnection;

constexpr const char* Fair = "127.0.0.1";
constexpr const char* Flood = "127.0.0.2";
constexpr const char* OtherFlood = "127.0.0.3";

ServerOptions DefaultsWith(const support::SelfSignedCertificate* certificate) {
    ServerOptions options{.limits = {}};
    if (certificate)
        options.listen = certificate->Listen();
    return options;
}

/// Over TLS, with so many handshakes under way of one address and in all, each keeping its place so long.
ServerOptions WithHandshakes(const support::SelfSignedCertificate& certificate, int perAddress, int total,
                             double turnSeconds) {
    ServerOptions options = DefaultsWith(&certificate);
    options.limits.handshakesPerAddress = perAddress;
    options.limits.handshakes = total;
    options.limits.handshakeTurnSeconds = turnSeconds;
    return options;
}

TEST(DoorTest, AConnectionPastItsAddresssRateIsClosedBeforeAnythingOfItIsRead) {
    constexpr int Rate = 3;
    const support::SelfSignedCertificate certificate;
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "over TLS" : "plain");
        ServerOptions options = DefaultsWith(tls ? &certificate : nullptr);
        options.limits.connectionsOpenedPerAddress = {Rate, 3600};
        support::TestServer server(options);
        const std::string& url = server.Address().url;

        for (int opened = 0; opened < Rate; ++opened) {
            if (tls) {
                RawTlsConnection connection(url, Flood);
                EXPECT_EQ(connection.Call("Authentication/GetPlayerInfo").status, 401);
            } else {
                RawConnection connection(url, Flood);
                EXPECT_EQ(CallOn(connection, "Authentication/GetPlayerInfo").status, 401);
            }
        }
        // Neither a request nor a hello gets an answer: no byte comes back, and the connection is gone.
        RawConnection past(url, Flood);
        try {
            past.Send(tls ? support::CannedClientHello() : support::RawCall("Authentication/GetPlayerInfo", "{}"));
        } catch (const std::runtime_error&) {
            // Closed already.
        }
        EXPECT_TRUE(past.IsClosed());
        EXPECT_TRUE(past.Receive(1).empty());

        // Another address is let in as before.
        if (tls) {
            EXPECT_EQ(RawTlsConnection(url, Fair).Call("Authentication/GetPlayerInfo").status, 401);
        } else {
            RawConnection fair(url, Fair);
            EXPECT_EQ(CallOn(fair, "Authentication/GetPlayerInfo").status, 401);
        }
    }
}

/// Connections that sent a hello each, of which the server answers those whose handshakes it has begun.
struct HelloFlood {
    HelloFlood(const std::string& url, const char* from, int count) {
        for (int index = 0; index < count; ++index) {
            connections.push_back(std::make_unique<RawConnection>(url, from));
            connections.back()->Send(support::CannedClientHello());
        }
    }

    int Answered() const {
        return static_cast<int>(std::count_if(connections.begin(), connections.end(),
                                              [](const auto& connection) { return connection->HasSentSomething(); }));
    }

    std::vector<std::unique_ptr<RawConnection>> connections;
};

TEST(DoorTest, HandshakesOfAFloodWaitInTurnWhileAFairHandshakeGoesThrough) {
    constexpr int PerAddress = 2;
    const support::SelfSignedCertificate certificate;
    // The stalled handshakes keep their places for the whole test.
    support::TestServer server(WithHandshakes(certificate, PerAddress, 2 * PerAddress + 1, 3600));
    const std::string& url = server.Address().url;

    // Connections that send nothing take no handshake's place.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int index = 0; index < PerAddress; ++index)
        silent.push_back(std::make_unique<RawConnection>(url, Flood));
    // Hellos whose senders never go on: the handshakes begun stay under way.
    HelloFlood flood(url, Flood, 20);
    server.RunUntil([&] { return flood.Answered() >= PerAddress; });

    EXPECT_EQ(RawTlsConnection(url, Fair).Call("Authentication/GetPlayerInfo").status, 401);
    EXPECT_EQ(flood.Answered(), PerAddress);

    // A second flooding address has a share of its own, and takes nothing of the first's.
    HelloFlood other(url, OtherFlood, 20);
    server.RunUntil([&] { return other.Answered() >= PerAddress; });
    EXPECT_EQ(other.Answered(), PerAddress);
    EXPECT_EQ(flood.Answered(), PerAddress);

    // A handshake that ends lets the next of its address begin.
    flood.connections.front()->Shutdown();
    server.RunUntil([&] { return flood.Answered() >= PerAddress + 1; });
    EXPECT_EQ(flood.Answered(), PerAddress + 1);
    EXPECT_EQ(other.Answered(), PerAddress);
}

TEST(DoorTest, HandshakesWhoseClientsStopHalfwayHoldTheirPlacesOnlyForATurn) {
    const support::SelfSignedCertificate certificate;
    support::TestServer server(WithHandshakes(certificate, 1, 2, 0.05));
    const std::string& url = server.Address().url;

    // Two addresses take every place with hellos that they never follow up; the handshakes stay under way.
    HelloFlood flood(url, Flood, 1);
    HelloFlood other(url, OtherFlood, 1);
    server.RunUntil([&] { return flood.Answered() + other.Answered() == 2; });

    // Long before the server's patience with them ends, the fair player's handshake has a place.
    EXPECT_EQ(RawTlsConnection(url, Fair).Call("Authentication/GetPlayerInfo").status, 401);
}

TEST(DoorTest, HandshakesWhoseClientsLeftWhileWaitingGiveTheirTurnsOn) {
    const support::SelfSignedCertificate certificate;
    // The stalled handshake keeps its place for the whole test.
    support::TestServer server(WithHandshakes(certificate, 1, 1, 3600));
    const std::string& url = server.Address().url;

    // One stalled handshake holds the only place; behind it wait hellos whose clients then leave.
    HelloFlood flood(url, Flood, 1);
    server.RunUntil([&] { return flood.Answered() == 1; });
    HelloFlood left(url, Flood, 3);
    HelloFlood otherLeft(url, OtherFlood, 3);
    left.connections.clear();
    otherLeft.connections.clear();

    // Once the place is free, those that left take their turns and end at once; the fair player's comes.
    flood.connections.front()->Shutdown();
    EXPECT_EQ(RawTlsConnection(url, Fair).Call("Authentication/GetPlayerInfo").status, 401);

    // The server stops with a handshake under way and others waiting for their turns.
    HelloFlood waiting(url, OtherFlood, 3);
    server.RunUntil([&] { return waiting.Answered() == 1; });
}

TEST(HandshakeTurnsTest, AddressesTakeTurnsWithinTheirSharesAndANewcomerComesLastInTheRound) {
    HandshakeTurns turns(/*perAddress=*/2, /*total=*/3);
    std::vector<std::string> begun;
    std::vector<HandshakeTurns::Turn> underWay;
    const auto enter = [&](const std::string& address, const std::string& name) {
        turns.Enter(address, [&, name](HandshakeTurns::Turn turn) {
            begun.push_back(name);
            underWay.push_back(std::move(turn));
        });
    };
    for (const char* name : {"a1", "a2", "a3", "a4"})
        enter("a", name);
    for (const char* name : {"b1", "b2"})
        enter("b", name);
    enter("c", "c1");
    // "a" is held to its share; "b" takes the last place.
    EXPECT_EQ(begun, (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(turns.Waiting(), 4u);

    // As places free up, the round goes a, b, c, a: the newcomer waits for one turn of each that came before it.
    std::vector<std::string> next;
    while (!underWay.empty()) {
        HandshakeTurns::Turn ending = std::move(underWay.front());
        underWay.erase(underWay.begin());
        begun.clear();
        ending = {};
        next.insert(next.end(), begun.begin(), begun.end());
    }
    EXPECT_EQ(next, (std::vector<std::string>{"a3", "b2", "c1", "a4"}));
    EXPECT_EQ(turns.UnderWay(), 0);
    EXPECT_EQ(turns.Waiting(), 0u);
}

TEST(HandshakeTurnsTest, WhatWaitsWhenTheTurnsAreClearedNeverBegins) {
    HandshakeTurns turns(/*perAddress=*/1, /*total=*/1);
    int begun = 0;
    std::optional<HandshakeTurns::Turn> underWay;
    const auto enter = [&](const std::string& address) {
        turns.Enter(address, [&](HandshakeTurns::Turn turn) {
            ++begun;
            underWay.emplace(std::move(turn));
        });
    };
    enter("a");
    enter("a");
    enter("b");
    turns.Clear();
    EXPECT_EQ(turns.Waiting(), 0u);

    // The turn under way ends without beginning what was dropped, and the next to come begins at once.
    underWay.reset();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(turns.UnderWay(), 0);
    enter("b");
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(turns.UnderWay(), 1);
}

} // namespace
} // namespace zentara::server
