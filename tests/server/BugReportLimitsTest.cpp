// A flood of bug reports, tried on loopback. 127.0.0.1 is the attacker; 127.0.0.2 stands for another player's machine.

#include "core/Json.h"
#include "core/Text.h"
#include "protocol/BugReport.h"
#include "server/Server.h"
#include "server/storage/Database.h"
#include "support/backend/RawConnection.h"
#include "support/backend/TestServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace zentara::server {
namespace {

using protocol::ZentaraBugReport;
using support::CallOn;
using support::RawConnection;
using Reply = support::RawReply;
namespace Rules = protocol::BugReportRules;

constexpr const char* Attacker = "127.0.0.1";
constexpr const char* Owner = "127.0.0.2";

constexpr int Created = 200;
constexpr int TooManyRequests = 429;
constexpr int RefusedByTheFunction = 422;

std::string SignIn(RawConnection& connection) {
    return CallOn(connection, "Authentication/SignInAnonymously").Token();
}

std::string Sent(const ZentaraBugReport& report) {
    return fmt::format(R"({{"report":{}}})", core::ToJson(report));
}

/// Every field at its longest, in characters that take three bytes each.
ZentaraBugReport LargestReport() {
    const auto full = [](int length) {
        std::string text;
        for (int index = 0; index < length; ++index)
            text += "€";
        return text;
    };
    return {.PlayerName = full(Rules::MaxPlayerNameLength),
            .SenderEmail = "a@b.de" + std::string(Rules::MaxEmailLength - 6, 'e'),
            .Category = "Other",
            .Subject = full(Rules::MaxSubjectLength),
            .Description = full(Rules::MaxDescriptionLength),
            .ReproductionSteps = full(Rules::MaxStepsLength),
            .ExpectedResult = full(Rules::MaxResultLength),
            .ActualResult = full(Rules::MaxResultLength),
            .GameVersion = full(Rules::MaxDeviceDetailLength),
            .Platform = full(Rules::MaxDeviceDetailLength),
            .DeviceModel = full(Rules::MaxDeviceDetailLength)};
}

/// What the game's form needs at least, so that the share of each report beyond its texts counts most.
ZentaraBugReport SmallestReport() {
    return {.PlayerName = "A", .SenderEmail = "a@b.de", .Category = "Other", .Subject = "B", .Description = "C"};
}

/// Small enough that a flood reaches it in a few hours of new accounts, large enough for all the open reports that
/// one account may keep.
constexpr int64_t FloodBudget = 1'000'000;

ServerLimits WithBudget(ServerLimits limits, int64_t bytes) {
    limits.bugReportBytes = bytes;
    return limits;
}

class BugReportLimits : public testing::Test {
protected:
    Reply Send(RawConnection& connection, const std::string& token) {
        return CallOn(connection, "ZentaraBackend/SubmitBugReport", largest, token);
    }

    int64_t Stored() { return server.Store().Number("SELECT count(*) FROM bug_reports"); }

