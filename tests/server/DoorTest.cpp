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
    ServerOptions options = DefaultsWith(&certificate);
    options.limits.handshakesPerAddress = PerAddress;
    options.limits.handshakes = 2 * PerAddress + 1;
    // The stalled handshakes keep their places for the whole test.
    options.limits.handshakeTurnSeconds = 3600;
    support::TestServer server(options);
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
    ServerOptions options = DefaultsWith(&certificate);
    options.limits.handshakesPerAddress = 1;
    options.limits.handshakes = 2;
    options.limits.handshakeTurnSeconds = 0.05;
    support::TestServer server(options);
    const std::string& url = server.Address().url;

    // Two addresses take every place with hellos that they never follow up; the handshakes stay under way.
    HelloFlood flood(url, Flood, 1);
    HelloFlood other(url, OtherFlood, 1);
    server.RunUntil([&] { return flood.Answered() + other.Answered() == 2; });

    // Long before the server's patience with them ends, the fair player's handshake has a place.
    EXPECT_EQ(RawTlsConnection(url, Fair).Call("Authentication/GetPlayerInfo").status, 401);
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

} // namespace
} // namespace zentara::server
