/*
 * Runs the update check against a few made-up web pages and a clock moved by hand, so that
 * durations can be compared exactly. A client starts its check when it is built; the fixture then
 * steps clock and scheduler until the check ends, and the tests look at whether the game stays
 * blocked. Version comparison and command line lookup are tested directly.
 */
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "net/HttpTransport.h"
#include "net/WebSocket.h"
#include "services/CommandLine.h"
#include "services/ZentaraUpdateClient.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>
#include <map>

namespace zentara::services {
namespace {

/// A few web pages; any other address never answers.
class Web final : public net::HttpTransport {
public:
    std::unique_ptr<net::WebSocket> OpenWebSocket(const std::string&, const std::string&) override { return nullptr; }

    Task<net::HttpResponse> Send(net::HttpRequest request) override {
        // A page is a status, a body and, for a redirect, its target. The address "moved" leads to
        // a newer version, "downgrade" leaves https for http, and "loop" points at itself.
        const std::map<std::string, net::HttpResponse> pages = {
            {"https://z.test/new", {200, R"({"version":"1.10","mandatory":false,"releaseNotes":["A","B"]})"}},
            {"https://z.test/same", {200, R"({"version":"v1.2.0"})"}},
            {"https://z.test/blank", {200, "{}"}},
            {"https://z.test/broken", {200, "<html>"}},
            {"https://z.test/gone", {404}},
            {"https://z.test/moved", {302, "", "https://z.test/new"}},
            {"https://z.test/downgrade", {302, "", "http://z.test/new"}},
            {"https://z.test/loop", {302, "", "https://z.test/loop"}},
        };
        // Known pages are answered before the task is returned. For other addresses the promise
        // stays open, which is how a silent server is played.
        const core::Promise<net::HttpResponse> response;
        if (pages.contains(request.url))
            response.Resolve(pages.at(request.url));
        return response.GetTask();
    }
};

std::string ConfigFor(const std::string& url) {
    return R"({"versionManifestUrl":")" + url + "\"}";
}

class UpdateClientTest : public testing::Test {
protected:
    // Steps by quarter seconds, which a double holds exactly, so callers may compare the result
    // with ==. A check that does not end is given up after 60 seconds instead of hanging the test.
    double SecondsUntilChecked(const ZentaraUpdateClient& client) {
        const double start = clock.UnscaledTime();
        while (client.IsChecking() && clock.UnscaledTime() < start + 60) {
            EXPECT_TRUE(client.BlocksGame());
            EXPECT_EQ(client.Notice(), nullptr);
            // Time moves first, so that the update after it finds the tasks that have come due.
            clock.Advance(0.25);
            scheduler.Update();
        }
        return clock.UnscaledTime() - start;
    }

    Web web;
    // Declared before the scheduler, which is built from it.
    core::ManualClock clock;
    core::Scheduler scheduler{clock};
};

TEST_F(UpdateClientTest, AnythingButANewerVersionLetsTheGameStart) {
    // Even without a configuration the check takes 2.5 seconds, and a prompt answer does not
    // shorten it. The silent address ends at 6.25: after 24 steps the clock shows 6.0 and the
    // client still waits, and the 25th step is the first one past the limit.
    const struct {
        std::optional<std::string> configuration;
        std::string warning;
        double seconds = 2.5;
    } cases[] = {
        {std::nullopt, ""},
        {ConfigFor(" "), ""},
        {ConfigFor("https://example.invalid/version.json"), ""},
        {ConfigFor("https://z.test/same"), ""},
        {ConfigFor("https://z.test/blank"), ""},
        {"{", "Zentara update configuration is invalid: "},
        {ConfigFor("http://z.test/new"), "Zentara update manifest URL is invalid."},
        {ConfigFor("https://z.test/broken"), "Zentara version manifest is invalid: "},
        {ConfigFor("https://z.test/gone"), "Zentara update check failed: HTTP 404"},
        {ConfigFor("https://z.test/downgrade"), "Zentara update check failed: Redirected"},
        {ConfigFor("https://z.test/loop"), "Zentara update check failed: Too many"},
        {ConfigFor("https://z.test/silent"), "Zentara update check timed out after six seconds; starting game.", 6.25},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.configuration.value_or("no configuration"));
        // A new capture for each row, so that a warning of an earlier row cannot count for this
        // one.
        const support::LogCapture log;
        const ZentaraUpdateClient client({row.configuration, "", "1.2"}, web, scheduler, clock);
        EXPECT_EQ(SecondsUntilChecked(client), row.seconds);
        EXPECT_FALSE(client.BlocksGame());
        // A row without a warning demands an empty log; the others need only contain the given
        // beginning.
        EXPECT_TRUE(row.warning.empty() ? log.Text().empty() : log.Contains(row.warning)) << log.Text();
    }
}

TEST_F(UpdateClientTest, ANewerVersionBlocksForGoodAndOffersTheWebSite) {
    bool opened = false;
    // The second value goes before the address in the configuration: "same" offers nothing newer
    // than 1.2, whereas "moved" redirects to 1.10.
    ZentaraUpdateClient client(
        {ConfigFor("https://z.test/same"), "https://z.test/moved", "1.2", [&] { opened = true; }}, web, scheduler,
        clock);
    EXPECT_EQ(SecondsUntilChecked(client), 2.5);
    EXPECT_TRUE(client.BlocksGame());
    ASSERT_NE(client.Notice(), nullptr);
    EXPECT_EQ(ZentaraUpdateClient::FormatReleaseNotes(client.Notice()->releaseNotes), "• A\n\n• B");

    client.BeginUpdate();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(client.Status().empty());
}

TEST(VersionTest, ComparesNumberByNumber) {
    // Parts compare as numbers, so 2 is below 10. Missing, empty or non-numeric parts count as 0:
    // "1..1" reads as 1, 0, 1 and beats "1.0". Text after the digits is ignored, and a part too
    // large for a 32-bit integer still counts as larger than 5.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.10", -1}, {" v1.0", "1.0.0", 0},  {"1.2b", "1.2", 0},           {"1.2.3-rc1", "1.2.3", 0},
        {"1..1", "1.0", 1},  {"", "Vv0.beta.-4", 0}, {"1.5", "1.99999999999", -1},
    };
    for (const auto& [left, right, expected] : cases) {
        EXPECT_EQ(ZentaraUpdateClient::CompareVersions(left, right), expected) << left << " against " << right;
        // Swapping the sides must flip the sign, and 0 stays 0.
        EXPECT_EQ(ZentaraUpdateClient::CompareVersions(right, left), -expected) << right << " against " << left;
    }
}

TEST(CommandLineTest, FindsTheFirstValueInAnyCase) {
    EXPECT_EQ(GetCommandLineValue({"zentara", "-NIMBOprofile", "a", "-nimboProfile", "b"}, ProfileOption), "a");
    // An option at the very end has no value after it and yields an empty text.
    EXPECT_EQ(GetCommandLineValue({"zentara", "-nimboProfile"}, ProfileOption), "");
}

} // namespace
} // namespace zentara::services
