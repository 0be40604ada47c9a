#include "server/limits/DoublingWait.h"

#include <gtest/gtest.h>

namespace zentara::server {
namespace {

TEST(DoublingWaitTest, EachWaitEarnedDoublesUpToTheLongestAndIsForgottenAfterAQuietSpell) {
    const DoublingWait::Span span{5, 30};
    const UtcTime start = UtcTime::FromCalendar({2026, 1, 1});
    struct Step {
        double at;
        /// Earned at this time, or only looked at.
        bool earns;
        double wait;
    };
    const Step steps[] = {
        {0, false, 0},
        {0, true, 5},
        {2, false, 3},
        {5, false, 0},
        {5, true, 10},
        {15, true, 20},
        // Earned while another runs: it follows on from that one.
        {20, true, 45},
        {65, true, 30},
        {95, false, 0},
        // As long as the longest wait after the last ended, the key starts again from the first.
        {125, true, 5},
    };
    DoublingWait waits;
    for (const Step& step : steps) {
        const UtcTime now = start.AddSeconds(step.at);
        EXPECT_DOUBLE_EQ(step.earns ? waits.Earn("key", span, now) : waits.WaitFor("key", now), step.wait) << step.at;
        EXPECT_DOUBLE_EQ(waits.WaitFor("other", now), 0) << step.at;
    }
    waits.Forgive("key");
    EXPECT_DOUBLE_EQ(waits.WaitFor("key", start.AddSeconds(126)), 0);
    EXPECT_DOUBLE_EQ(waits.Earn("key", span, start.AddSeconds(126)), 5);
}

} // namespace
} // namespace zentara::server
