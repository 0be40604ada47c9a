#include "SharedFlood.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "protocol/Alliance.h"
#include "protocol/AllianceRules.h"
#include "server/Server.h"
#include "server/signin/Logins.h"
#include "server/signin/Passwords.h"
#include "server/storage/Database.h"
#include "support/backend/RawConnection.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace zentara::load {
namespace {

using core::JsonObject;
using support::RawCall;
using support::RawConnection;

constexpr const char* FairAddress = "127.0.0.1";
constexpr const char* ManyAddressesReading = "GetAlliancesFromMany";
constexpr const char* ManyAddressesReadingTheirPlayer = "GetPlayerInfoFromMany";
constexpr const char* Password = "correct horse";

/// One address reads the list of alliances, a page of 200 at a time, on as many connections as it may open.
constexpr int Alliances = 307;
constexpr int AlliancePage = 200;
constexpr int ReadingConnections = 256;
/// Or many addresses, each of which keeps one read of a shorter page waiting at a time.
constexpr int ReadingAddresses = 200;
constexpr int ShortAlliancePage = 20;
constexpr double ReadingSeconds = 8;
/// The flood runs so long before the fair player's first read, so that its backlog has built up.
constexpr double RisingSeconds = 1;
/// Between two reads of the fair player, as a player who clicks.
constexpr double ReadPauseSeconds = 0.1;

/// One address joins and leaves alliances on so many connections, each with an account of its own.
constexpr int JoiningConnections = 128;
constexpr double JoiningSeconds = 10;
/// Between two writes of the fair player, as a player who clicks.
constexpr double WritePauseSeconds = 0.2;
/// As the game's alliance panel loads the list.
constexpr int PanelPage = 50;

/// Each address signs in all its accounts at once, each several times, as many as its rate of sign-ins lets through.
constexpr int SigningAddresses = 25;
constexpr int AccountsPerAddress = 10;
constexpr int SignInsPerAddress = 30;
/// Slower than this the fair player would meet its own address's rate of sign-ins during the burst.
constexpr double SignInPauseSeconds = 0.3;

std::string FloodAddress(int index) {
    return fmt::format("127.0.0.{}", 2 + index);
}

bool IsAnswered(const std::string& response) {
    return response.starts_with("HTTP/1.1 200");
}

std::string Credentials(size_t account) {
    return JsonObject().With("userName", fmt::format("load{}", account)).With("password", Password).Text();
}

/// Three capitals, such as "AAB" for 1.
std::string Tag(int number) {
    std::string tag(3, 'A');
    for (size_t at = tag.size(); at-- > 0; number /= 26)
        tag[at] = static_cast<char>('A' + number % 26);
    return tag;
}

std::string AllianceSettings(int number) {
    const std::string text(protocol::MaxAllianceTextLength, 't');
    return JsonObject()
        .With("name", fmt::format("Alliance {}", number))
        .With("tag", Tag(number))
        .With("faction", 0)
        .With("description", text)
        .With("messageToAll", text)
        .With("emblemId", protocol::AllianceEmblemId(protocol::AllianceFaction::VudeduConfederation, number % 10))
        .With("recruitmentStatus", 0)
        .With("allowBots", false)
        .With("maxBots", 0)
        .Text();
}

/// Each from an address of its own, so that no rate of founding per address stands in the way.
void FoundAlliances(const std::string& url, std::span<const Account> founders) {
    for (size_t index = 0; index < founders.size(); ++index) {
        RawConnection connection(url, fmt::format("127.0.1.{}", 1 + index % 250));
        connection.Send(
            RawCall("ZentaraBackend/CreateAlliance", AllianceSettings(static_cast<int>(index)), founders[index].token));
        const std::string response = connection.ReceiveResponse();
        if (!IsAnswered(response) || response.find(R"("Success":true)") == std::string::npos)
            throw std::runtime_error(fmt::format("An alliance could not be founded: {}", response));
    }
}

struct Tally {
    int64_t answered = 0;
    int64_t refused = 0;
    int64_t bytes = 0;
};

void Count(Tally& tally, const std::string& response) {
    ++(IsAnswered(response) ? tally.answered : tally.refused);
    tally.bytes += static_cast<int64_t>(response.size());
}

std::string Call(RawConnection& connection, const char* function, const std::string& arguments, const Account& caller) {
    connection.Send(RawCall(function, arguments, caller.token));
    std::string response = connection.ReceiveResponse();
    if (!IsAnswered(response))
        throw std::runtime_error(fmt::format("{} failed: {}", function, response.substr(0, 300)));
    return response;
}

std::string OfAlliance(const std::string& id) {
    return JsonObject().With("allianceId", id).Text();
}

/// Every alliance's id, as the game's panel loads them, and the bytes that the loading drew.
std::pair<std::vector<std::string>, int64_t> LoadAlliances(RawConnection& connection, const Account& player) {
    std::vector<std::string> ids;
    int64_t bytes = 0;
    for (bool more = true; more;) {
        const std::string arguments =
            JsonObject().With("offset", static_cast<int>(ids.size())).With("limit", PanelPage).Text();
        const std::string response = Call(connection, "ZentaraBackend/GetAlliances", arguments, player);
        bytes += static_cast<int64_t>(response.size());
        const auto page = core::TryFromJson<protocol::AllianceViewResponse>(support::ReadReply(response).body);
        if (!page)
            throw std::runtime_error("The list of alliances could not be read.");
        for (const protocol::AllianceData& alliance : page->Alliances)
            ids.push_back(alliance.AllianceId);
        more = page->HasMore && !page->Alliances.empty();
    }
    return {ids, bytes};
}

/// What a player's game draws when its player opens the alliance panel, looks at an alliance, joins it and leaves.
int64_t PanelSession(const std::string& url, const Account& player, std::vector<std::string>& ids) {
    RawConnection connection(url, FairAddress);
    auto [loaded, bytes] = LoadAlliances(connection, player);
    ids = std::move(loaded);
    for (const char* function : {"ZentaraBackend/GetAllianceDetails", "ZentaraBackend/JoinAlliance"})
        bytes += static_cast<int64_t>(Call(connection, function, OfAlliance(ids.front()), player).size());
    bytes += static_cast<int64_t>(Call(connection, "ZentaraBackend/LeaveAlliance", "{}", player).size());
    return bytes;
}

/// Each connection joins an alliance of its own and leaves it, in turn, round after round, until the time is up.
Tally JoinAndLeave(const std::string& url, std::span<const Account> joiners, const std::vector<std::string>& ids) {
    std::vector<std::unique_ptr<RawConnection>> open;
    for (size_t index = 0; index < joiners.size(); ++index)
        open.push_back(std::make_unique<RawConnection>(url, FloodAddress(0)));
    Tally tally;
    const double start = core::MonotonicSeconds();
    for (bool joining = true; core::MonotonicSeconds() - start < JoiningSeconds; joining = !joining) {
        for (size_t index = 0; index < open.size(); ++index) {
            const std::string call = joining ? RawCall("ZentaraBackend/JoinAlliance",
                                                       OfAlliance(ids[index % ids.size()]), joiners[index].token)
                                             : RawCall("ZentaraBackend/LeaveAlliance", "{}", joiners[index].token);
            open[index]->Send(call);
        }
        for (auto& connection : open) {
            const std::string response = connection->ReceiveResponse();
            Count(tally, response);
            if (response.empty())
                connection = std::make_unique<RawConnection>(url, FloodAddress(0));
        }
    }
    return tally;
}

/// The fair player blocks and unblocks another, one write after the other, until the flood is over.
std::vector<double> TimeFairWrites(const std::string& url, const Account& player, const Account& other,
                                   const std::future<Tally>& flood) {
    RawConnection connection(url, FairAddress);
    std::vector<double> latencies;
    for (bool blocked = true; flood.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
         blocked = !blocked) {
        const std::string arguments = JsonObject().With("playerId", other.id).With("blocked", blocked).Text();
        const double sent = core::MonotonicSeconds();
        Call(connection, "ZentaraBackend/SetChatBlocked", arguments, player);
        latencies.push_back(core::MonotonicSeconds() - sent);
        std::this_thread::sleep_for(std::chrono::duration<double>(WritePauseSeconds));
    }
    return latencies;
}

SharedFloodOutcome TimeWritesUnderJoinFlood(const std::string& url, std::span<const Account> accounts) {
    const Account& fair = accounts.back();
    FoundAlliances(url, accounts.first(Alliances));
    std::vector<std::string> ids;
    SharedFloodOutcome outcome{.fairCall = "a fair write", .panelBytes = PanelSession(url, fair, ids)};

    const double start = core::MonotonicSeconds();
    auto flood = std::async(std::launch::async,
                            [&] { return JoinAndLeave(url, accounts.subspan(Alliances, JoiningConnections), ids); });
    std::this_thread::sleep_for(std::chrono::duration<double>(RisingSeconds));
    outcome.fairCalls = TimeFairWrites(url, fair, accounts.front(), flood);
    const Tally tally = flood.get();
    outcome.answered = tally.answered;
    outcome.refused = tally.refused;
    outcome.floodBytes = tally.bytes;
    outcome.seconds = core::MonotonicSeconds() - start;
    return outcome;
}

/// A call on every connection, then every answer, round after round, until told to stop.
Tally FloodRounds(const std::string& url, const std::string& from, int connections, const std::string& call,
                  const std::atomic<bool>& stopping) {
    std::vector<std::unique_ptr<RawConnection>> open;
    for (int index = 0; index < connections; ++index)
        open.push_back(std::make_unique<RawConnection>(url, from));
    Tally tally;
    while (!stopping) {
        for (const auto& connection : open)
            connection->Send(call);
        for (auto& connection : open) {
            const std::string response = connection->ReceiveResponse();
            ++(IsAnswered(response) ? tally.answered : tally.refused);
            if (response.empty())
                connection = std::make_unique<RawConnection>(url, from);
        }
    }
    return tally;
}

/// Who reads the alliances, or their own player, a cheap read: so many addresses on so many connections each.
struct ReadFlood {
    int addresses = 1;
    int connectionsPerAddress = ReadingConnections;
    int page = AlliancePage;
    bool ownPlayer = false;
};

SharedFloodOutcome TimeReadsUnderReadFlood(const std::string& url, std::span<const Account> accounts,
                                           ReadFlood readers) {
    const Account& fair = accounts.back();
    FoundAlliances(url, accounts.first(Alliances));

    std::atomic<bool> stopping = false;
    const std::string page =
        readers.ownPlayer
            ? RawCall("Authentication/GetPlayerInfo", "{}", accounts.front().token)
            : RawCall("ZentaraBackend/GetAlliances", JsonObject().With("offset", 0).With("limit", readers.page).Text(),
                      accounts.front().token);
    const double start = core::MonotonicSeconds();
    std::vector<std::future<Tally>> flood;
    for (int address = 0; address < readers.addresses; ++address) {
        flood.push_back(std::async(std::launch::async, [&, address] {
            return FloodRounds(url, FloodAddress(address), readers.connectionsPerAddress, page, stopping);
        }));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(RisingSeconds));

    SharedFloodOutcome outcome{.fairCall = "a fair GetPlayerInfo"};
    RawConnection connection(url, FairAddress);
    while (core::MonotonicSeconds() - start < RisingSeconds + ReadingSeconds) {
        const double sent = core::MonotonicSeconds();
        connection.Send(RawCall("Authentication/GetPlayerInfo", "{}", fair.token));
        const std::string response = connection.ReceiveResponse();
        outcome.fairCalls.push_back(core::MonotonicSeconds() - sent);
        if (!IsAnswered(response))
            throw std::runtime_error(fmt::format("The fair player's read failed: {}", response));
        std::this_thread::sleep_for(std::chrono::duration<double>(ReadPauseSeconds));
    }
    stopping = true;
    for (auto& address : flood) {
        const Tally tally = address.get();
        outcome.answered += tally.answered;
        outcome.refused += tally.refused;
    }
    outcome.seconds = core::MonotonicSeconds() - start;
    return outcome;
}

SharedFloodOutcome TimeSignInsUnderBurst(const std::string& url, std::span<const Account> accounts) {
    const size_t fairAccount = accounts.size() - 1;
    std::vector<std::future<Tally>> addresses;
    std::atomic<int> sent = 0;
    const double start = core::MonotonicSeconds();
    for (int address = 0; address < SigningAddresses; ++address) {
        addresses.push_back(std::async(std::launch::async, [&, address] {
            std::vector<std::unique_ptr<RawConnection>> connections;
            for (int index = 0; index < SignInsPerAddress; ++index) {
                connections.push_back(std::make_unique<RawConnection>(url, FloodAddress(address)));
                connections.back()->Send(RawCall(
                    "Authentication/SignIn", Credentials(address * AccountsPerAddress + index % AccountsPerAddress)));
                ++sent;
            }
            Tally tally;
            for (const auto& connection : connections)
                ++(IsAnswered(connection->ReceiveResponse()) ? tally.answered : tally.refused);
            return tally;
        }));
    }
    SharedFloodOutcome outcome{.fairCall = "a fair SignIn"};
    const auto burstIsOver = [&] {
        return std::ranges::all_of(addresses, [](const std::future<Tally>& address) {
            return address.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    };
    // From the burst's first sign-in on, until its last is answered.
    while (sent == 0)
        std::this_thread::yield();
    while (!burstIsOver()) {
        RawConnection connection(url, FairAddress);
        const double begun = core::MonotonicSeconds();
        connection.Send(RawCall("Authentication/SignIn", Credentials(fairAccount)));
        const std::string response = connection.ReceiveResponse();
        outcome.fairCalls.push_back(core::MonotonicSeconds() - begun);
        if (!IsAnswered(response))
            throw std::runtime_error(fmt::format("The fair player's sign-in failed: {}", response));
        std::this_thread::sleep_for(std::chrono::duration<double>(SignInPauseSeconds));
    }
    for (auto& address : addresses) {
        const Tally tally = address.get();
        outcome.answered += tally.answered;
        outcome.refused += tally.refused;
    }
    outcome.seconds = core::MonotonicSeconds() - start;
    return outcome;
}

} // namespace

std::vector<std::string> SharedFloodFunctions() {
    return {"GetAlliances", ManyAddressesReading, ManyAddressesReadingTheirPlayer, "SignIn", "JoinAlliance"};
}

bool IsSharedFlood(const std::string& function) {
    const std::vector<std::string> functions = SharedFloodFunctions();
    return std::ranges::find(functions, function) != functions.end();
}

int SharedFloodAccounts(const std::string& function) {
    if (function == "JoinAlliance")
        return Alliances + JoiningConnections + 1;
    return (function == "SignIn" ? SigningAddresses * AccountsPerAddress : Alliances) + 1;
}

void PrepareSharedFlood(const std::string& function, const std::string& dataFolder, std::span<const Account> accounts) {
    if (function != "SignIn")
        return;
    // One hash at the server's cost serves every account: each check costs what it costs a real player's.
    const std::string hash = server::HashPassword(Password, server::PasswordCost());
    server::Database db(server::DatabaseFileIn(dataFolder));
    server::Transaction transaction(db);
    for (size_t index = 0; index < accounts.size(); ++index) {
        db.Execute("INSERT INTO logins (kind, user_name, password_hash, player_id) VALUES (?, ?, ?, ?)",
                   server::LoginKind::Direct, fmt::format("load{}", index), hash, accounts[index].id);
    }
    transaction.Commit();
}

SharedFloodOutcome TimeFairCallsUnderSharedFlood(const std::string& function, const std::string& url,
                                                 std::span<const Account> accounts) {
    if (function == "SignIn")
        return TimeSignInsUnderBurst(url, accounts);
    if (function == "JoinAlliance")
        return TimeWritesUnderJoinFlood(url, accounts);
    if (function == ManyAddressesReading)
        return TimeReadsUnderReadFlood(
            url, accounts, {.addresses = ReadingAddresses, .connectionsPerAddress = 1, .page = ShortAlliancePage});
    if (function == ManyAddressesReadingTheirPlayer)
        return TimeReadsUnderReadFlood(url, accounts,
                                       {.addresses = ReadingAddresses, .connectionsPerAddress = 1, .ownPlayer = true});
    return TimeReadsUnderReadFlood(url, accounts, {});
}

} // namespace zentara::load
