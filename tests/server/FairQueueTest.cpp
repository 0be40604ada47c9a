#include "server/limits/FairQueue.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace zentara::server {
namespace {

/// Each job notes its name when done.
class FairQueueTest : public testing::Test {
protected:
    FairQueue::Job Named(std::string name) {
        return [this, name = std::move(name)] { done.push_back(name); };
    }

    std::vector<std::string> Drain() {
        while (!queue.IsEmpty())
            queue.Pop()();
        return std::exchange(done, {});
    }

    FairQueue queue;
    std::vector<std::string> done;
};

TEST_F(FairQueueTest, ClientsTakeTurnsAndEachKeepsItsOwnOrder) {
    using Jobs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        Jobs pushed;
        std::vector<std::string> done;
    };
    const Case cases[] = {
        {"one client's backlog",
         {{"a", "a1"}, {"a", "a2"}, {"a", "a3"}, {"a", "a4"}, {"b", "b1"}, {"c", "c1"}, {"c", "c2"}},
         {"a1", "b1", "c1", "a2", "c2", "a3", "a4"}},
        {"jobs without a client, as from one", {{"", "x"}, {"", "y"}, {"", "z"}}, {"x", "y", "z"}},
        {"pushed in any mix",
         {{"b", "b1"}, {"a", "a1"}, {"b", "b2"}, {"b", "b3"}, {"a", "a2"}},
         {"b1", "a1", "b2", "a2", "b3"}},
    };
    for (const Case& test : cases) {
        for (const auto& [client, name] : test.pushed)
            queue.Push(client, Named(name));
        EXPECT_EQ(Drain(), test.done) << test.what;
    }
}

TEST_F(FairQueueTest, AClientComingBackWaitsForThoseAlreadyWaiting) {
    queue.Push("a", Named("a1"));
    queue.Push("b", Named("b1"));
    queue.Push("b", Named("b2"));
    queue.Pop()();
    // Its turn had passed with its last job, so it comes after the client who is waiting now.
    queue.Push("a", Named("a2"));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(FairQueueTest, ARoundEndsWithItsLastTurnSoThatWhoComesNextJoinsTheNextOne) {
    // Served while no other client waited: its round is over, and it comes back before those who come after it.
    queue.Push("fair", Named("fair1"));
    queue.Pop()();
    queue.Push("fair", Named("fair2"));
    for (const char* client : {"a", "b", "c"})
        queue.Push(client, Named(fmt::format("{}1", client)));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"fair1", "fair2", "a1", "b1", "c1"}));
    // The same when the round that ended leaves backlogs for the next: it joins that one at its end, before newcomers.
    queue.Push("a", Named("a1"));
    queue.Push("a", Named("a2"));
    queue.Push("fair", Named("fair1"));
    queue.Pop()();
    queue.Pop()();
    queue.Push("fair", Named("fair2"));
    queue.Push("b", Named("b1"));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a1", "fair1", "a2", "fair2", "b1"}));
}

TEST_F(FairQueueTest, AClientWithNothingWaitingJoinsTheRoundAtItsEndButOncePerRound) {
    for (const char* client : {"a", "b"}) {
        for (int index = 1; index <= 3; ++index)
            queue.Push(client, Named(fmt::format("{}{}", client, index)));
    }
    queue.Pop()();
    queue.Push("c", Named("c1"));
    queue.Pop()();
    // The first round still has c's turn to come, after b's: d joins it behind c.
    queue.Push("d", Named("d1"));
    queue.Pop()();
    // Served in this round already: it waits for the next.
    queue.Push("c", Named("c2"));
    queue.Pop()();
    queue.Pop()();
    // The second round has begun with a2: d, served in the first, joins it at its end.
    queue.Push("d", Named("d2"));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2", "a3", "b3"}));
}

TEST_F(FairQueueTest, ClientsThatComeAgainAndAgainWithOneJobPassNoneThatWaits) {
    // Many clients keep one job each, a few of them at hand at a time as on a pool's threads; each comes again as soon
    // as its job ends. One that comes in the middle of it with two jobs waits for one job of each at most, for either.
    constexpr int Clients = 40;
    constexpr int AtHand = 4;
    constexpr int FairComesAt = Clients / 2;
    std::deque<std::string> atHand;
    const auto handOut = [&] {
        queue.Pop()();
        atHand.push_back(done.back());
    };
    for (int index = 0; index < Clients; ++index)
        queue.Push(fmt::format("flood{}", index), Named(fmt::format("flood{}", index)));
    for (int index = 0; index < AtHand; ++index)
        handOut();
    for (int step = 0; step < 4 * Clients; ++step) {
        if (step == FairComesAt) {
            queue.Push("fair", Named("fair 1"));
            queue.Push("fair", Named("fair 2"));
        }
        const std::string ended = atHand.front();
        atHand.pop_front();
        if (!ended.starts_with("fair"))
            queue.Push(ended, Named(ended));
        handOut();
    }
    const auto at = [&](const std::string& name) { return std::find(done.begin(), done.end(), name) - done.begin(); };
    ASSERT_LT(at("fair 2"), std::ssize(done));
    EXPECT_LE(at("fair 1") - (AtHand + FairComesAt), Clients);
    EXPECT_LE(at("fair 2") - at("fair 1") - 1, Clients);
}

TEST_F(FairQueueTest, OnlyTheClientWithTooManyWaitingIsRefused) {
    constexpr size_t MostWaiting = 3;
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(queue.TryPush("a", Named("a"), MostWaiting)) << index;
    EXPECT_FALSE(queue.TryPush("a", Named("refused"), MostWaiting));
    EXPECT_TRUE(queue.TryPush("b", Named("b"), MostWaiting));
    // What must not be refused passes the limit, and counts towards it.
    queue.Push("a", Named("a"));
    queue.Pop()();
    EXPECT_FALSE(queue.TryPush("a", Named("refused"), MostWaiting));
    queue.Pop()();
    queue.Pop()();
    EXPECT_TRUE(queue.TryPush("a", Named("a"), MostWaiting));
    // A refused job is dropped, never done.
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "b", "a", "a", "a", "a"}));
}

} // namespace
} // namespace zentara::server
