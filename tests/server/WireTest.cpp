/*
 * Sends raw bytes to a running server and checks the status, body and connection state that come
 * back, then looks at the store for what the call left behind. Most tests start a server, build
 * requests by hand so that they can be malformed, and open a new connection for each case, since a
 * refusal may close the old one. Counting the players that are not bots shows whether a call ran:
 * a sign-in that gets through adds one. The storage tests at the end provoke database faults and
 * check that stored data survives them.
 */
#include "core/Text.h"
#include "support/backend/RawConnection.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zentara::server {
namespace {

using support::RawCall;
using support::RawConnection;

constexpr const char* SignInPage = "GET /sign-in HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Takes the three characters after the nine of "HTTP/1.1 ", so "HTTP/1.1 404 ..." gives "404". A
// response shorter than nine characters makes substr throw, which fails the test.
std::string StatusOf(const std::string& response) {
    return response.substr(std::string_view("HTTP/1.1 ").size(), 3);
}

TEST(WireTest, BadInputGetsAClearErrorAndChangesNothing) {
    support::TestServer server;
    const auto signIn = [](std::string_view body) { return RawCall("Authentication/SignInAnonymously", body); };
    // The reason is text because it is spliced into the JSON that the response must contain. The
    // comma matched after it keeps reason 5 from also matching a number such as 50.
    const struct {
        std::string request;
        const char* status;
        const char* reason;
    } cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", "400", "5"},
        {"GET /v1/Authentication/SignInAnonymously HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "400", "5"},
        {RawCall("ZentaraBackend/Nothing\xff", "{}"), "404", "7"},
        {RawCall("ZentaraBackend/SignInAnonymously", "{}"), "404", "7"},
        {signIn("{"), "400", "5"},
        {signIn("[]"), "400", "5"},
        {signIn("{\"a\":\"\xff\"}"), "400", "5"},
        {signIn(std::string(100'000, '[')), "400", "5"},
        {signIn("{}" + std::string(HttpServer::MaxBodyBytes, ' ')), "413", "5"},
        {"POST / HTTP/1.1\r\nX: " + std::string(100'000, 'x') + "\r\n\r\n", "431", "5"},
        {RawCall("Authentication/SignUp", R"({"userName":"ann","password":12345678})"), "400", "5"},
        {RawCall("Authentication/SignUp", R"({"userName":"ann","password":"short"})"), "400", "5"},
    };
    for (const auto& row : cases) {
        // Some requests run to 100,000 bytes and more, so only the beginning goes into the trace.
        SCOPED_TRACE(row.request.substr(0, 140));
        RawConnection connection(server.Address().url);
        connection.Send(row.request);
        const std::string response = connection.ReceiveResponse();
        EXPECT_EQ(StatusOf(response), row.status);
        EXPECT_TRUE(core::Contains(response, std::string("{\"Reason\":") + row.reason + ",")) << response;
    }
    // Checked once after all rows, on the server they share: a single row that signed somebody in
    // would show here.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM players WHERE NOT is_bot"), 0);
}

/// Bytes after a head that leaves its body's end in doubt are where a proxy in front may see another request, so the
/// server neither guesses nor reads on.
TEST(WireTest, ABodyOfUncertainLengthIsRefusedAndWhatFollowsNeverRuns) {
    support::TestServer server;
    // A complete call that would add a player if it ran. It follows each doubtful head in the same
    // send, so the player count tells whether the server took those bytes for a request.
    const std::string smuggled = RawCall("Authentication/SignInAnonymously", "{}");
    // The fields bring their own line ends, and the format adds only the empty line that closes
    // the head.
    const auto head = [](std::string_view fields, std::string_view version = "1.1") {
        return fmt::format("POST /v1/ZentaraBackend/GetChat HTTP/{}\r\n{}\r\n", version, fields);
    };
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {head("Transfer-Encoding: xchunked\r\n"), "501"},
        {head("Transfer-Encoding: identity\r\n"), "501"},
        {head("Transfer-Encoding: gzip\r\n"), "501"},
        {head("Transfer-Encoding: \u00a0chunked\r\n"), "501"},
        {head("Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n"), "501"},
        {head("Transfer-Encoding: chunked, identity\r\n"), "400"},
        {head("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n"), "400"},
        {head("Transfer-Encoding: ,\r\n"), "400"},
        {head("Transfer-Encoding: chunked\r\n", "1.0"), "400"},
        {head("Transfer-Encoding: xchunked\r\nContent-Length: 0\r\n"), "400"},
        {head("Content-Length: 0\r\nTransfer-Encoding: chunked\r\n"), "400"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.request);
        RawConnection connection(server.Address().url);
        connection.Send(row.request + smuggled);
        const std::string response = connection.ReceiveResponse();
        EXPECT_EQ(StatusOf(response), row.status);
        EXPECT_TRUE(core::Contains(response, "Connection: close\r\n")) << response;
        EXPECT_TRUE(core::Contains(response, "{\"Reason\":5,")) << response;
        // The answer alone is not enough: on a connection left open, the bytes after the head
        // could still be read as the next request.
        EXPECT_TRUE(connection.IsClosed());
    }
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM players WHERE NOT is_bot"), 0);

    // A final chunked coding is the one the server reads, and the connection goes on after it.
    RawConnection sound(server.Address().url);
    // The coding's name is matched whatever its case. The body is one chunk of two bytes, "{}",
    // then the zero chunk and an empty trailer, so the next call begins exactly where this one
    // ends.
    sound.Send(
        "POST /v1/Authentication/SignInAnonymously HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: Chunked\r\n\r\n"
        "2\r\n{}\r\n0\r\n\r\n" +
        smuggled);
    // The first answer is for the chunked call, the second for the one sent behind it.
    for (int call = 0; call < 2; ++call) {
        const std::string response = sound.ReceiveResponse();
        EXPECT_TRUE(core::Contains(response, "SessionToken")) << response;
    }
    // The count was zero before this connection, so both players come from its two calls.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM players WHERE NOT is_bot"), 2);
}

TEST(WireTest, AHeadOrTargetOverItsLimitIsRefusedAndTheConnectionCloses) {
    // The slash counts as part of the target, hence one "t" less: get(257) is one byte over a
    // limit of 256. The size must be at least 1, as 0 would wrap around.
    const auto get = [](size_t targetBytes, std::string_view fields = "") {
        return fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", std::string(targetBytes - 1, 't'), fields);
    };
    // Each field is tiny, at most 11 bytes, but together they make about 109,000: the head is too
    // large through the number of its fields, not through any one of them.
    std::string manyFields;
    for (int field = 0; field < 10'000; ++field)
        manyFields += fmt::format("X-{}: v\r\n", field);

    ServerOptions strict{.limits = ServerLimits::ForOnePlayer()};
    SetLimit(strict.limits, "head-bytes=1024");
    SetLimit(strict.limits, "target-bytes=256");
    support::TestServer byDefault;
    support::TestServer small(strict);
    // The rows hold references to the servers, which are therefore declared before the table. In
    // the last row the target is exactly at its limit of 256, so only the head, 1195 bytes in all,
    // is over its 1024.
    const struct {
        support::TestServer& server;
        std::string request;
        const char* status;
    } cases[] = {
        {byDefault, get(10, "X: " + std::string(1 << 20, 'x') + "\r\n"), "431"},
        {byDefault, get(10, manyFields), "431"},
        {byDefault, get(100'000), "414"},
        {small, get(257), "414"},
        {small, get(1000), "414"},
        {small, get(256, "X: " + std::string(900, 'x') + "\r\n"), "431"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.request.substr(0, 80));
        RawConnection connection(row.server.Address().url);
        connection.Send(row.request);
        const std::string response = connection.ReceiveResponse();
        EXPECT_EQ(StatusOf(response), row.status);
        EXPECT_TRUE(core::Contains(response, "{\"Reason\":5,")) << response;
        EXPECT_TRUE(connection.IsClosed());
    }

    // Just within both limits, the request is served and the connection stays.
    RawConnection within(small.Address().url);
    // This head comes to 795 bytes with a target of exactly 256. The 404 shows that it got past
    // the limits to the lookup of its path, and the page after it that the connection is still in
    // use.
    within.Send(get(256, "X: " + std::string(500, 'x') + "\r\n") + SignInPage);
    EXPECT_EQ(StatusOf(within.ReceiveResponse()), "404");
    EXPECT_TRUE(core::Contains(within.ReceiveResponse(), "<form"));
}

TEST(WireTest, ChunkLinesAndTrailersThatNeverEndAreRefusedBeforeTheyFillTheServer) {
    support::TestServer server;
    const std::string chunked =
        "POST /v1/ZentaraBackend/GetChat HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::string manyTrailers;
    // Each trailer is 113 bytes, small enough by itself; 9280 of them pass one mebibyte, and no
    // empty line ever ends them.
    while (manyTrailers.size() < (1 << 20))
        manyTrailers += "X-Trailer: " + std::string(100, 'x') + "\r\n";
    // Neither the chunk line nor the trailers are ever finished, so a server that waited for their
    // end before judging them would go on storing what arrives.
    const struct {
        const char* what;
        std::string request;
    } cases[] = {
        {"an endless chunk extension", chunked + "2;" + std::string(1 << 20, 'a')},
        {"endless trailers", chunked + "2\r\n{}\r\n0\r\n" + manyTrailers},
        {"a trailer larger than any field", chunked + "2\r\n{}\r\n0\r\nX: " + std::string(70'000, 'x') + "\r\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        RawConnection connection(server.Address().url);
        connection.Send(row.request);
        const std::string response = connection.ReceiveResponse();
        EXPECT_EQ(StatusOf(response), "413") << response;
        EXPECT_TRUE(connection.IsClosed());
    }
}

TEST(WireTest, StalledAndVanishedClientsDelayNobody) {
    const support::LogCapture log;
    support::TestServer server;
    const std::string call = RawCall("Authentication/SignUp", R"({"userName":"gone","password":"correct horse"})");
    const RawConnection stalled(server.Address().url);
    // All but the closing brace of the body, so the server is left waiting for one byte. The
    // connection stays open until the test ends.
    stalled.Send(call.substr(0, call.size() - 1));
    // The temporary is destroyed at the end of this statement, so the client is gone without
    // having read its answer.
    RawConnection(server.Address().url).Send(call);

    EXPECT_EQ(server.AddPlayer("Ann").services.profile.DisplayName(), "Ann");
}

TEST(WireTest, AClientThatTakesTooLongIsTold) {
    support::TestServer server({.listen = {.patienceMilliseconds = 250}});
    RawConnection slow(server.Address().url);
    // The empty line that would end the head never comes, so only the patience of 250 milliseconds
    // can bring an answer.
    slow.Send("POST /v1/Authentication/SignUp HTTP/1.1\r\n");
    EXPECT_EQ(StatusOf(slow.ReceiveResponse()), "408");
}

TEST(WireTest, OneConnectionServesThePageAndCallsInOrder) {
    support::TestServer server;
    RawConnection connection(server.Address().url);
    // Both requests go out in one send, before any answer is read, so the second must wait its
    // turn and its answer must come second.
    connection.Send(RawCall("Authentication/SignUp", R"({"userName":"ann","password":"correct horse"})") + SignInPage);
    EXPECT_TRUE(core::Contains(connection.ReceiveResponse(), "SessionToken"));
    EXPECT_TRUE(core::Contains(connection.ReceiveResponse(), "<form"));
}

/// A proxy in front and the server must agree on which host a request is for; a client that talks to the server as
/// to a proxy is served all the same.
TEST(WireTest, ARequestNamesItsHostOnceOrInItsTarget) {
    support::TestServer server;
    // Put before a path, this makes the absolute target that a client sends to a proxy.
    const std::string origin = server.Address().url;
    const auto signIn = [](std::string_view target, std::string_view fields, std::string_view version = "1.1") {
        return fmt::format("POST {} HTTP/{}\r\n{}Content-Length: 2\r\n\r\n{{}}", target, version, fields);
    };
    constexpr std::string_view Path = "/v1/Authentication/SignInAnonymously";
    // In HTTP/1.1 exactly one Host field is required, even when the target names the host, and two
    // are refused even when they agree. HTTP/1.0 may leave it out but not repeat it. The last row
    // is served although its scheme is in capitals and its Host differs from the target's.
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {signIn(Path, ""), "400"},
        {signIn(Path, "Host: 127.0.0.1\r\nHost: 127.0.0.2\r\n"), "400"},
        {signIn(Path, "Host: 127.0.0.1\r\nHost: 127.0.0.1\r\n"), "400"},
        {signIn(Path, "Host: 127.0.0.1\r\nHost: 127.0.0.1\r\n", "1.0"), "400"},
        {signIn(origin + std::string(Path), ""), "400"},
        {signIn(Path, "Host: 127.0.0.1\r\n"), "200"},
        {signIn(Path, "", "1.0"), "200"},
        {signIn(origin + std::string(Path), "Host: 127.0.0.1\r\n"), "200"},
        {signIn("HTTP://127.0.0.1:1" + std::string(Path) + "?from=proxy", "Host: elsewhere\r\n"), "200"},
    };
    int served = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.request);
        RawConnection connection(server.Address().url);
        connection.Send(row.request);
        const std::string response = connection.ReceiveResponse();
        EXPECT_EQ(StatusOf(response), row.status) << response;
        if (StatusOf(response) == "200")
            ++served;
        else
            EXPECT_TRUE(core::Contains(response, "{\"Reason\":5,")) << response;
    }
    // Each served call added exactly one player, and no refused call added any.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM players WHERE NOT is_bot"), served);
}

/// A client that asks first whether its body is welcome hears so at once, or hears the refusal without sending it.
TEST(WireTest, AClientThatWaitsBeforeItsBodyIsToldToGoOnOrRefusedAtOnce) {
    support::TestServer server;
    const auto head = [](size_t length, std::string_view expectation) {
        return fmt::format("POST /v1/Authentication/SignInAnonymously HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           "Expect: {}\r\nContent-Length: {}\r\n\r\n",
                           expectation, length);
    };
    for (const std::string_view expectation : {"100-continue", "100-Continue", " 100-continue "}) {
        SCOPED_TRACE(expectation);
        RawConnection waiting(server.Address().url);
        waiting.Send(head(2, expectation));
        // The body is sent only after this arrives, so a server that waited for the body first
        // would never get it.
        EXPECT_EQ(waiting.ReceiveHead(), "HTTP/1.1 100 Continue\r\n\r\n");
        waiting.Send("{}");
        EXPECT_TRUE(core::Contains(waiting.ReceiveResponse(), "SessionToken"));
    }

    RawConnection tooLarge(server.Address().url);
    // Announces ten times the largest body but sends none of it: the refusal can rest only on the
    // announced length.
    tooLarge.Send(head(10 * HttpServer::MaxBodyBytes, "100-continue"));
    EXPECT_EQ(StatusOf(tooLarge.ReceiveResponse()), "413");

    // Without a body to wait for, the answer is all there is.
    RawConnection empty(server.Address().url);
    // The first thing received must be the final answer; an interim 100 before it would fail the
    // check of the status.
    empty.Send(head(0, "100-continue"));
    EXPECT_EQ(StatusOf(empty.ReceiveResponse()), "200");
}

TEST(StorageTest, AFaultInTheMiddleOfACallUndoesAllOfIt) {
    const support::LogCapture log;
    support::TestServer server;
    auto& root = server.AddAdministrator("Root").services.profile;
    server.Await(root.SaveKickstarterCreditsAsync({"Kept"}));
    // The trigger fires for "Last" only, so "First" is already inserted when the fault comes. In
    // SQLite, FAIL keeps the changes made before it, so undoing them is left to the server's own
    // transaction.
    server.Store().Execute("CREATE TRIGGER disk_full BEFORE INSERT ON credits WHEN new.name = 'Last'"
                           " BEGIN SELECT raise(FAIL, 'inner detail'); END");

    const auto failure = server.FailureOf(root.SaveKickstarterCreditsAsync({"First", "Last"}));
    // The caller's error must not carry the database's message, which belongs in the log.
    EXPECT_FALSE(core::Contains(failure.what(), "inner detail"));
    EXPECT_TRUE(log.Contains("inner detail"));
    // Shows both that "First" was undone and that the list from before the failed call is still
    // there.
    EXPECT_EQ(server.Await(root.GetKickstarterCreditsAsync()).Names, std::vector<std::string>{"Kept"});
}

TEST(StorageTest, ANewerOrDamagedDatabaseIsLeftAlone) {
    const support::TempFolder folder;
    const std::string file = DatabaseFileIn(folder.Path());
    {
        // The block closes this database before the server tries to open the same file.
        Database newer(file);
        newer.Execute("PRAGMA user_version = 9999");
    }
    EXPECT_THROW(Server({.dataFolder = folder.Path()}), std::runtime_error);

    const std::string garbage(4096, 'x');
    core::ReplaceFile(file, garbage);
    EXPECT_THROW(Server({.dataFolder = folder.Path()}), std::runtime_error);
    // Throwing is not enough: the file must still hold the same bytes, neither repaired nor
    // replaced by a new database.
    EXPECT_EQ(core::ReadFile(file), garbage);
}

} // namespace
} // namespace zentara::server
