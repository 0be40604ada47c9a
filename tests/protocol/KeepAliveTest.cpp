#include "protocol/KeepAlive.h"

#include <gtest/gtest.h>

#include <string>

namespace zentara::protocol {
namespace {

/// What Next answers at every tenth of a second from 0 up to `seconds`, hearing the other side at `heardEvery`
/// (0: never): "p" for a ping, "x" for giving up, nothing for waiting.
std::string StepsOver(double seconds, double heardEvery) {
    KeepAlive keepAlive(0);
    std::string steps;
    for (int tenth = 1; tenth <= seconds * 10; ++tenth) {
        const double now = tenth / 10.0;
        if (heardEvery > 0 && tenth % static_cast<int>(heardEvery * 10) == 0)
            keepAlive.Heard(now);
        switch (keepAlive.Next(now)) {
        case KeepAlive::Step::Ping: steps += 'p'; break;
        case KeepAlive::Step::GiveUp: steps += 'x'; break;
        case KeepAlive::Step::Wait: break;
        }
    }
    return steps;
}

TEST(KeepAliveTest, OnlyASilenceAsksForAPing) {
    // A line that carries something more often than the interval is never pinged, however long it runs.
    EXPECT_EQ(StepsOver(60, 0.5), "");
    EXPECT_EQ(StepsOver(60, 1.9), "");
    // A silent one is pinged each interval and given up after the unanswered pings.
    EXPECT_EQ(StepsOver(10.5, 0), "ppppx");
    // An answer after each ping keeps it alive.
    EXPECT_EQ(StepsOver(60, 2.1).find('x'), std::string::npos);
}

TEST(KeepAliveTest, AJumpOfTheClockCostsAPingAndNoMore) {
    KeepAlive keepAlive(100);
    EXPECT_EQ(keepAlive.Next(50), KeepAlive::Step::Ping);
    EXPECT_EQ(keepAlive.Next(51), KeepAlive::Step::Wait);
    keepAlive.Heard(51.5);
    EXPECT_EQ(keepAlive.Next(5000), KeepAlive::Step::Ping);
    for (int ping = 2; ping <= KeepAlive::MaxUnansweredPings; ++ping)
        EXPECT_EQ(keepAlive.Next(5000 + 2 * ping), KeepAlive::Step::Ping);
    EXPECT_EQ(keepAlive.Next(5100), KeepAlive::Step::GiveUp);
}

} // namespace
} // namespace zentara::protocol
