#pragma once

#include "core/Clock.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "net/CurlTransport.h"
#include "server/Server.h"
#include "server/storage/Database.h"
#include "services/Services.h"
#include "support/backend/RelayLine.h"
#include "support/core/TempFolder.h"

#include <atomic>
#include <list>
#include <map>

namespace zentara::support {

/// The real transport, with a place to look at requests and to make some of them go wrong.
class FaultyTransport final : public net::HttpTransport {
public:
    explicit FaultyTransport(net::HttpTransport& real) : real_(real) {}

    Task<net::HttpResponse> Send(net::HttpRequest request) override;
    std::unique_ptr<net::WebSocket> OpenWebSocket(const std::string& url, const std::string& bearerToken) override;

    /// The next request for the function gets this response and never reaches the server.
    void AnswerNext(std::string function, net::HttpResponse response);
    /// The next request for the function is refused like this.
    void RefuseNext(std::string function, const protocol::RemoteCallError& error);
    /// The next request for the function is sent, but its answer is kept back until the promise is resolved.
    core::Promise<> HoldNext(std::string function);

    /// The connection to the relay breaks, and no new one comes about until the link is restored. Calls still work.
    void CutLink() { line.SetCondition(RelayLine::Condition::Cut); }
    /// The same, but only the keep-alives can tell.
    void SilenceLink() { line.SetCondition(RelayLine::Condition::Silent); }
    /// The relay closes the connection as a server short of memory does, and each new one at once.
    void ShedLink() { line.SetCondition(RelayLine::Condition::Shedding); }
    /// The game notices at its next dial, within a second of its clock.
    void RestoreLink() { line.SetCondition(RelayLine::Condition::Sound); }

    bool HasRequestUnderWay() const;
    /// The most requests for the function that were under way at the same time, so far.
    int MostAtOnce(const std::string& function) const;

    RelayLine line;
    /// While set, every request and dial fails as without a network.
    bool offline = false;
    /// The names of the functions asked for so far.
    std::vector<std::string> functions;
    /// The relay connections asked for so far.
    int dials = 0;

private:
    Task<net::HttpResponse> Deliver(const std::string& function, net::HttpRequest request);

    net::HttpTransport& real_;
    std::list<std::pair<std::string, core::Promise<>>> held_;
    std::list<std::pair<std::string, net::HttpResponse>> prepared_;
    std::vector<Task<net::HttpResponse>> underWay_;
    std::map<std::string, int> pending_;
    std::map<std::string, int> mostAtOnce_;
};

/// Returns once everything that these games have sent, by call or over the relay, is delivered and handled, and so is
/// all that they sent in turn. `update` updates their schedulers and lets no time pass. Nearly free when all is quiet.
void Settle(const std::vector<FaultyTransport*>& transports, const std::function<void()>& update);

/// The clients of one running game.
struct TestPlayer {
    TestPlayer(services::ServicesOptions options, net::HttpTransport& real, core::Scheduler& scheduler,
               const core::Clock& clock);

    std::string Id() const { return services.authentication.Player().PlayerId; }

    FaultyTransport transport;
    /// The last page that the game asked the browser for.
    std::string openedLink;
    /// Spreads the waits after the relay sheds a seat.
    core::SeededRandom random{1};
    services::Services services;
};

/// The real server inside the test's process, with cheap passwords and a time that stands still until it is wound.
class TestServer {
public:
    /// `options` are completed with a folder, the time and the password cost. By default no limit is in the way;
    /// a test that passes options of its own gets the limits that it passes.
    explicit TestServer(server::ServerOptions options = {.limits = server::ServerLimits::ForOnePlayer()});
    ~TestServer();

    const protocol::ServerAddress& Address() const { return server_->Address(); }
    const std::string& DataFolder() const { return options_.dataFolder; }
    const server::MemoryBudget& ClientMemory() const { return server_->ClientMemory(); }
    server::WaitingCalls WaitingCallsOf(const std::string& address) const { return server_->WaitingCallsOf(address); }
    [[nodiscard]] bool TryRead(const std::string& address, std::function<void()> job) {
        return server_->TryRead(address, std::move(job));
    }
    /// Waits until the calls of the addresses that wait for threads of the kind come to at least `count` in all;
    /// throws if they have not after a long while.
    void AwaitWaitingCalls(const std::vector<std::string>& addresses, size_t server::WaitingCalls::*kind,
                           size_t count) const;

    /// Stops the server and starts it again on the same port and database.
    void Restart();

    /// A second connection to the server's database, for fixtures.
    server::Database& Store();

    /// Begins at the same instant as a default core::ManualClock.
    UtcTime Now() const;
    /// Moves the server's time and the test players' calendar; no timer of theirs runs out.
    void SetTime(UtcTime time);
    void AdvanceDays(double days) { SetTime(Now().AddDays(days)); }
    /// Lets time pass for the server and the test players, timers included, as one frame.
    void Advance(double seconds);

    /// A game that has not signed in yet. The same device name is the same machine, with its files.
    TestPlayer& StartGame(const std::string& device, const std::string& profile = "");
    core::Path FolderOf(const std::string& device) const;

    /// Signed in and old enough to chat, on a device of the same name.
    TestPlayer& AddPlayer(const std::string& name);
    TestPlayer& AddAdministrator(const std::string& name);

    /// Runs the test players' frames, without time passing, until the task is done. Gives its result or its exception.
    template <class Value>
    Value Await(Task<Value> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// What the task fails with. Throws if it succeeds.
    template <class Error = protocol::RemoteCallError, class Value>
    Error FailureOf(Task<Value> task) {
        try {
            Await(task);
        } catch (const Error& error) {
            return error;
        }
        throw std::logic_error("The task was expected to fail.");
    }

    /// support::Settle for the test players and the attached games; also waits until what the relay decided on the
    /// way is stored.
    void Settle();
    /// For a game that runs on a scheduler of its own.
    void Attach(FaultyTransport& transport, core::Scheduler& scheduler) { games_.emplace_back(&transport, &scheduler); }
    void Detach(const FaultyTransport& transport);

    /// Throws if the condition has not come true after a long while.
    void RunUntil(const std::function<bool()>& condition);
    /// Waits until what the relay has decided so far is stored, as a call would find it.
    void AwaitStored();

    core::Scheduler& Scheduler() { return scheduler_; }
    const core::Clock& Clock() const { return clock_; }
    net::CurlTransport& Transport() { return transport_; }

private:
    /// A frame clock whose calendar the serving thread may read.
    class SharedClock final : public core::Clock {
    public:
        using Clock::BeginFrame;
        UtcTime UtcNow() const override { return time; }

        std::atomic<UtcTime> time = core::ManualClock().UtcNow();
    };

    TempFolder folder_;
    SharedClock clock_;
    server::ServerOptions options_;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<server::Database> store_;
    core::Scheduler scheduler_{clock_};
    net::CurlTransport transport_;
    std::list<TestPlayer> players_;
    std::vector<std::pair<FaultyTransport*, core::Scheduler*>> games_;
};

} // namespace zentara::support
