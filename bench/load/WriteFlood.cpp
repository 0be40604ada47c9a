#include "WriteFlood.h"

#include "AllianceFlood.h"
#include "RelayedDuel.h"
#include "ServerProcess.h"
#include "net/WebSocketDialer.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "protocol/BugReport.h"
#include "support/backend/RawConnection.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>

namespace zentara::load {

std::string UnchangedProfile() {
    const std::vector<std::string> none;
    return core::JsonObject()
        .With("commanderProfileId", "")
        .With("bio", "")
        .With("tags", none)
        .With("selectedPrestigeTitleIds", none)
        .With("showFounderBadge", false)
        .Text();
}

namespace {

using core::JsonObject;
using support::RawConnection;

constexpr const char* FairAddress = "127.0.0.1";
/// The flood's addresses follow the fair player's.
constexpr int FirstFloodHost = 2;
/// The flood runs so long before the first of the fair player's writes, so that its backlog has built up.
constexpr double RisingSeconds = 1;
/// Between two writes of the fair player, as a player who clicks.
constexpr double PauseSeconds = 0.2;

struct FloodFunction {
    const char* name;
    std::string (*arguments)(const Account&);
    /// What the flood's accounts need before it, if anything.
    void (*prepare)(const std::string& url, std::span<const Account> accounts) = nullptr;
};

/// As long as the form allows, as a flood would send it.
std::string BugReport(const Account&) {
    namespace Rules = protocol::BugReportRules;
    const protocol::ZentaraBugReport report{.PlayerName = "Flood",
                                            .SenderEmail = "flood@example.org",
                                            .Category = "Other",
                                            .Subject = std::string(Rules::MaxSubjectLength, 's'),
                                            .Description = std::string(Rules::MaxDescriptionLength, 'd'),
                                            .ReproductionSteps = std::string(Rules::MaxStepsLength, 'r'),
                                            .ExpectedResult = std::string(Rules::MaxResultLength, 'e'),
                                            .ActualResult = std::string(Rules::MaxResultLength, 'a')};
    return JsonObject().With("report", report).Text();
}

std::string UnchangedProfileOf(const Account&) {
    return UnchangedProfile();
}

constexpr FloodFunction Functions[] = {
    {"SubmitBugReport", BugReport},
    {"SavePlayerProfile", UnchangedProfileOf},
    {"UpdateAlliance", UnchangedAlliance, FoundAlliances},
};

const FloodFunction& FunctionNamed(const std::string& name) {
    for (const FloodFunction& function : Functions) {
        if (function.name == name)
            return function;
    }
    throw std::invalid_argument(fmt::format("There is no flood of \"{}\".", name));
}

std::string Path(const char* function) {
    return fmt::format("ZentaraBackend/{}", function);
}

struct Tally {
    int64_t answered = 0;
    int64_t refused = 0;
};

/// What one address sends: a call on every connection, then every answer, round after round. A connection that the
/// server closes is opened anew.
class AddressFlood {
public:
    AddressFlood(const std::string& url, std::string from, const FloodFunction& function,
                 std::span<const Account> accounts)
        : url_(url), from_(std::move(from)), path_(Path(function.name)), accounts_(accounts) {
        for (const Account& account : accounts) {
            connections_.push_back(std::make_unique<RawConnection>(url_, from_));
            bodies_.push_back(function.arguments(account));
        }
    }

    void SendRound() {
        for (size_t index = 0; index < connections_.size(); ++index)
            connections_[index]->Send(support::RawCall(path_, bodies_[index], accounts_[index].token));
    }

