/*
 * Runs a real server inside the test process and puts a transport between it and each simulated
 * game, where requests are recorded and can be held back, answered or failed. A request passes
 * through Send, which counts it and looks for a hold, and then Deliver, which picks its answer.
 * The server and its test players read a clock that moves only when a test moves it, while the
 * waiting loops measure their patience in real time. Settle and RunUntil update the scheduler
 * themselves, so work completes without game time passing.
 */
#include "support/backend/TestServer.h"

#include "core/Numbers.h"
#include "core/ScopeExit.h"
#include "net/WebSocket.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

namespace zentara::support {
namespace {

constexpr double PatienceSeconds = 60;
constexpr int PauseMicroseconds = 200;
constexpr int AdultAge = 30;

// The callback writes through the reference each time a link is opened, so the string must outlive
// every copy of the options.
services::ServicesOptions RecordingLinks(services::ServicesOptions options, std::string& openedLink) {
    options.openLink = [&openedLink](const std::string& url) { openedLink = url; };
    return options;
}

void MakeRoundTrip(const std::vector<FaultyTransport*>& transports) {
    for (FaultyTransport* transport : transports)
        transport->line.SendProbes();
    for (FaultyTransport* transport : transports)
        transport->line.AwaitProbes();
}

} // namespace

Task<net::HttpResponse> FaultyTransport::Send(net::HttpRequest request) {
    const std::string function = request.url.substr(request.url.rfind('/') + 1);
    functions.push_back(function);
    // Map entries stay in place, so this reference holds while the coroutine is suspended and
    // other functions are added. Two overlapping calls take the count to 2, which is kept as the
    // peak; each lowers it again when it ends, even by an exception.
    int& pending = pending_[function];
    mostAtOnce_[function] = std::max(mostAtOnce_[function], ++pending);
    const core::ScopeExit answered([&pending] { --pending; });

    Task<> released;
    const auto held =
        std::find_if(held_.begin(), held_.end(), [&](const auto& hold) { return hold.first == function; });
    if (held != held_.end()) {
        released = held->second.GetTask();
        held_.erase(held);
    }
    // The request goes out before the wait for the release, so the server can handle it while the
    // game still lacks the answer. Settle looks only at the real request, so an answer that is in
    // but held back does not keep it waiting.
    const Task<net::HttpResponse> response = Deliver(function, std::move(request));
    if (released)
        co_await released;
    co_return co_await response;
}

core::Promise<> FaultyTransport::HoldNext(std::string function) {
    return held_.emplace_back(std::move(function), core::Promise<>()).second;
}

Task<net::HttpResponse> FaultyTransport::Deliver(const std::string& function, net::HttpRequest request) {
    const core::Promise<net::HttpResponse> outcome;
    const auto prepared =
        std::find_if(prepared_.begin(), prepared_.end(), [&](const auto& entry) { return entry.first == function; });
    // The offline check comes first, so a prepared answer is not used up by a request that fails
    // this way.
    if (offline) {
        outcome.Reject(std::make_exception_ptr(net::TransportError("The network is down.")));
    } else if (prepared != prepared_.end()) {
        outcome.Resolve(prepared->second);
        prepared_.erase(prepared);
    } else {
        // Finished requests are dropped only when another real one starts, which is why
        // HasRequestUnderWay still has to test each entry.
        std::erase_if(underWay_, [](const auto& response) { return response.IsDone(); });
        return underWay_.emplace_back(real_.Send(std::move(request)));
    }
    return outcome.GetTask();
}

std::unique_ptr<net::WebSocket> FaultyTransport::OpenWebSocket(const std::string& url, const std::string& bearerToken) {
    ++dials;
    return line.Wrap(line.IsSound() && !offline ? real_.OpenWebSocket(url, bearerToken) : nullptr);
}

bool FaultyTransport::HasRequestUnderWay() const {
    return std::any_of(underWay_.begin(), underWay_.end(), [](const auto& response) { return !response.IsDone(); });
}

int FaultyTransport::MostAtOnce(const std::string& function) const {
    const auto most = mostAtOnce_.find(function);
    return most == mostAtOnce_.end() ? 0 : most->second;
}

void FaultyTransport::AnswerNext(std::string function, net::HttpResponse response) {
    prepared_.emplace_back(std::move(function), std::move(response));
}

void FaultyTransport::RefuseNext(std::string function, const protocol::RemoteCallError& error) {
    // The server's own conversion builds the response, so the status and body match a refusal that
    // it would send itself.
    const server::HttpResponse response = server::FailureResponse(error);
    AnswerNext(std::move(function), {response.status, response.body});
}

void Settle(const std::vector<FaultyTransport*>& transports, const std::function<void()>& update) {
    const double deadline = core::MonotonicSeconds() + PatienceSeconds;
    while (core::MonotonicSeconds() < deadline) {
        update();
        bool relayWasUsed = false;
        bool callsAreUnderWay = false;
        for (FaultyTransport* transport : transports) {
            // Unlike ||, this asks every transport, even after the first has reported activity.
            relayWasUsed |= transport->line.TakeActivity();
            callsAreUnderWay |= transport->HasRequestUnderWay();
        }
        if (relayWasUsed) {
            // After the first the relay has passed everything on; the second comes back behind it.
            MakeRoundTrip(transports);
            MakeRoundTrip(transports);
        } else if (callsAreUnderWay) {
            ::usleep(PauseMicroseconds);
        } else {
            // Only a pass that finds neither relay activity nor open calls ends the wait; after
            // any other, the update runs again, because handling an answer may send something new.
            return;
        }
    }
    throw std::runtime_error("The traffic does not come to rest.");
}

TestPlayer::TestPlayer(services::ServicesOptions options, net::HttpTransport& real, core::Scheduler& scheduler,
                       const core::Clock& clock)
    : transport(real), services(RecordingLinks(std::move(options), openedLink), transport, scheduler, clock, random) {}

TestServer::TestServer(server::ServerOptions options)
    : options_(std::move(options)), transport_(scheduler_, options_.listen.tlsCertificateFile) {
    // These three settings replace whatever the caller passed, and must be in place before the
    // server is built from the options.
    options_.dataFolder = folder_ / "server";
    options_.now = [this] { return Now(); };
    options_.passwordCost = server::PasswordCost::Trivial();
    server_ = std::make_unique<server::Server>(options_);
}

// Members go in reverse order of declaration: the players first, then the transport and scheduler
// they refer to, and the server after those.
TestServer::~TestServer() = default;

void TestServer::Restart() {
    const std::string url = Address().url;
    // Players keep the address they were given, so the port is pinned: a URL ending in ":40123"
    // yields 40123. It is read before the reset, since the address comes from the server, and the
    // old server goes first to free the port.
    options_.listen.port = static_cast<uint16_t>(core::ParseInt(url.substr(url.rfind(':') + 1)).value());
    server_.reset();
    server_ = std::make_unique<server::Server>(options_);
}

server::Database& TestServer::Store() {
    if (!store_)
        store_ = std::make_unique<server::Database>(server::DatabaseFileIn(DataFolder()));
    return *store_;
}

UtcTime TestServer::Now() const {
    return clock_.UtcNow();
}

void TestServer::SetTime(UtcTime time) {
    clock_.time = time;
}

void TestServer::Advance(double seconds) {
    SetTime(Now().AddSeconds(seconds));
    // The clock moves before the scheduler runs, so timers see the new time. Attached games have
    // schedulers of their own, which this does not update.
    clock_.BeginFrame(seconds);
    scheduler_.Update();
}

TestPlayer& TestServer::StartGame(const std::string& device, const std::string& profile) {
    const services::ServicesOptions options{
        .server = Address(), .device = {FolderOf(device) / "data", FolderOf(device) / "config", profile}};
    // A list never moves its elements, so references handed out earlier survive further players.
    return players_.emplace_back(options, transport_, scheduler_, clock_);
}

core::Path TestServer::FolderOf(const std::string& device) const {
    return folder_ / "devices" / device;
}

TestPlayer& TestServer::AddPlayer(const std::string& name) {
    TestPlayer& player = StartGame(name);
    Await(player.services.profile.SaveDisplayNameAsync(name));
    Await(player.services.profile.SaveBirthMonthYearAsync(1, Now().Calendar().year - AdultAge));
    return player;
}

TestPlayer& TestServer::AddAdministrator(const std::string& name) {
    TestPlayer& player = AddPlayer(name);
    // The grant finds the player by display name, so the name must have been saved, which
    // AddPlayer waits for.
    server::GrantAdministrator(DataFolder(), name);
    return player;
}

void TestServer::Settle() {
    std::vector<FaultyTransport*> transports;
    for (TestPlayer& player : players_)
        transports.push_back(&player.transport);
    for (const auto& [transport, scheduler] : games_)
        transports.push_back(transport);
    support::Settle(transports, [this] {
        scheduler_.Update();
        for (const auto& [transport, scheduler] : games_)
            scheduler->Update();
    });
    // What the relay decided on the way is stored too.
    AwaitStored();
}

void TestServer::AwaitStored() {
    RunUntil([this] { return !server_->IsStoring(); });
}

// Games are kept as plain pointers, so one must be detached before its transport or scheduler is
// destroyed. A transport that is not attached changes nothing.
void TestServer::Detach(const FaultyTransport& transport) {
    std::erase_if(games_, [&](const auto& game) { return game.first == &transport; });
}

// The condition is tested before anything runs, so one that already holds returns without a
// scheduler update. Only the test players' scheduler is run here, not those of attached games.
void TestServer::RunUntil(const std::function<bool()>& condition) {
    const double deadline = core::MonotonicSeconds() + PatienceSeconds;
    while (!condition()) {
        if (core::MonotonicSeconds() > deadline)
            throw std::runtime_error("The test waited in vain.");
        ::usleep(PauseMicroseconds);
        scheduler_.Update();
    }
}

void TestServer::AwaitWaitingCalls(const std::vector<std::string>& addresses, size_t server::WaitingCalls::*kind,
                                   size_t count) const {
    const double deadline = core::MonotonicSeconds() + PatienceSeconds;
    for (;;) {
        size_t waiting = 0;
        for (const std::string& address : addresses)
            waiting += server_->WaitingCallsOf(address).*kind;
        if (waiting >= count)
            return;
        if (core::MonotonicSeconds() > deadline)
            throw std::runtime_error(
                fmt::format("Only {} calls of {} came to wait.", waiting, fmt::join(addresses, ", ")));
        ::usleep(PauseMicroseconds);
    }
}

} // namespace zentara::support
