#include "DoorFlood.h"

#include "core/Clock.h"
#include "support/backend/RawConnection.h"
#include "support/backend/RawTls.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <deque>
#include <fmt/format.h>
#include <future>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zentara::load {
namespace {

constexpr const char* Churn = "Churn";
constexpr const char* Hello = "Hello";
constexpr const char* FloodAddress = "127.0.0.2";
/// The flood's connections stay open until so many newer ones are.
constexpr size_t KeptOpen = 2'000;
/// As often as the server lets one address open connections for ever.
constexpr double FairInterval = 0.05;
constexpr double SecondsBefore = 2;

/// The flood keeps thousands of connections open.
void AllowManyFiles() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
}

sockaddr_in AddressOf(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    ::inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A connection from the flood's address, its port picked as it connects so that ports are shared among servers.
int OpenFromFlood(const sockaddr_in& server, bool wait) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | (wait ? 0 : SOCK_NONBLOCK), 0);
    const int yes = 1;
    ::setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    const sockaddr_in own = AddressOf(FloodAddress, 0);
    ::bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own);
    ::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    return socket;
}

void Reset(int socket) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    ::close(socket);
}

/// Opens connections until the time is up, each reset after KeptOpen newer ones; answers how many it opened.
int64_t ChurnConnections(const sockaddr_in& server, double until) {
    std::deque<int> open;
    int64_t opened = 0;
    while (core::MonotonicSeconds() < until) {
        open.push_back(OpenFromFlood(server, false));
        ++opened;
        if (open.size() > KeptOpen) {
            Reset(open.front());
            open.pop_front();
        }
    }
    for (const int socket : open)
        Reset(socket);
    return opened;
}

/// A hello on a new connection at each due time until the time is up.
int64_t SendHellos(const sockaddr_in& server, int perSecond, double until) {
    const std::string& hello = support::CannedClientHello();
    std::deque<int> open;
    int64_t sent = 0;
    const double start = core::MonotonicSeconds();
    while (core::MonotonicSeconds() < until) {
        const double dueAt = start + static_cast<double>(sent) / perSecond;
        std::this_thread::sleep_for(std::chrono::duration<double>(dueAt - core::MonotonicSeconds()));
        const int socket = OpenFromFlood(server, true);
        ::send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);
        open.push_back(socket);
        ++sent;
        if (open.size() > KeptOpen) {
            Reset(open.front());
            open.pop_front();
        }
    }
    for (const int socket : open)
        Reset(socket);
    return sent;
}

/// A new connection and a call of the fair player's; throws if either fails.
void FairTry(const std::string& url, const Account& fair, bool tls) {
    constexpr std::string_view Function = "Authentication/GetPlayerInfo";
    const int status = tls ? support::RawTlsConnection(url).Call(Function, "{}", fair.token).status : [&] {
        support::RawConnection connection(url);
        return support::CallOn(connection, Function, "{}", fair.token).status;
    }();
    if (status != 200)
        throw std::runtime_error(fmt::format("The fair call was answered with {}.", status));
}

struct FairTries {
    std::vector<double> seconds;
    int failed = 0;
    std::string firstFailure;
};

/// One after the other, each due a moment after the last was due, until the time is up.
FairTries TryFairly(const std::string& url, const Account& fair, bool tls, double until) {
    FairTries tries;
    for (double dueAt = core::MonotonicSeconds(); dueAt < until; dueAt += FairInterval) {
        std::this_thread::sleep_for(std::chrono::duration<double>(dueAt - core::MonotonicSeconds()));
        const double start = core::MonotonicSeconds();
        try {
            FairTry(url, fair, tls);
            tries.seconds.push_back(core::MonotonicSeconds() - start);
        } catch (const std::exception& error) {
            if (tries.failed++ == 0)
                tries.firstFailure = error.what();
        }
        dueAt = std::max(dueAt, core::MonotonicSeconds() - FairInterval);
    }
    return tries;
}

} // namespace

std::vector<std::string> DoorFloodFunctions() {
    return {Churn, Hello};
}

bool IsDoorFlood(const std::string& function) {
    return function == Churn || function == Hello;
}

bool NeedsTls(const std::string& function) {
    return function == Hello;
}

DoorFloodOutcome TimeFairConnectionsUnderDoorFlood(const DoorFloodSettings& settings, const ServerProcess& server,
                                                   const Account& fair) {
    AllowManyFiles();
    const bool tls = NeedsTls(settings.function);
    DoorFloodOutcome outcome{.fairCall = tls ? "handshake and call" : "connection and call"};

    const double usedBefore = server.ProcessorSeconds();
    const FairTries before = TryFairly(server.Url(), fair, tls, core::MonotonicSeconds() + SecondsBefore);
    outcome.before = before.seconds;
    outcome.fairProcessorMicroseconds = 1e6 * (server.ProcessorSeconds() - usedBefore) /
                                        static_cast<double>(std::max<size_t>(1, before.seconds.size()));

    const sockaddr_in address = AddressOf("127.0.0.1", PortOf(server.Url()));
    const double start = core::MonotonicSeconds();
    const double until = start + settings.seconds;
    std::vector<std::future<int64_t>> flood;
    const int threads = tls ? 1 : settings.churnThreads;
    for (int index = 0; index < threads; ++index) {
        flood.push_back(std::async(std::launch::async, [&] {
            return tls ? SendHellos(address, settings.hellosPerSecond, until) : ChurnConnections(address, until);
        }));
    }
    // The flood first fills what it can fill.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const FairTries during = TryFairly(server.Url(), fair, tls, until);
    for (auto& share : flood)
        outcome.opened += share.get();
    outcome.seconds = core::MonotonicSeconds() - start;
    outcome.during = during.seconds;
    outcome.failedDuring = during.failed;
    outcome.firstFailure = during.firstFailure;
    return outcome;
}

} // namespace zentara::load
