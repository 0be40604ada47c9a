#include "ServerProcess.h"

#include "server/Server.h"

#include <array>
#include <ctime>
#include <fstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentara::load {

server::ServerLimits LoadLimits() {
    // Every simulated player comes from this one address.
    constexpr server::Rate Plenty{1'000'000, 0};
    server::ServerLimits limits;
    limits.connectionsPerAddress = limits.connections;
    limits.connectionsOpenedPerAddress = Plenty;
    limits.waitingWritesPerAddress = limits.waitingSlowWorkPerAddress = limits.waitingReadsPerAddress = 1'000'000;
    limits.sessionsCreatedPerAccount = limits.sessionsCreatedPerAddress = Plenty;
    limits.signInsPerAddress = limits.accountsPerAddress = Plenty;
    limits.chatMessagesPerAddress = Plenty;
    // Still counted, so that the load pays what the counting costs.
    limits.answerBytesPerSecondPerAddress = limits.answerBurstBytesPerAddress = int64_t{1} << 50;
    return limits;
}

namespace {

/// Tells the parent the address, and serves until the parent closes the link or dies.
[[noreturn]] void Serve(const std::string& dataFolder, int servingThreads, const server::ServerLimits& limits,
                        const server::ListenOptions& tls, int link) noexcept {
    // As zentara-server does.
    server::ReturnLargeBlocksAtOnce();
    server::ListenOptions listen;
    listen.tlsCertificateFile = tls.tlsCertificateFile;
    listen.tlsKeyFile = tls.tlsKeyFile;
    const server::Server server(
        {.dataFolder = dataFolder, .listen = listen, .limits = limits, .servingThreads = servingThreads});
    const std::string& url = server.Address().url;
    ::send(link, url.data(), url.size(), MSG_NOSIGNAL);
    char nothing = 0;
    ::recv(link, &nothing, 1, 0);
    ::_exit(EXIT_SUCCESS);
}

} // namespace

ServerProcess::ServerProcess(const std::string& dataFolder, int servingThreads, const server::ServerLimits& limits,
                             const server::ListenOptions& tls) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0)
        throw std::runtime_error("Cannot start the server.");
    id_ = ::fork();
    if (id_ == 0) {
        ::close(ends[0]);
        Serve(dataFolder, servingThreads, limits, tls, ends[1]);
    }
    ::close(ends[1]);
    link_ = ends[0];

    std::array<char, 256> url{};
    if (::recv(link_, url.data(), url.size() - 1, 0) <= 0)
        throw std::runtime_error("The server did not start.");
    url_ = url.data();
}

ServerProcess::~ServerProcess() {
    ::close(link_);
    ::waitpid(id_, nullptr, 0);
}

double ServerProcess::PeakMebibytes() const {
    return StatusMebibytes("VmHWM:");
}

double ServerProcess::ResidentMebibytes() const {
    return StatusMebibytes("VmRSS:");
}

double ServerProcess::StatusMebibytes(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double ServerProcess::ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    ::clock_getcpuclockid(id_, &clock);
    ::clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

} // namespace zentara::load
