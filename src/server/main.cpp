/*
 * Turns the command line into ServerOptions and then does one of three things: prints the limits,
 * makes a player administrator, or serves until a signal asks it to stop. The options are bound to
 * local variables first and filled by one parse; the texts for limits, proxies and the endpoint
 * are interpreted afterwards. Errors found in that later stage are thrown, and the handler around
 * main logs them and returns a failing exit code.
 */
#include "core/BuildInfo.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace zentara;

/// Reads "HOST:PORT"; an IPv6 host stands in brackets.
void SetEndpoint(server::ListenOptions& listen, const std::string& endpoint) {
    // The last colon splits, so that an IPv6 host keeps its own: "[::1]:8470" gives "[::1]" and
    // "8470".
    const size_t colon = endpoint.rfind(':');
    const std::optional<int> port = colon == endpoint.npos ? std::nullopt : core::ParseInt(endpoint.substr(colon + 1));
    // A colon at 0 means an empty host. Port 0 passes, while -1 and 65536 do not fit and are
    // refused.
    if (colon == 0 || !port || !std::in_range<uint16_t>(*port))
        throw std::invalid_argument("--listen expects HOST:PORT, such as 127.0.0.1:8470.");

    listen.host = endpoint.substr(0, colon);
    if (listen.host.starts_with('[') && listen.host.ends_with(']'))
        listen.host = listen.host.substr(1, listen.host.size() - 2);
    listen.port = static_cast<uint16_t>(*port);
}

/// Every player keeps a connection open, and the usual limit is a thousand files.
void AllowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. If either call
        // fails, the old limit stays and the server starts anyway.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

/// Half the processors, so that the writing thread, the relay and the database have the rest.
int DefaultServingThreads() {
    constexpr int Fewest = 2;
    constexpr int Most = 8;
    // 12 processors give 6 threads and 32 give 8. An unknown number is reported as 0 and gives 2.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, Fewest, Most);
}

void ServeUntilStopped(const server::ServerOptions& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only sigwait sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    AllowManyConnections();
    server::ReturnLargeBlocksAtOnce();

    const server::Server server(options);
    Log::Info("[SERVER] Listening on {}", server.Address().url);
    int received = 0;
    // A signal that arrived during the start is still pending, because it was blocked, and ends
    // this wait at once.
    sigwait(&stopSignals, &received);
    Log::Info("[SERVER] Stopping.");
}

} // namespace

int main(int argc, char** argv) try {
    server::ServerOptions options;
    std::string endpoint = "127.0.0.1:8470";
    std::string nameOrId;
    std::vector<std::string> limits;
    std::vector<std::string> trustedProxies;

    CLI::App app("Accounts, rankings, chat and online matches for Zentara.", "zentara-server");
    app.set_version_flag("--version", std::string(core::ApplicationVersion()));
    app.add_option("--data-dir", options.dataFolder, "Folder of the database");
    app.add_option("--listen", endpoint, "HOST:PORT; port 0 picks a free one")->capture_default_str();
    auto* certificate = app.add_option("--tls-cert", options.listen.tlsCertificateFile, "Certificate chain (PEM)");
    auto* key = app.add_option("--tls-key", options.listen.tlsKeyFile, "Private key (PEM)")->needs(certificate);
    // Each option needs the other, so giving only one of the two files is a parse error.
    certificate->needs(key);
    // Set before the option is added, so that the help shows the computed default.
    options.servingThreads = DefaultServingThreads();
    app.add_option("--threads", options.servingThreads, "Threads that read requests and write answers")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--trusted-proxy", trustedProxies,
                   "ADDRESS[/BITS] of a proxy whose X-Forwarded-For or Forwarded names the client; repeatable");
    app.add_option("--limit", limits, "NAME=VALUE, a rate as BURST/SECONDS; repeatable. Names: --show-limits");
    bool showLimits = false;
    app.add_flag("--show-limits", showLimits, "Print the limits with their values and stop");
    // Falling through lets options of the main command, such as --data-dir, follow the subcommand.
    auto* grantAdmin = app.add_subcommand("grant-admin", "Make a player super administrator")->fallthrough();
    grantAdmin->add_option("player", nameOrId, "Name or id")->required();
    CLI11_PARSE(app, argc, argv);

    // Applied before the limits are shown, so that the printed values include these settings.
    for (const std::string& setting : limits)
        server::SetLimit(options.limits, setting);
    for (const std::string& proxy : trustedProxies)
        options.listen.trustedProxies.Add(proxy);
    // Comes before the check of the folder, which printing the limits does not need.
    if (showLimits) {
        fmt::print("{}", server::DescribeLimits(options.limits));
        return EXIT_SUCCESS;
    }
    if (options.dataFolder.empty())
        throw std::invalid_argument("--data-dir is required.");
    if (grantAdmin->parsed()) {
        const std::string id = server::GrantAdministrator(options.dataFolder, nameOrId);
        Log::Info("[SERVER] Player {} is now a super administrator.", id);
    } else {
        SetEndpoint(options.listen, endpoint);
        ServeUntilStopped(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("[SERVER] {}", error.what());
    return EXIT_FAILURE;
}
