#include "server/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace zentara::server {
namespace {

/// Jobs that note their names when they begin and then wait until the test lets one of them end. So while every thread
/// is busy, the next job begins only when the test lets one go, and they are noted in the order that they were taken.
class WorkerPoolTest : public testing::Test {
protected:
    static constexpr int Threads = 3;
    static constexpr size_t MostWaitingInAll = 16;
    static constexpr size_t MostWaiting = 10;

    ~WorkerPoolTest() override {
        const std::lock_guard lock(mutex);
        ending = true;
        changed.notify_all();
    }

    WorkerPool::Job Job(std::string name) {
        return [this, name = std::move(name)] {
            std::unique_lock lock(mutex);
            begun.push_back(name);
            changed.notify_all();
            changed.wait(lock, [&] { return ending || endings > 0; });
            if (!ending)
                --endings;
        };
    }

    void AwaitBegun(size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return begun.size() >= count; });
    }

    /// Every thread busy with a job of the flood, and its most waiting.
    void FillWithFlood() {
        for (int index = 0; index < Threads; ++index)
            ASSERT_TRUE(pool.TryAdd("flood", Job("held"), MostWaiting));
        AwaitBegun(Threads);
        for (size_t index = 0; index < MostWaiting; ++index)
            ASSERT_TRUE(pool.TryAdd("flood", Job("flood"), MostWaiting));
    }

    /// Lets one job end, and waits for the one that begins in its place.
    void Next() {
        std::unique_lock lock(mutex);
        ++endings;
        const size_t count = begun.size() + 1;
        changed.notify_all();
        changed.wait(lock, [&] { return begun.size() >= count; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> begun;
    int endings = 0;
    bool ending = false;
    // Ends first, once the held jobs are let go.
    WorkerPool pool{Threads, MostWaitingInAll};
};

TEST_F(WorkerPoolTest, AClientWaitsForNoBacklogOfAnotherOnAnyThread) {
    ASSERT_NO_FATAL_FAILURE(FillWithFlood());
    // Only the address that has its most waiting is refused.
    EXPECT_FALSE(pool.TryAdd("flood", Job("refused"), MostWaiting));
    EXPECT_EQ(pool.WaitingOf("flood"), MostWaiting);
    ASSERT_TRUE(pool.TryAdd("second", Job("second 1"), MostWaiting));
    ASSERT_TRUE(pool.TryAdd("second", Job("second 2"), MostWaiting));
    ASSERT_TRUE(pool.TryAdd("fair", Job("fair"), MostWaiting));
    EXPECT_EQ(pool.WaitingOf("fair"), 1U);

    for (int index = 0; index < 5; ++index)
        Next();
    const auto at = [&](const std::string& name) {
        return std::find(begun.begin(), begun.end(), name) - begun.begin();
    };
    // Each waited for one job of the flood, which came before them, and not for its backlog, in the order they came;
    // the second's own backlog came in turns with the flood's.
    EXPECT_EQ(begun[Threads], "flood");
    EXPECT_EQ(at("second 1"), Threads + 1);
    EXPECT_EQ(at("fair"), Threads + 2);
    EXPECT_EQ(begun[Threads + 3], "flood");
    EXPECT_EQ(at("second 2"), Threads + 4);
}

TEST_F(WorkerPoolTest, WhenTheMostInAllWaitEveryClientIsRefusedUntilOneIsTaken) {
    ASSERT_NO_FATAL_FAILURE(FillWithFlood());
    for (size_t index = MostWaiting; index < MostWaitingInAll; ++index)
        ASSERT_TRUE(pool.TryAdd("second", Job("second"), MostWaiting));
    EXPECT_FALSE(pool.TryAdd("fair", Job("refused"), MostWaiting));
    EXPECT_EQ(pool.WaitingOf("fair"), 0U);
    Next();
    EXPECT_TRUE(pool.TryAdd("fair", Job("fair"), MostWaiting));
}

} // namespace
} // namespace zentara::server