    const ServerLimits defaults{};
    support::TestServer server{{.limits = WithBudget(defaults, FloodBudget)}};
    support::TestPlayer& root = server.AddAdministrator("Root");
    const std::string& url = server.Address().url;
    const std::string largest = Sent(LargestReport());
};

TEST_F(BugReportLimits, AFloodFromOneAccountAndAddressStoresABoundedAmountAndDropsNothing) {
    // The game's own form, a few reports in a minute, goes through.
    RawConnection owner(url, Owner);
    const std::string ownerToken = SignIn(owner);
    for (int report = 0; report < 3; ++report) {
        server.SetTime(server.Now().AddSeconds(20));
        EXPECT_EQ(Send(owner, ownerToken).status, Created) << report;
    }

    // One account on one keep-alive connection is slowed down at once.
    RawConnection flood(url, Attacker);
    std::string token = SignIn(flood);
    int accepted = 0;
    Reply refused;
    for (int call = 0; call < 50; ++call) {
        const Reply reply = Send(flood, token);
        accepted += reply.status == Created;
        if (reply.status != Created)
            refused = reply;
    }
    EXPECT_EQ(accepted, defaults.bugReportsPerAccount.burst);
    EXPECT_EQ(refused.status, TooManyRequests);
    EXPECT_TRUE(core::Contains(refused.head, "Retry-After: ")) << refused.head;
    EXPECT_TRUE(core::Contains(refused.body, "too often")) << refused.body;

    // Waiting does not let an account keep more than its open reports.
    server.SetTime(server.Now().AddSeconds(3600));
    for (int call = 0; call < 20 && refused.status != RefusedByTheFunction; ++call)
        refused = Send(flood, token);
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM bug_reports WHERE status = 'New'"),
              3 + defaults.openBugReportsPerAccount);
    EXPECT_TRUE(core::Contains(refused.body, std::to_string(protocol::BugReportErrors::TooManyOpen)) &&
                core::Contains(refused.body, "not resolved"))
        << refused.body;

    // New accounts of the address, given all the time they want, fill the store to its budget and no further.
    const std::string firstId = server.Store().Texts("SELECT id FROM bug_reports ORDER BY number LIMIT 1").at(0);
    for (int hour = 0; hour < 40 && refused.body.find("as many bug reports as it keeps") == std::string::npos; ++hour) {
        server.SetTime(server.Now().AddSeconds(3600));
        token = SignIn(flood);
        for (int call = 0; call < defaults.openBugReportsPerAccount; ++call)
            refused = Send(flood, token);
    }
    EXPECT_TRUE(core::Contains(refused.body, std::to_string(protocol::BugReportErrors::StoreFull))) << refused.body;
    const int64_t stored = Stored();
    const Reply ownerRefused = Send(owner, ownerToken);
    EXPECT_EQ(ownerRefused.status, RefusedByTheFunction);
    EXPECT_TRUE(core::Contains(ownerRefused.body, "as many bug reports as it keeps")) << ownerRefused.body;
    EXPECT_EQ(Stored(), stored);

    // The administrator's list stays within the budget, short of it by less than a report, and nothing was dropped
    // to make room.
    const auto reports = server.Await(root.services.bugReports.GetAdminAsync());
    const size_t listBytes = core::ToJson(reports).size();
    EXPECT_LE(listBytes, FloodBudget);
    EXPECT_GT(listBytes + core::ToJson(reports.front()).size(), FloodBudget - FloodBudget / 100);
    EXPECT_EQ(reports.back().Id, firstId);
    server.Await(root.services.bugReports.DeleteAdminAsync(reports.front().Id));
    EXPECT_EQ(Send(owner, ownerToken).status, Created);
}

TEST_F(BugReportLimits, TheBudgetBoundsTheListOfLargeAndOfSmallReportsAlike) {
    constexpr int64_t Budget = 100'000;
    const struct {
        std::string_view what;
        ZentaraBugReport report;
    } cases[] = {{"largest", LargestReport()}, {"smallest", SmallestReport()}};
    for (const auto& [what, report] : cases) {
        SCOPED_TRACE(what);
        support::TestServer own{{.limits = WithBudget(ServerLimits::ForOnePlayer(), Budget)}};
        support::TestPlayer& administrator = own.AddAdministrator("Root");
        RawConnection player(own.Address().url, Attacker);
        const std::string token = SignIn(player);
        const std::string sent = Sent(report);
        Reply reply;
        int accepted = 0;
        for (; accepted < 1000; ++accepted) {
            reply = CallOn(player, "ZentaraBackend/SubmitBugReport", sent, token);
            if (reply.status != Created)
                break;
        }
        EXPECT_TRUE(core::Contains(reply.body, std::to_string(protocol::BugReportErrors::StoreFull))) << reply.body;
        const auto reports = own.Await(administrator.services.bugReports.GetAdminAsync());
        ASSERT_EQ(static_cast<int>(reports.size()), accepted);
        const size_t listBytes = core::ToJson(reports).size();
        EXPECT_LE(listBytes, Budget);
        // Refused because the next report would pass the budget, not long before.
        EXPECT_GT(listBytes + core::ToJson(reports.front()).size(), Budget - Budget / 5);
    }
}

