#include "server/FairQueue.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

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

TEST_F(FairQueueTest, AClientWithNothingWaitingGoesBeforeTheBacklogsButOncePerRound) {
    for (const char* client : {"a", "b"}) {
        for (int index = 1; index <= 3; ++index)
            queue.Push(client, Named(fmt::format("{}{}", client, index)));
    }
    queue.Pop()();
    queue.Pop()();
    // In the middle of the backlogs, one who asks now is next, and those who come after it in this round too.
    queue.Push("c", Named("c1"));
    queue.Push("d", Named("d1"));
    queue.Pop()();
    // Served in this round already: it waits for the others' turns.
    queue.Push("c", Named("c2"));
    queue.Pop()();
    queue.Pop()();
    // The next round has begun with a2; it may go before b2 again.
    queue.Push("d", Named("d2"));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"a1", "b1", "c1", "d1", "a2", "d2", "b2", "c2", "a3", "b3"}));
}

TEST_F(FairQueueTest, WhereNewcomersGoFirstTheLastToComeIsServedFirstInItsRound) {
    FairQueue newcomersFirst(FairQueue::Newcomers::First);
    for (const char* job : {"a1", "a2", "b1", "b2"})
        newcomersFirst.Push(std::string(1, job[0]), Named(job));
    newcomersFirst.Pop()();
    newcomersFirst.Push("c", Named("c1"));
    newcomersFirst.Push("d", Named("d1"));
    newcomersFirst.Push("a", Named("a3"));
    // a came before them and has its job of the round still to come: theirs go first, the last to come first. a's
    // backlog waits for the rounds to come.
    while (!newcomersFirst.IsEmpty())
        newcomersFirst.Pop()();
    EXPECT_EQ(done, (std::vector<std::string>{"b1", "d1", "c1", "a1", "b2", "a2", "a3"}));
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
