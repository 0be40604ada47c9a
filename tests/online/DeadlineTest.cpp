/*
 * Checks that the wait computed for a countdown ends just when the whole seconds shown drop by
 * one, by reading the count 2 ms before and 2 ms after that moment.
 */
#include "online/Deadline.h"

#include <gtest/gtest.h>

#include <limits>

namespace zentara::online {
namespace {

TEST(Deadline, TheNextTickIsWhenTheSecondsShownGoDown) {
    const UtcTime now = UtcTime::FromUnixMilliseconds(1'800'000'000'000);
    for (const int millisecondsLeft : {19'999, 15'000, 14'001, 1'250, 1}) {
        const Deadline deadline = now.UnixMilliseconds() + millisecondsLeft;
        const double tick = SecondsUntilTick(deadline, now);
        EXPECT_GT(tick, 0) << millisecondsLeft;
        EXPECT_LE(tick, 1) << millisecondsLeft;
        const auto shownAfter = [&](double seconds) { return SecondsLeft(deadline, now.AddSeconds(seconds)); };
        EXPECT_EQ(shownAfter(tick - 0.002), SecondsLeft(deadline, now)) << millisecondsLeft;
        EXPECT_EQ(shownAfter(tick + 0.002), SecondsLeft(deadline, now) - 1) << millisecondsLeft;
    }
    // A deadline that is zero, just reached or past has no further tick, so the wait is infinite
    // and not zero or negative.
    for (const Deadline passed : {Deadline{0}, now.UnixMilliseconds(), now.UnixMilliseconds() - 500})
        EXPECT_EQ(SecondsUntilTick(passed, now), std::numeric_limits<double>::infinity()) << passed;
}

} // namespace
} // namespace zentara::online
