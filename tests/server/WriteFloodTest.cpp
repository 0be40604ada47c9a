// What a flood of calls from other addresses does to a fair player's calls, tried on loopback.
// 127.0.0.1 is the fair player; 127.0.0.2 and up flood.

#include "core/Json.h"
#include "core/Text.h"
#include "protocol/BugReport.h"
#include "protocol/SignIn.h"
#include "server/signin/Passwords.h"
#include "server/storage/Database.h"
#include "support/backend/RawConnection.h"
#include "support/backend/TestServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>

namespace zentara::server {
namespace {

using support::RawCall;
using support::RawConnection;

constexpr const char* FairPlayer = "127.0.0.1";
constexpr int FloodAddresses = 8;

std::string FloodAddress(int index) {
    return fmt::format("127.0.0.{}", 2 + index);
}

int StatusOf(const std::string& response) {
    return response.size() < 12 ? 0 : std::stoi(response.substr(9, 3));
}

protocol::PlayerInfo SignIn(const std::string& url, const std::string& from, std::string& token) {
    protocol::SignInResponse answer = support::SignInAnonymouslyFrom(url, from);
    token = std::move(answer.SessionToken);
    return answer.Player;
}

std::string Credentials(std::string_view user) {
    return core::JsonObject().With("userName", user).With("password", "correct horse").Text();
}

std::string BugReport() {
    return core::JsonObject()
        .With("report", protocol::ZentaraBugReport{.PlayerName = "Flood",
                                                   .SenderEmail = "flood@example.org",
                                                   .Category = "Other",
                                                   .Subject = "Again",
                                                   .Description = "The same report once more."})
        .Text();
}

/// A server whose writing thread the test can hold up, as a long call would, while calls pile up behind it.
class WriteFloodTest : public testing::Test {
protected:
    explicit WriteFloodTest(ServerLimits limits = ServerLimits::ForOnePlayer()) : server({.limits = limits}) {}

    void SetUp() override {
        for (int index = 0; index < FloodAddresses; ++index)
            SignIn(url, FloodAddress(index), floodTokens.emplace_back());
        SignIn(url, FairPlayer, fairToken);
        std::string unused;
        blockedId = SignIn(url, FairPlayer, unused).PlayerId;
    }

    /// Each connection of the flood sends one bug report, from its address in turn.
    std::vector<std::unique_ptr<RawConnection>> Flood(int connections, int addresses) {
        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int index = 0; index < connections; ++index) {
            flood.push_back(std::make_unique<RawConnection>(url, FloodAddress(index % addresses)));
            flood.back()->Send(RawCall("ZentaraBackend/SubmitBugReport", BugReport(), floodTokens[index % addresses]));
        }
        return flood;
    }

    void SendFairWrite(RawConnection& connection) {
        connection.Send(RawCall("ZentaraBackend/SetChatBlocked",
                                core::JsonObject().With("playerId", blockedId).With("blocked", true).Text(),
                                fairToken));
    }

    int64_t StoredReports() { return server.Store().Number("SELECT count(*) FROM bug_reports"); }

