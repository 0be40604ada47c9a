#include "net/RelayConnection.h"
#include "core/Clock.h"
#include "net/HttpTransport.h"
#include "net/WebSocket.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <optional>

namespace zentara::net {
namespace {

/// A socket that the test opens and closes.
class HandSocket final : public WebSocket {
public:
    State GetState() const override { return state; }
    core::TextPair Failure() const override { return core::TextPair::Untranslated("closed"); }
    bool WasRefused() const override { return false; }
    uint16_t CloseCode() const override { return closeCode; }
    void Send(std::string) override {}
    std::vector<std::string> Receive() override { return {}; }

    State state = State::Connecting;
    uint16_t closeCode = 0;
};

/// Notes when each dial comes and hands the test its socket.
class DialLog final : public HttpTransport {
public:
    explicit DialLog(const core::Clock& clock) : clock_(clock) {}

    Task<HttpResponse> Send(HttpRequest) override { throw std::logic_error("No calls here."); }
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string&, const std::string&) override {
        auto socket = std::make_unique<HandSocket>();
        latest = socket.get();
        dialTimes.push_back(clock_.UnscaledTime());
        return socket;
    }

    HandSocket* latest = nullptr;
    std::vector<double> dialTimes;

private:
    const core::Clock& clock_;
};

TEST(RelayConnectionTest, AShedSeatWaitsLongerEachTimeAndAnOrdinaryDropDialsAsBefore) {
    using protocol::LeftUnreadCloseCode;
    using protocol::ShortOfMemoryCloseCode;
    constexpr uint16_t NoCode = 0;
    constexpr uint16_t Normal = 1000;
    constexpr double Step = 0.05;
    struct Case {
        uint16_t closeCode;
        /// Whether the dial before the close came about, and the relay seated it again.
        bool opens;
        double openSeconds;
        /// From the close to the next dial.
        double wait;
        /// Seconds after the close, given before it.
        std::optional<double> dialBy;
    };
    // Each draw of the script below makes a wait shorter by up to a fifth.
    const Case cases[] = {
        {ShortOfMemoryCloseCode, true, 0, 1},
        {LeftUnreadCloseCode, true, 0, 1.6},
        {ShortOfMemoryCloseCode, true, 3, 3.6},
        {ShortOfMemoryCloseCode, false, 0, 8},
        {ShortOfMemoryCloseCode, true, 0, 16},
        {ShortOfMemoryCloseCode, true, 0, 30},
        {ShortOfMemoryCloseCode, true, 0, 30},
        // An ordinary drop of a seat dials at once, and a dial that fails again a second after the last.
        {Normal, true, 0, 0},
        {NoCode, false, 0, 1},
        // Neither makes the next shed wait less.
        {ShortOfMemoryCloseCode, true, 0, 24},
        // Whatever the wait, the next dial comes by the time it was asked for, and from then on a shed counts as an
        // ordinary drop.
        {ShortOfMemoryCloseCode, true, 0, 5, 5},
        {ShortOfMemoryCloseCode, true, 0, 0},
        {LeftUnreadCloseCode, false, 0, 1},
        // A seat that held starts again from the shortest wait, and no longer from the time asked for.
        {ShortOfMemoryCloseCode, true, RedialBackoff::HeldSeconds + Step, 1},
        {ShortOfMemoryCloseCode, true, 0, 2},
    };
    core::ManualClock clock;
    support::ScriptedRandom random{0, 1, 0.5, 0, 0, 0, 0, 1, 0, 0, 0};
    DialLog dials(clock);
    RelayConnection connection(dials, clock, random, {"http://127.0.0.1:1/v1/relay", "token"}, {});
    connection.KeepSeatIn("session");
    for (const auto& [closeCode, opens, openSeconds, wait, dialBy] : cases) {
        const size_t dialled = dials.dialTimes.size();
        if (opens) {
            dials.latest->state = WebSocket::State::Open;
            connection.Poll();
            connection.KeepSeatIn("session");
            clock.Advance(openSeconds);
            connection.Poll();
        }
        if (dialBy)
            connection.DialBy(clock.UnscaledTime() + *dialBy);
        dials.latest->state = WebSocket::State::Closed;
        dials.latest->closeCode = closeCode;
        const RelayConnection::Arrivals lost = connection.Poll();
        EXPECT_EQ(lost.wasShed, protocol::IsShedding(closeCode)) << closeCode;
        const double closedAt = clock.UnscaledTime();
        for (connection.Poll(); dials.dialTimes.size() == dialled && clock.UnscaledTime() < closedAt + 60;
             connection.Poll())
            clock.Advance(Step);
        ASSERT_EQ(dials.dialTimes.size(), dialled + 1);
        EXPECT_NEAR(dials.dialTimes.back() - closedAt, wait, Step * 1.5)
            << "after a close with " << closeCode << " and a wait of " << wait;
    }
    EXPECT_TRUE(random.IsUsedUp());
}

} // namespace
} // namespace zentara::net
