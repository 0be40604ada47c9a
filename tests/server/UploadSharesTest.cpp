// How the server shares its upload among client addresses: an address past its rate of answer bytes waits, and no
// other waits for it.

#include "server/limits/UploadShares.h"
#include "server/http/HttpServer.h"
#include "server/limits/MemoryBudget.h"
#include "support/backend/RawConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace zentara::server {
namespace {

using std::chrono::milliseconds;
using support::RawConnection;

TEST(UploadSharesTest, AnAnswerWaitsUntilItsAddressRateHasPaidForIt) {
    struct Step {
        const char* address;
        size_t bytes;
        int atMilliseconds;
        int waitMilliseconds;
    };
    struct Case {
        const char* what;
        int64_t bytesPerSecond;
        std::vector<Step> steps;
    };
    // Each case at 1000 bytes a second with a burst of 2000, but for the one without a rate.
    const Case cases[] = {
        {"within the burst nothing waits, one byte past it a millisecond",
         1000,
         {{"a", 1500, 0, 0}, {"a", 500, 0, 0}, {"a", 1, 0, 1}}},
        {"answers past the burst queue up behind each other",
         1000,
         {{"a", 2000, 0, 0}, {"a", 1000, 0, 1000}, {"a", 1000, 0, 2000}, {"a", 500, 500, 2000}}},
        {"an answer larger than the burst waits only for what it takes beyond it", 1000, {{"a", 5000, 0, 3000}}},
        {"a quiet while refills the share, but never past the burst",
         1000,
         {{"a", 2000, 0, 0}, {"a", 1000, 1000, 0}, {"a", 3000, 60'000, 1000}}},
        {"each address has a share of its own", 1000, {{"a", 4000, 0, 2000}, {"b", 2000, 0, 0}, {"b", 1000, 0, 1000}}},
        {"a clock that goes back fills nothing", 1000, {{"a", 2000, 5000, 0}, {"a", 1000, 4000, 1000}}},
        {"without a rate nothing ever waits", 0, {{"a", 1'000'000'000, 0, 0}, {"a", 1'000'000'000, 0, 0}}},
    };
    for (const Case& test : cases) {
        UploadShares shares(test.bytesPerSecond, 2000);
        const UploadShares::Clock::time_point start{};
        for (const Step& step : test.steps) {
            const auto wait = shares.Take(step.address, step.bytes, start + milliseconds(step.atMilliseconds));
            EXPECT_EQ(std::chrono::round<milliseconds>(wait).count(), step.waitMilliseconds) << test.what;
        }
    }
}

TEST(UploadSharesTest, AFloodOfOneAddressIsSentNoMoreThanItsRateAndAFairCallDoesNotWaitForIt) {
    constexpr int64_t BytesPerSecond = 128 * 1024;
    constexpr int64_t BurstBytes = 32 * 1024;
    constexpr size_t AnswerBytes = 32 * 1024;
    constexpr int FloodConnections = 16;
    const std::string answer(AnswerBytes, 'x');
    HttpServer http({.answerBytesPerSecondPerAddress = BytesPerSecond, .answerBurstBytesPerAddress = BurstBytes},
                    [&](HttpRequest, Responder respond) {
                        respond({HttpResponse::Ok, answer});
                    });
    std::thread serving([&] { http.Run(2); });
    const std::string call = support::RawCall("ZentaraBackend/GetAlliances", "{}");

    // Before the first call: what the flood may have been sent at any moment since stays below its bound.
    const auto start = UploadShares::Clock::now();
    const auto allowedNow = [&] {
        const std::chrono::duration<double> elapsed = UploadShares::Clock::now() - start;
        return static_cast<double>(BurstBytes) + elapsed.count() * static_cast<double>(BytesPerSecond);
    };
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < FloodConnections; ++index) {
        flood.push_back(std::make_unique<RawConnection>(http.Url(), "127.0.0.2"));
        flood.back()->Send(call);
    }

    RawConnection fair(http.Url(), "127.0.0.1");
    fair.Send(call);
    EXPECT_EQ(support::ReadReply(fair.ReceiveResponse()).body, answer);
    // The flood's last answer is due seconds after its first, however slowly the machine runs.
    EXPECT_LT(std::ranges::count_if(flood, [](const auto& connection) { return connection->HasSentSomething(); }),
              FloodConnections);

    size_t received = 0;
    for (const auto& connection : flood) {
        const std::string response = connection->ReceiveResponse();
        EXPECT_EQ(support::ReadReply(response).body, answer);
        received += response.size();
        EXPECT_LE(static_cast<double>(received), allowedNow());
    }
    http.Stop();
    serving.join();
}

TEST(UploadSharesTest, AWaitingAnswerCountsInTheBudgetAndGivesBackItsShareWhenClosedForIt) {
    // An answer larger than the whole budget, and so slow a rate that an answer past the share waits for hours.
    constexpr size_t BudgetBytes = 1 << 20;
    constexpr size_t LargeBytes = BudgetBytes + BudgetBytes / 10;
    constexpr int64_t BytesPerSecond = 100;
    constexpr int64_t BurstBytes = 64 * 1024;
    const std::string large(LargeBytes, 'l');
    const std::string small(100, 's');
    HttpServer http({.clientMemoryBytes = BudgetBytes,
                     .answerBytesPerSecondPerAddress = BytesPerSecond,
                     .answerBurstBytesPerAddress = BurstBytes},
                    [&](HttpRequest request, Responder respond) {
                        respond({HttpResponse::Ok, request.path.ends_with("Large") ? large : small});
                    });
    std::thread serving([&] { http.Run(2); });

    // The large answer waits for its share, and what it holds meanwhile is more than the budget: it gives way.
    RawConnection waiting(http.Url(), "127.0.0.2");
    waiting.Send(support::RawCall("ZentaraBackend/Large", "{}"));
    EXPECT_TRUE(waiting.IsClosed());
    EXPECT_EQ(http.ClientMemory().ClosedCount(), 1u);

    // It was never sent, so the address's share is whole again, and a small answer goes at once.
    RawConnection next(http.Url(), "127.0.0.2");
    next.Send(support::RawCall("ZentaraBackend/Small", "{}"));
    EXPECT_EQ(support::ReadReply(next.ReceiveResponse()).body, small);
    http.Stop();
    serving.join();
}

} // namespace
} // namespace zentara::server
