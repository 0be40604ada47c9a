#include "server/SerialThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <utility>

namespace zentara::server {
namespace {

TEST(SerialThreadTest, WhatWasHandedAheadIsDoneBeforeTheThreadStops) {
    std::latch handedOver(1);
    bool first = true;
    // The thread waits in its first round until everything has been handed to it.
    SerialThread thread("test", std::chrono::hours(1), [&] {
        if (std::exchange(first, false))
            handedOver.wait();
    });
    thread.Start();
    constexpr int Jobs = 1000;
    int done = 0;
    for (int index = 0; index < Jobs; ++index)
        thread.PostAhead([&done] { ++done; });
    handedOver.count_down();
    thread.Stop();
    EXPECT_EQ(done, Jobs);
}

} // namespace
} // namespace zentara::server
