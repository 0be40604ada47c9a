/*
 * Checks which share a MemoryBudget closes once the total passes its limit, and how a CloseLog
 * gathers the notes of such closes into few lines. The budget test replays tables of holdings step
 * by step and collects which closers ran. The log test hands made-up times to Note and Flush and
 * reads the lines back through a LogCapture, so it never has to sleep.
 */
#include "server/limits/MemoryBudget.h"
#include "server/limits/CloseLog.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zentara::server {
namespace {

// The expected closes fit a limit that may be reached but not passed, and an even part for each
// address. In the first case a holds 910 and b 200, so 1110 exceeds 1000; a is over its 500, its
// largest share of 110 goes, and the 1000 left closes nothing more.
TEST(MemoryBudgetTest, TheAddressHoldingTheMostGivesWayAndNoneWithinItsPart) {
    struct Step {
        int share;
        const char* address;
        // What the share holds from this step on, not an addition: a later step of the same share
        // replaces the amount.
        size_t bytes;
        /// Whether closing the share's connection frees it; a body that waits for its call does not.
        bool closable = true;
    };
    struct Case {
        const char* what;
        size_t budget;
        std::vector<Step> steps;
        std::set<int> closed;
    };
    const Case cases[] = {
        {"many small holders of one address against one fresh large one",
         1000,
         {{0, "a", 110},
          {1, "a", 100},
          {2, "a", 100},
          {3, "a", 100},
          {4, "a", 100},
          {5, "a", 100},
          {6, "a", 100},
          {7, "a", 100},
          {8, "a", 100},
          {9, "b", 200}},
         {0}},
        {"the largest of the address first", 1000, {{0, "a", 300}, {1, "a", 600}, {2, "b", 200}}, {1}},
        {"one address alone", 1000, {{0, "a", 600}, {1, "a", 500}}, {0}},
        {"of two over their parts, the one holding more",
         900,
         {{0, "a", 500}, {1, "b", 350}, {2, "b", 50}, {3, "c", 100}},
         {0}},
        {"what no close frees is never chosen, nor an address within its part for its sake",
         1000,
         {{0, "a", 900, false}, {1, "b", 200}},
         {}},
        {"until the address within its part grows past it",
         1000,
         {{0, "a", 900, false}, {1, "b", 200}, {1, "b", 600}},
         {1}},
        {"a share is chosen by what it holds now",
         1000,
         {{0, "a", 600}, {1, "a", 300}, {0, "a", 100}, {1, "a", 700}, {2, "b", 300}},
         {1}},
        {"an address whose shares shrank gives way after the one that grew",
         1000,
         {{0, "a", 500}, {1, "b", 450}, {0, "a", 50}, {1, "b", 600}, {2, "a", 400}},
         {1}},
        {"a connection that serves another client counts under it only, as one behind a proxy does",
         1000,
         {{0, "a", 500}, {1, "a", 400}, {0, "b", 500}, {2, "c", 200}},
         {0}},
        {"a share that is closing no longer counts against the others",
         1000,
         {{0, "a", 800}, {1, "a", 400}, {2, "b", 300}, {0, "a", 900}},
         {0}},
    };
    for (const Case& test : cases) {
        MemoryBudget budget(test.budget);
        std::map<int, MemoryBudget::Share> shares;
        std::map<int, std::string> addresses;
        std::set<int> closed;
        for (const Step& step : test.steps) {
            // A share of another address in place of the one it had, as a connection opens when its client changes.
            if (addresses[step.share] != step.address) {
                // Stays empty for a share that no close can free. A share's first step comes here
                // too, as operator[] makes an empty address that differs from the step's.
                MemoryBudget::Closer close;
                if (step.closable)
                    close = [&closed, share = step.share] { EXPECT_TRUE(closed.insert(share).second); };
                // Assigning over the old share ends it, so its bytes leave the former address. In
                // the proxy case a falls from 900 to 400, and share 0 counts its 500 under b.
                shares[step.share] = budget.Open(step.address, std::move(close));
                addresses[step.share] = step.address;
            }
            shares.at(step.share).Hold(step.bytes);
        }
        EXPECT_EQ(closed, test.closed) << test.what;
        EXPECT_EQ(budget.ClosedCount(), test.closed.size()) << test.what;
        shares.clear();
        EXPECT_EQ(budget.HeldBytes(), 0u) << test.what;
    }
}

TEST(MemoryBudgetTest, ClosesAreLoggedAtMostOnceASecondWithHowManySinceTheLastLine) {
    const support::LogCapture log;
    CloseLog closes;
    const auto start = CloseLog::Clock::now();
    const auto at = [&](int milliseconds) { return start + std::chrono::milliseconds(milliseconds); };
    const auto lines = [&] {
        std::vector<std::string> found;
        const std::string text = log.Text();
        for (size_t from = text.find("Closed "); from != text.npos; from = text.find("Closed ", from + 1))
            found.push_back(text.substr(from, text.find('\n', from) - from));
        return found;
    };

    // The first note has no line before it and is written at once; those at 300 and 600 are
    // gathered, and the flush at 900 still falls within the second.
    closes.Note("the server is short of memory", "127.0.0.2", 100'000, at(0));
    closes.Note("the server is short of memory", "127.0.0.3", 200'000, at(300));
    closes.Note("its output was left unread", "127.0.0.4", 300'000, at(600));
    closes.Flush(at(900));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "Closed 1 connection since the last such line; the latest, of 127.0.0.2, held 100000 "
                          "bytes: the server is short of memory.");
    // The end of a burst shows a second later, without waiting for another close.
    closes.Flush(at(1000));
    closes.Flush(at(1200));
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[1], "Closed 2 connections since the last such line; the latest, of 127.0.0.4, held 300000 "
                          "bytes: its output was left unread.");
    closes.Note("the server is short of memory", "127.0.0.5", 1, at(1500));
    EXPECT_EQ(lines().size(), 2u);
    // The second runs from the line written at 1000: 1500 was too early, 2100 is late enough, and
    // the note writes the line without a flush.
    closes.Note("the server is short of memory", "127.0.0.6", 2, at(2100));
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(closes.NotedCount(), 5u);
}

} // namespace
} // namespace zentara::server