    void ReceiveRound(Tally& tally) {
        for (auto& connection : connections_) {
            const std::string response = connection->ReceiveResponse();
            if (response.starts_with("HTTP/1.1 200"))
                ++tally.answered;
            else
                ++tally.refused;
            // Closed by the server, or silent for too long.
            if (response.empty())
                connection = std::make_unique<RawConnection>(url_, from_);
        }
    }

private:
    std::string url_;
    std::string from_;
    std::string path_;
    std::span<const Account> accounts_;
    std::vector<std::string> bodies_;
    std::vector<std::unique_ptr<RawConnection>> connections_;
};

/// The fair player blocks and unblocks another, one write after the other with a pause between.
std::vector<double> TimeFairWrites(const std::string& url, int samples, const Account& player, const Account& other) {
    RawConnection connection(url, FairAddress);
    std::vector<double> latencies;
    for (int sample = 0; sample < samples; ++sample) {
        const std::string arguments = JsonObject().With("playerId", other.id).With("blocked", sample % 2 == 0).Text();
        const double start = core::MonotonicSeconds();
        connection.Send(support::RawCall(Path("SetChatBlocked"), arguments, player.token));
        const std::string response = connection.ReceiveResponse();
        latencies.push_back(core::MonotonicSeconds() - start);
        if (!response.starts_with("HTTP/1.1 200"))
            throw std::runtime_error(fmt::format("The fair player's write failed: {}", response));
        std::this_thread::sleep_for(std::chrono::duration<double>(PauseSeconds));
    }
    return latencies;
}

/// The relay writes each new session and seat itself, beside the writing thread and its flood.
std::vector<double> TimeSeatings(const std::string& url, int samples, const Account& host, const Account& guest) {
    net::WebSocketDialer dialer{std::string()};
    std::vector<double> latencies;
    for (int sample = 0; sample < samples; ++sample) {
        const double start = core::MonotonicSeconds();
        const RelayedDuel seated(dialer, url, host.token, guest.token);
        latencies.push_back(core::MonotonicSeconds() - start);
    }
    return latencies;
}

} // namespace

server::ServerLimits FloodLimits() {
    constexpr server::Rate Plenty{1'000'000, 0};
    constexpr int PlentyOfReports = 100'000'000;
    constexpr int64_t PlentyOfReportBytes = int64_t{1} << 40;
    server::ServerLimits limits = LoadLimits();
    limits.bugReportsPerAccount = limits.bugReportsPerAddress = Plenty;
    limits.alliancesFoundedPerAccount = limits.alliancesFoundedPerAddress = Plenty;
    limits.openBugReportsPerAccount = PlentyOfReports;
    limits.bugReportBytes = PlentyOfReportBytes;
    return limits;
}

std::vector<std::string> FloodFunctions() {
    std::vector<std::string> names;
    for (const FloodFunction& function : Functions)
        names.emplace_back(function.name);
    return names;
}

FloodOutcome TimeFairWritesUnderFlood(const FloodSettings& settings, const std::string& url,
                                      std::span<const Account> accounts) {
    const FloodFunction& function = FunctionNamed(settings.function);
    const auto connections = static_cast<size_t>(settings.connections);
    if (accounts.size() < connections + 2)
        throw std::invalid_argument("The flood needs an account for each connection and two more.");
    const Account& fair = accounts[connections];
    const Account& other = accounts[connections + 1];
    if (function.prepare)
        function.prepare(url, accounts.first(connections));

    std::atomic<bool> stopping = false;
    std::latch flooding(settings.addresses + 1);
    std::vector<std::future<Tally>> addresses;
    // Also when a write fails: the futures wait for their threads as they end.
    const struct StopAtEnd {
        std::atomic<bool>& stopping;
        ~StopAtEnd() { stopping = true; }
    } stopAtEnd{stopping};
    for (int address = 0; address < settings.addresses; ++address) {
        const size_t begin = connections * address / settings.addresses;
        const size_t end = connections * (address + 1) / settings.addresses;
        addresses.push_back(std::async(std::launch::async, [&, begin, end, address] {
            AddressFlood flood(url, fmt::format("127.0.0.{}", FirstFloodHost + address), function,
                               accounts.subspan(begin, end - begin));
            flood.SendRound();
            flooding.count_down();
            Tally tally;
            for (;;) {
                flood.ReceiveRound(tally);
                if (stopping)
                    return tally;
                flood.SendRound();
            }
        }));
    }
    flooding.arrive_and_wait();
    const double start = core::MonotonicSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(RisingSeconds));

    FloodOutcome outcome;
    outcome.fairWrites = TimeFairWrites(url, settings.samples, fair, other);
    outcome.seatings = TimeSeatings(url, settings.samples, fair, other);
    stopping = true;
    for (auto& address : addresses) {
        const Tally tally = address.get();
        outcome.answered += tally.answered;
        outcome.refused += tally.refused;
    }
    outcome.seconds = core::MonotonicSeconds() - start;
    return outcome;
}

} // namespace zentara::load