    support::TestServer server;
    const std::string url = server.Address().url;
    std::vector<std::string> floodTokens;
    std::string fairToken;
    std::string blockedId;
};

TEST_F(WriteFloodTest, AFairWriteIsDoneWhileMostOfTheFloodStillWaits) {
    constexpr int Connections = FloodAddresses * 50;
    std::vector<std::unique_ptr<RawConnection>> flood;
    RawConnection fair(url, FairPlayer);
    // What was stored when the fair write was done, however far the flood has gone on when the test looks.
    server.Store().Execute("CREATE TABLE reports_at_fair_write (stored INTEGER)");
    server.Store().Execute("CREATE TRIGGER count_reports_at_fair_write AFTER INSERT ON chat_blocks BEGIN"
                           " INSERT INTO reports_at_fair_write SELECT count(*) FROM bug_reports; END");
    {
        // The database's write lock, so that the flood waits in full before the fair player's write.
        Transaction holding(server.Store());
        flood = Flood(Connections, FloodAddresses);
        // The writing thread may have taken one call before it stopped at the lock.
        for (int index = 0; index < FloodAddresses; ++index)
            server.AwaitWaitingCalls({FloodAddress(index)}, &WaitingCalls::writes, Connections / FloodAddresses - 1);
        SendFairWrite(fair);
        server.AwaitWaitingCalls({FairPlayer}, &WaitingCalls::writes, 1);
        holding.Commit();
    }
    EXPECT_EQ(StatusOf(fair.ReceiveResponse()), 200);
    // Most of the flood waited behind the fair write, which went in its address's turn.
    EXPECT_LT(server.Store().Number("SELECT stored FROM reports_at_fair_write"), Connections / 2);
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM chat_blocks WHERE blocked_id = ?", blockedId), 1);

    for (const auto& connection : flood)
        EXPECT_EQ(StatusOf(connection->ReceiveResponse()), 200);
    EXPECT_EQ(StoredReports(), Connections);
}

TEST_F(WriteFloodTest, AFairSignInWaitsForNoBacklogOfPasswordChecks) {
    constexpr int SignInsPerAddress = 6;
    constexpr int SignIns = FloodAddresses * SignInsPerAddress;
    // Checks of a real cost for the flood, so that it keeps both hashing threads busy for a while; the fair player's
    // stays cheap, so that it is done as soon as it has a thread.
    const std::string costly = HashPassword("correct horse", {2, size_t{16} << 20});
    std::vector<std::string> floodAddresses;
    const auto signUp = [&](const std::string& from, const std::string& user) {
        RawConnection connection(url, from);
        connection.Send(RawCall("Authentication/SignUp", Credentials(user)));
        ASSERT_EQ(StatusOf(connection.ReceiveResponse()), 200);
    };
    for (int index = 0; index < FloodAddresses; ++index) {
        floodAddresses.push_back(FloodAddress(index));
        signUp(floodAddresses.back(), fmt::format("flood{}", index));
    }
    signUp(FairPlayer, "fair");
    server.Store().Execute("UPDATE logins SET password_hash = ? WHERE user_name <> 'fair'", costly);
    // The sessions that the flood had begun when the fair player's began.
    server.Store().Execute("CREATE TABLE sessions_begun (count INTEGER)");
    server.Store().Execute("INSERT INTO sessions_begun VALUES (0)");
    server.Store().Execute("CREATE TABLE flood_at_fair_sign_in (sessions INTEGER)");
    server.Store().Execute("CREATE TRIGGER count_sessions_begun AFTER INSERT ON session_tokens BEGIN"
                           " INSERT INTO flood_at_fair_sign_in SELECT count FROM sessions_begun"
                           "  WHERE NEW.player_id = (SELECT player_id FROM logins WHERE user_name = 'fair');"
                           " UPDATE sessions_begun SET count = count + 1; END");

    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < SignIns; ++index) {
        const std::string& from = floodAddresses[index % FloodAddresses];
        flood.push_back(std::make_unique<RawConnection>(url, from));
        flood.back()->Send(
            RawCall("Authentication/SignIn", Credentials(fmt::format("flood{}", index % FloodAddresses))));
    }
    // Most of the flood waits for the hashing threads, each check for longer than a fair player should wait, and
    // every flooding address has had its first turn: they all work through backlogs now.
    server.AwaitWaitingCalls(floodAddresses, &WaitingCalls::slowWork, SignIns / 2);
    server.RunUntil([&] {
        // Done, waiting, or at hand: two checks and one call on the writing thread.
        int64_t arrived = server.Store().Number("SELECT count FROM sessions_begun") + 3;
        bool eachHadATurn = true;
        for (const std::string& from : floodAddresses) {
            const WaitingCalls waiting = server.WaitingCallsOf(from);
            arrived += static_cast<int64_t>(waiting.writes + waiting.slowWork);
            eachHadATurn = eachHadATurn && waiting.slowWork < SignInsPerAddress;
        }
        return arrived >= SignIns && eachHadATurn;
    });
    RawConnection fair(url, FairPlayer);
    const int64_t begunBefore = server.Store().Number("SELECT count FROM sessions_begun");
    fair.Send(RawCall("Authentication/SignIn", Credentials("fair")));
    EXPECT_EQ(StatusOf(fair.ReceiveResponse()), 200);
    // It waited for the checks under way, one of each flooding address in the round it joined, and those that the
    // other threads took while its own ran, not for the backlog (in the order of arrival, 26 went first).
    const int64_t mostAhead = 2 * ServerLimits{}.passwordCheckingThreads + FloodAddresses;
    EXPECT_LE(server.Store().Number("SELECT sessions FROM flood_at_fair_sign_in") - begunBefore, mostAhead);
    for (const auto& connection : flood)
        EXPECT_EQ(StatusOf(connection->ReceiveResponse()), 200);
}

