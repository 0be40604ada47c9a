/*
 * Shows how coroutine tasks start, wait, fail and are cancelled, and how the scheduler wakes them
 * by a clock set by hand. Promises stand for work that ends later, a TaskScope owns the spawned
 * tasks, and a trace string records which steps ran and in what order.
 */
#include "core/Task.h"
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace zentara::core {
namespace {

Task<int> Doubled(Task<int> number) {
    co_return 2 * co_await number;
}

// The trace is passed as a pointer and written after waiting, so it must outlive the task.
Task<> Append(Task<int> number, std::string* trace) {
    *trace += "started ";
    const int value = co_await number;
    *trace += std::to_string(value) + " ";
}

Task<> AppendAfter(Task<> wait, std::string word, std::string* trace) {
    co_await wait;
    *trace += word;
}

TEST(Task, RunsAtOnceAndServesSeveralWaiters) {
    const Promise<int> promise;
    // Two tasks wait for this one result: 3 becomes 6 for the first, and doubling that again gives
    // 12 for the second.
    const Task<int> shared = Doubled(promise.GetTask());
    std::string trace;
    TaskScope scope;
    scope.Spawn(Append(shared, &trace));
    scope.Spawn(Append(Doubled(shared), &trace));
    EXPECT_EQ(trace, "started started ");
    EXPECT_FALSE(scope.IsIdle());

    promise.Resolve(3);
    // The promise is already settled, so the second value is ignored.
    promise.Resolve(4);
    EXPECT_EQ(trace, "started started 6 12 ");
    EXPECT_TRUE(scope.IsIdle());
}

TEST(Task, NeverResumesAfterItsOwnerIsGone) {
    const Promise<int> promise;
    std::string trace;
    // The temporary scope ends with this statement and cancels the task, so resolving the promise
    // later finds nobody to resume.
    TaskScope().Spawn(Append(Doubled(promise.GetTask()), &trace));
    promise.Resolve(1);
    EXPECT_EQ(trace, "started ");
}

TEST(Task, MayCancelItsOwnScope) {
    const Promise<> first;
    const Promise<> second;
    TaskScope scope;
    std::string trace;
    // A coroutine lambda reads its captures from the closure object, not from its own frame, so
    // the closure must be a named local that outlives the task.
    const auto cancelSelf = [&]() -> Task<> {
        co_await first.GetTask();
        // Cancelling does not stop the running code: it goes on to the next co_await and is never
        // resumed from there.
        scope.CancelAll();
        trace += "survived";
        co_await second.GetTask();
        trace += " too long";
    };
    scope.Spawn(cancelSelf());
    first.Resolve();
    second.Resolve();
    EXPECT_EQ(trace, "survived");
}

TEST(Task, AFailureTravelsToTheWaiterAndIsLoggedWhenNobodyCatchesIt) {
    const support::LogCapture log;
    const Promise<int> promise;
    std::string trace;
    TaskScope scope;
    scope.Spawn(Append(Doubled(promise.GetTask()), &trace));
    // Neither Doubled nor Append catches the exception, so it passes through both and ends in the
    // log.
    promise.Reject(std::make_exception_ptr(std::runtime_error("no route")));
    EXPECT_TRUE(log.Contains("no route"));
}

TEST(Scheduler, WakesTheEarliestFirstAndNobodyEarly) {
    ManualClock clock;
    Scheduler scheduler(clock);
    EXPECT_EQ(scheduler.SecondsUntilDue(), std::numeric_limits<double>::infinity());
    std::string trace;
    TaskScope scope;
    scope.Spawn(AppendAfter(scheduler.Delay(3), "c", &trace));
    scope.Spawn(AppendAfter(scheduler.Delay(2), "b", &trace));
    EXPECT_EQ(scheduler.SecondsUntilDue(), 2);
    // Due at once, hence 0 seconds, yet it runs only inside Update.
    scope.Spawn(AppendAfter(scheduler.NextFrame(), "a", &trace));
    EXPECT_EQ(scheduler.SecondsUntilDue(), 0);
    EXPECT_EQ(trace, "");

    // After 2.5 seconds the frame and the 2-second delay are due, and 0.5 remains of the 3. Game
    // time advances by no more than its longest frame.
    clock.Advance(2.5);
    scheduler.Update();
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(scheduler.SecondsUntilDue(), 0.5);
    EXPECT_DOUBLE_EQ(clock.GameTime(), Clock::LongestGameFrame);
}

} // namespace
} // namespace zentara::core