TEST_F(BugReportLimits, TheServerInsideTheGameTakesReportsAsFastAsItsPlayerSendsThem) {
    support::TestServer own; // with the limits of the game's own server
    RawConnection player(own.Address().url, Attacker);
    const std::string token = SignIn(player);
    for (int report = 0; report < 30; ++report)
        ASSERT_EQ(CallOn(player, "ZentaraBackend/SubmitBugReport", largest, token).status, Created) << report;
}

int64_t FileBytes(const std::string& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<int64_t>(bytes);
}

TEST_F(BugReportLimits, TheLogComesBackToItsSizeAfterAFlood) {
    const std::string file = DatabaseFileIn(server.DataFolder());
    const std::string log = file + "-wal";
    Database& store = server.Store();
    const int64_t pageBytes = store.Number("PRAGMA page_size");
    // About 1,000 pages, as the server copies the log back at that size.
    const int64_t usualLogBytes = 32 + 1000 * (24 + pageBytes);

    // A reader that holds its view, as a long list of reports did, keeps the log from being copied back while a
    // flood goes on, so that it grows far beyond its usual size.
    Database reader(file);
    {
        const Transaction view(reader, Transaction::Kind::Reads);
        reader.Number("SELECT count(*) FROM players");
        store.Execute("CREATE TABLE flood (bytes BLOB)");
        for (int write = 0; write < 40; ++write)
            store.Execute("INSERT INTO flood VALUES (zeroblob(?))", 256 * 1024);
        ASSERT_GT(FileBytes(log), 2 * usualLogBytes);
    }

    // Once the reader has gone, the server's own writes copy the log back and cut it to size.
    RawConnection owner(url, Owner);
    const std::string token = SignIn(owner);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (FileBytes(log) > usualLogBytes && std::chrono::steady_clock::now() < until) {
        server.SetTime(server.Now().AddSeconds(3600));
        CallOn(owner, "Authentication/GetPlayerInfo", "{}", token);
        CallOn(owner, "ZentaraBackend/SubmitBugReport", largest, token);
        server.Store().Execute("DELETE FROM bug_reports");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LE(FileBytes(log), usualLogBytes);
}

TEST_F(BugReportLimits, TheLogComesBackToItsSizeAfterAFloodThatNothingFollows) {
    const std::string file = DatabaseFileIn(server.DataFolder());
    const std::string log = file + "-wal";
    const int64_t usualLogBytes = 32 + 1000 * (24 + server.Store().Number("PRAGMA page_size"));
    RawConnection owner(url, Owner);
    const std::string token = SignIn(owner);

    // The flood's last write is the server's own, while a reader still holds its view: that checkpoint cannot copy
    // the log back, and no later commit asks for another.
    Database reader(file);
    {
        const Transaction view(reader, Transaction::Kind::Reads);
        reader.Number("SELECT count(*) FROM players");
        server.Store().Execute("CREATE TABLE flood (bytes BLOB)");
        for (int write = 0; write < 40; ++write)
            server.Store().Execute("INSERT INTO flood VALUES (zeroblob(?))", 256 * 1024);
        ASSERT_EQ(CallOn(owner, "ZentaraBackend/SubmitBugReport", largest, token).status, Created);
        ASSERT_GT(FileBytes(log), 2 * usualLogBytes);
    }

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (FileBytes(log) > usualLogBytes && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LE(FileBytes(log), usualLogBytes);
}

} // namespace
} // namespace zentara::server