/// Jobs that take a reading thread each until the test lets them go, as long reads would.
class ReadingThreadsHeld {
public:
    /// As many as the server has.
    static constexpr int ReadingThreads = ServerLimits{}.readingThreads;

    explicit ReadingThreadsHeld(support::TestServer& server) : server_(server) {}
    ~ReadingThreadsHeld() { LetGo(std::numeric_limits<int>::max()); }

    /// Holds every reading thread.
    void HoldAll() {
        Add(ReadingThreads);
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return state_->holding == ReadingThreads; });
    }

    /// More jobs that wait for the holder's turns, or those of another address.
    void Add(int count, const std::string& from = Holder) {
        for (int index = 0; index < count; ++index) {
            const bool added = server_.TryRead(from, [state = state_] {
                std::unique_lock lock(state->mutex);
                ++state->holding;
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->ends > 0; });
                --state->ends;
                --state->holding;
            });
            if (!added)
                throw std::runtime_error("The reading threads refused a job.");
        }
    }

    /// Until every reading thread is held again.
    void AwaitAllHeld() {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return state_->holding == ReadingThreads; });
    }

    /// Lets `count` of the jobs end, those held now or the next to begin.
    void LetGo(int count) {
        const std::lock_guard lock(state_->mutex);
        state_->ends = count;
        state_->changed.notify_all();
    }

private:
    static constexpr const char* Holder = "127.0.0.200";
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int holding = 0;
        int ends = 0;
    };

    support::TestServer& server_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST_F(WriteFloodTest, AFairReadIsDoneWhileMostOfAFloodOfReadsStillWaits) {
    constexpr int Connections = 64;
    constexpr int Threads = ReadingThreadsHeld::ReadingThreads;
    ReadingThreadsHeld held(server);
    held.HoldAll();
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < Connections; ++index) {
        flood.push_back(std::make_unique<RawConnection>(url, FloodAddress(0)));
        flood.back()->Send(RawCall("Authentication/GetPlayerInfo", "{}", floodTokens[0]));
    }
    server.AwaitWaitingCalls({FloodAddress(0)}, &WaitingCalls::reads, Connections);
    RawConnection fair(url, FairPlayer);
    fair.Send(RawCall("Authentication/GetPlayerInfo", "{}", fairToken));
    server.AwaitWaitingCalls({FairPlayer}, &WaitingCalls::reads, 1);
    // The threads let go take the next jobs in turn until the holder's take them all again.
    held.Add(Threads);
    held.LetGo(Threads);
    EXPECT_EQ(StatusOf(fair.ReceiveResponse()), 200);
    // In arrival order the whole flood would have gone before it.
    EXPECT_GE(server.WaitingCallsOf(FloodAddress(0)).reads, static_cast<size_t>(Connections - 2 * Threads));

    held.LetGo(std::numeric_limits<int>::max());
    for (const auto& connection : flood)
        EXPECT_EQ(StatusOf(connection->ReceiveResponse()), 200);
}

