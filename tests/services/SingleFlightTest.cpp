/*
 * Checks when SingleFlight calls the function it is given and when it hands out a task it already
 * has. The tests pass in starts that end on command, so the number of promises begun tells how
 * often the flight really started something.
 */
#include "services/SingleFlight.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace zentara::services {
namespace {

/// Counts its starts, each of which waits until it is told how it ends.
struct Starts {
    std::deque<core::Promise<int>> begun; ///< A deque, since a start may come while another ends.

    // A promise is added when the flight calls the returned function, not when Next is called. The
    // function points back to this object, which must outlive it.
    auto Next() {
        return [this] {
            begun.emplace_back();
            return begun.back().GetTask();
        };
    }
};

TEST(SingleFlight, SharesWhatRunsAndKeepsOnlyWhatItIsMadeToKeep) {
    struct Case {
        AfterSuccess afterSuccess;
        bool failsFirst;
        std::size_t startsAfterLanding;
    };
    // Only a success under Keep is handed out again and leaves the count at 1; a failure is not
    // kept under either setting.
    const Case cases[] = {{AfterSuccess::Keep, false, 1},
                          {AfterSuccess::Keep, true, 2},
                          {AfterSuccess::StartAnew, false, 2},
                          {AfterSuccess::StartAnew, true, 2}};
    for (const auto& [afterSuccess, failsFirst, startsAfterLanding] : cases) {
        const std::string name = (afterSuccess == AfterSuccess::Keep ? "keep" : "anew") +
                                 std::string(failsFirst ? " after a failure" : " after a success");
        Starts starts;
        SingleFlight<int> flight(afterSuccess);
        const Task<int> first = flight.Run(starts.Next());
        const Task<int> second = flight.Run(starts.Next());
        ASSERT_EQ(starts.begun.size(), 1u) << name;
        EXPECT_EQ(first, second) << name;

        if (failsFirst)
            starts.begun[0].Reject(std::make_exception_ptr(std::runtime_error("down")));
        else
            starts.begun[0].Resolve(7);
        ASSERT_TRUE(second.IsDone()) << name;
        EXPECT_EQ(second.HasFailed(), failsFirst) << name;

        const Task<int> later = flight.Run(starts.Next());
        EXPECT_EQ(starts.begun.size(), startsAfterLanding) << name;
        // With one start the later caller gets the kept result at once. With two it waits for the
        // second promise, which nobody resolves here.
        EXPECT_EQ(later.IsDone(), startsAfterLanding == 1) << name;
    }
}

TEST(SingleFlight, ACallerWhoseTurnComesFirstMayAskAgainAndStartsTheNextFlight) {
    Starts starts;
    SingleFlight<int> flight(AfterSuccess::StartAnew);
    core::TaskScope callers;
    std::optional<Task<int>> askedOnTheWay;
    const auto caller = [&]() -> Task<> {
        co_await flight.Run(starts.Next());
        askedOnTheWay = flight.Run(starts.Next());
    };
    callers.Spawn(caller());
    // The caller resumes inside this Resolve and asks again before it returns. The flight must
    // count as landed by then, or the caller would be handed the finished task.
    starts.begun.at(0).Resolve(1);
    ASSERT_TRUE(askedOnTheWay);
    EXPECT_EQ(starts.begun.size(), 2u);
    EXPECT_FALSE(askedOnTheWay->IsDone());
    starts.begun.at(1).Resolve(2);
    EXPECT_EQ(askedOnTheWay->Result(), 2);
}

} // namespace
} // namespace zentara::services