/// With every reading thread held: a fair read, then jobs of other addresses that take every thread again once the
/// held ones end, then one call from each of many addresses. The calls answered by then are those that went before
/// the fair read.
void ExpectAFairReadBeforeTheAddressesThatComeAfterIt(support::TestServer& server, ReadingThreadsHeld& held,
                                                      const std::string& fairToken,
                                                      const std::vector<std::string>& tokens) {
    constexpr int Threads = ReadingThreadsHeld::ReadingThreads;
    constexpr int LaterAddresses = 40;
    const std::string url = server.Address().url;
    RawConnection fair(url, FairPlayer);
    fair.Send(RawCall("Authentication/GetPlayerInfo", "{}", fairToken));
    server.AwaitWaitingCalls({FairPlayer}, &WaitingCalls::reads, 1);
    for (int index = 0; index < Threads; ++index)
        held.Add(1, fmt::format("127.0.1.{}", 1 + index));
    std::vector<std::unique_ptr<RawConnection>> later;
    std::vector<std::string> laterAddresses;
    for (int index = 0; index < LaterAddresses; ++index) {
        laterAddresses.push_back(FloodAddress(index));
        later.push_back(std::make_unique<RawConnection>(url, laterAddresses.back()));
        later.back()->Send(RawCall("Authentication/GetPlayerInfo", "{}", tokens[index % tokens.size()]));
    }
    server.AwaitWaitingCalls(laterAddresses, &WaitingCalls::reads, LaterAddresses);
    held.LetGo(Threads);
    EXPECT_EQ(StatusOf(fair.ReceiveResponse()), 200);
    held.AwaitAllHeld();
    // In the order of their rounds, the fair read first: had the later addresses gone before it, all of them would
    // have been answered.
    const auto answeredBefore = std::count_if(later.begin(), later.end(),
                                              [](const auto& connection) { return connection->HasSentSomething(); });
    EXPECT_LE(answeredBefore, Threads);

    held.LetGo(std::numeric_limits<int>::max());
    for (const auto& connection : later)
        EXPECT_EQ(StatusOf(connection->ReceiveResponse()), 200);
}

TEST_F(WriteFloodTest, AFairReadWaitsForNoneOfTheAddressesThatComeAfterIt) {
    ReadingThreadsHeld held(server);
    held.HoldAll();
    ExpectAFairReadBeforeTheAddressesThatComeAfterIt(server, held, fairToken, floodTokens);
}

TEST_F(WriteFloodTest, AFairReadThatFollowsItsLastWaitsForNoneOfTheAddressesThatComeAfterIt) {
    // As a player who clicks: its last read was served while nobody else waited, and then each thread was taken by
    // an address with one call.
    RawConnection fair(url, FairPlayer);
    fair.Send(RawCall("Authentication/GetPlayerInfo", "{}", fairToken));
    ASSERT_EQ(StatusOf(fair.ReceiveResponse()), 200);
    ReadingThreadsHeld held(server);
    for (int index = 0; index < ReadingThreadsHeld::ReadingThreads; ++index)
        held.Add(1, fmt::format("127.0.2.{}", 1 + index));
    held.AwaitAllHeld();
    ExpectAFairReadBeforeTheAddressesThatComeAfterIt(server, held, fairToken, floodTokens);
}

void ExpectBusy(const std::string& response) {
    EXPECT_EQ(StatusOf(response), 503) << response;
    EXPECT_TRUE(core::Contains(response, "Retry-After: 1\r\n")) << response;
    EXPECT_TRUE(core::Contains(response, R"("Reason":9)")) << response;
    EXPECT_TRUE(core::Contains(response, "The server is busy. Please try again.")) << response;
}

class WriteFloodLimitTest : public WriteFloodTest {
protected:
    static constexpr int MostWaiting = 4;

    static ServerLimits Limits() {
        ServerLimits limits = ServerLimits::ForOnePlayer();
        limits.waitingWritesPerAddress = limits.waitingReadsPerAddress = MostWaiting;
        return limits;
    }

    WriteFloodLimitTest() : WriteFloodTest(Limits()) {}
};

TEST_F(WriteFloodLimitTest, AnAddressWithTooManyWritesWaitingIsRefusedAndNoOtherIs) {
    constexpr int Connections = 5 * MostWaiting;
    std::vector<std::unique_ptr<RawConnection>> flood;
    RawConnection fair(url, FairPlayer);
    {
        Transaction holding(server.Store());
        flood = Flood(Connections, 1);
        // The address is full while the writing thread is held: what comes of the flood now is refused at once. The
        // thread holds one call at the lock, which it took either before the address was full or after, once the rest
        // of the flood had found it full; so all but that one are refused or waiting.
        server.RunUntil([&] {
            const auto refused = std::count_if(flood.begin(), flood.end(),
                                               [](const auto& connection) { return connection->HasSentSomething(); });
            const size_t waiting = server.WaitingCallsOf(FloodAddress(0)).writes;
            return static_cast<size_t>(refused) + waiting >= static_cast<size_t>(Connections - 1);
        });
        SendFairWrite(fair);
        server.AwaitWaitingCalls({FairPlayer}, &WaitingCalls::writes, 1);
        holding.Commit();
    }
    EXPECT_EQ(StatusOf(fair.ReceiveResponse()), 200);

    int answered = 0;
    int refused = 0;
    for (const auto& connection : flood) {
        const std::string response = connection->ReceiveResponse();
        if (StatusOf(response) == 200) {
            ++answered;
        } else {
            ++refused;
            ExpectBusy(response);
        }
    }
    // Those that found room were all done: the waiting ones, and one more if the writing thread had taken one before
    // the address was full.
    EXPECT_GE(answered, MostWaiting);
    EXPECT_LE(answered, MostWaiting + 1);
    EXPECT_GE(refused, 1);
    EXPECT_EQ(StoredReports(), answered);

    // Once its backlog is done, the address is served again.
    const std::unique_ptr<RawConnection> later = std::move(Flood(1, 1).front());
    EXPECT_EQ(StatusOf(later->ReceiveResponse()), 200);
}

TEST_F(WriteFloodLimitTest, AnAddressWithTooManyReadsWaitingIsRefusedAndNoOtherIs) {
    constexpr int Refused = 3;
    ReadingThreadsHeld held(server);
    held.HoldAll();
    // No thread takes a read meanwhile: the first calls wait, and every one past the bound is refused at once.
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < MostWaiting + Refused; ++index) {
        flood.push_back(std::make_unique<RawConnection>(url, FloodAddress(0)));
        flood.back()->Send(RawCall("Authentication/GetPlayerInfo", "{}", floodTokens[0]));
        if (index < MostWaiting)
            server.AwaitWaitingCalls({FloodAddress(0)}, &WaitingCalls::reads, static_cast<size_t>(index) + 1);
        else
            ExpectBusy(flood.back()->ReceiveResponse());
    }
    RawConnection fair(url, FairPlayer);
    fair.Send(RawCall("Authentication/GetPlayerInfo", "{}", fairToken));
    server.AwaitWaitingCalls({FairPlayer}, &WaitingCalls::reads, 1);
    held.LetGo(std::numeric_limits<int>::max());
    EXPECT_EQ(StatusOf(fair.ReceiveResponse()), 200);
    for (int index = 0; index < MostWaiting; ++index)
        EXPECT_EQ(StatusOf(flood[static_cast<size_t>(index)]->ReceiveResponse()), 200);

    // Once its backlog is done, the address is served again.
    RawConnection later(url, FloodAddress(0));
    later.Send(RawCall("Authentication/GetPlayerInfo", "{}", floodTokens[0]));
    EXPECT_EQ(StatusOf(later.ReceiveResponse()), 200);
}

} // namespace
} // namespace zentara::server
