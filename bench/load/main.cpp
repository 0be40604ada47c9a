// Loads a real server on loopback and reports how it held up. Build it with the release preset.

#include "Account.h"
#include "ChatFlood.h"
#include "DoorFlood.h"
#include "ForfeitFlood.h"
#include "QueueFlood.h"
#include "RelayedDuel.h"
#include "ServerProcess.h"
#include "SharedFlood.h"
#include "UnreadSeats.h"
#include "WriteFlood.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/Random.h"
#include "net/WebSocketDialer.h"
#include "protocol/Leaderboard.h"
#include "server/Context.h"
#include "server/Server.h"
#include "server/signin/SessionTokens.h"
#include "server/storage/Migrations.h"
#include "support/backend/RawConnection.h"
#include "support/backend/SelfSignedCertificate.h"
#include "support/core/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <future>

namespace zentara::load {
namespace {

using core::JsonObject;

struct Settings {
    int accounts = 10'000;
    int callsPerSecond = 5'000;
    int connections = 32;
    double seconds = 10;
    int leaderboardEntries = 100'000;
    int matches = 200;
    int servingThreads = 4;
    /// The duels run while the menu's calls do, on the same server.
    bool together = false;
    /// When a function is named, only the writes of a fair player under a flood of it are measured.
    FloodSettings flood;
    /// Relay seats that leave large echoes unread, measured alone; none by default.
    int unreadSeats = 0;
    /// Feeds after a flood of chat, measured alone.
    bool chatFlood = false;
    ChatFloodSettings chat;
    /// "NAME=VALUE" settings of the server, over those that each measure uses.
    std::vector<std::string> limits;
    DoorFloodSettings door;
    /// Of the server's certificate, where a flood needs TLS: "ecdsa" or "rsa".
    std::string certificate = "ecdsa";
};

server::ServerLimits Adjusted(server::ServerLimits limits, const Settings& settings) {
    for (const std::string& setting : settings.limits)
        server::SetLimit(limits, setting);
    return limits;
}

struct CallKind {
    const char* function;
    int percent;
    JsonObject (*arguments)(const Account&, core::SeededRandom&);
};

JsonObject NoArguments(const Account&, core::SeededRandom&) {
    return {};
}

JsonObject OpenChat(const Account&, core::SeededRandom&) {
    return JsonObject().With("worldChatOpen", true);
}

JsonObject WorldMessage(const Account&, core::SeededRandom& random) {
    return JsonObject()
        .With("requestId", std::to_string(random.NextBits()))
        .With("text", "Anyone up for a match on a winter map? Arena on.")
        .With("recipientId", "")
        .With("allianceChat", false);
}

JsonObject OwnProfile(const Account& account, core::SeededRandom&) {
    return JsonObject().With("targetPlayerId", account.id);
}

JsonObject Leaderboard(const Account&, core::SeededRandom&) {
    return JsonObject().With("leaderboardId", protocol::LeaderboardId);
}

/// Players in the main menu, all of them with the chat open on a full feed.
constexpr CallKind MenuMix[] = {
    {"ZentaraBackend/GetChat", 60, OpenChat},
    {"ZentaraBackend/GetActiveAnnouncements", 34, NoArguments},
    {"ZentaraBackend/GetPlayerProfile", 3, OwnProfile},
    {"Leaderboards/GetPlayerScore", 2, Leaderboard},
    {"ZentaraBackend/SendChatMessage", 1, WorldMessage},
};

const CallKind& PickKind(core::SeededRandom& random) {
    int roll = random.Range(0, 100);
    for (const CallKind& kind : MenuMix) {
        roll -= kind.percent;
        if (roll < 0)
            return kind;
    }
    return MenuMix[0];
}

/// So many of the players in a large leaderboard have a session; the others stand only on the leaderboard.
constexpr int MostSignedIn = 20'000;

/// Named, adult and ranked players, written straight into the database. The first ones are signed in, and only they
/// are answered.
std::vector<Account> CreateAccounts(const std::string& dataFolder, int count) {
    server::Database db(server::DatabaseFileIn(dataFolder));
    server::Migrate(db);
    server::ServerMemory memory;
    server::Context context(db, UtcTime::SystemNow(), memory);
    core::SeededRandom random(1);

    server::Transaction transaction(db);
    std::vector<Account> accounts;
    for (int number = 0; number < std::min(count, MostSignedIn); ++number) {
        const std::string id = server::CreatePlayer(context, server::PlayerKind::Human);
        server::SetDisplayName(db, id, fmt::format("Player{}", number));
        db.Execute("INSERT INTO standings (player_id, points) VALUES (?, ?)", id, random.Range(500, 2500));
        accounts.push_back({id, server::IssueSessionToken(context, id)});
    }
    // The others in bulk, which is quicker by far.
    if (count > MostSignedIn) {
        db.Execute(R"sql(
        WITH RECURSIVE numbers (n) AS (SELECT ?1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?2)
        INSERT INTO players (id, display_name, name_key, created_at, last_seen_at)
        SELECT 'Bulk' || n, 'Player' || n, 'player' || n, ?3, ?3 FROM numbers)sql",
                   MostSignedIn, count - 1, context.now);
        db.Execute("INSERT INTO standings (player_id, points)"
                   " SELECT id, 500 + abs(random()) % 2000 FROM players WHERE id GLOB 'Bulk*'");
    }
    // Seen at different times, so that the server has the usual number of these to write anew.
    db.Execute("UPDATE players SET birth_month = 1, birth_year = 1990, last_seen_at = ? - abs(random()) % 60000",
               context.now);
    transaction.Commit();
    return accounts;
}

/// One who is signed in. Their points were drawn at random, so they stand anywhere on the leaderboard.
const Account& PickAccount(const std::vector<Account>& accounts, core::SeededRandom& random) {
    return accounts[random.Range(0, std::min(static_cast<int>(accounts.size()), MostSignedIn))];
}

void Call(support::RawConnection& connection, const char* function, const JsonObject& arguments,
          const Account& account) {
    connection.Send(support::RawCall(function, arguments.Text(), account.token));
    const std::string response = connection.ReceiveResponse();
    if (!response.starts_with("HTTP/1.1 200"))
        throw std::runtime_error(fmt::format("{} failed: {}", function, response));
}

void Report(std::string_view what, std::vector<double> latencies) {
    std::sort(latencies.begin(), latencies.end());
    const auto milliseconds = [&](double share) { return 1000 * latencies.at((latencies.size() - 1) * share); };
    fmt::print("  {:<18} {:>6} times   median {:6.2f} ms   99th percentile {:6.2f} ms   worst {:6.2f} ms\n", what,
               latencies.size(), milliseconds(0.5), milliseconds(0.99), milliseconds(1));
}

/// Runs `measure(index)` on so many threads and joins the latencies.
std::vector<double> MeasureInParallel(int threads, const std::function<std::vector<double>(int)>& measure) {
    std::vector<std::future<std::vector<double>>> shares;
    for (int index = 0; index < threads; ++index)
        shares.push_back(std::async(std::launch::async, measure, index));
    std::vector<double> latencies;
    for (auto& share : shares) {
        const std::vector<double> measured = share.get();
        latencies.insert(latencies.end(), measured.begin(), measured.end());
    }
    return latencies;
}

/// One connection's share of the load. A call's latency counts from when it was due, so falling behind shows.
std::vector<double> CallOnSchedule(const Settings& settings, const std::string& url,
                                   const std::vector<Account>& accounts, int index, double start) {
    support::RawConnection connection(url);
    core::SeededRandom random(index);
    std::vector<double> latencies;
    for (double call = index; core::MonotonicSeconds() < start + settings.seconds; call += settings.connections) {
        const double dueAt = start + call / settings.callsPerSecond;
        std::this_thread::sleep_for(std::chrono::duration<double>(dueAt - core::MonotonicSeconds()));
        const CallKind& kind = PickKind(random);
        const Account& account = PickAccount(accounts, random);
        Call(connection, kind.function, kind.arguments(account, random), account);
        latencies.push_back(core::MonotonicSeconds() - dueAt);
    }
    return latencies;
}

void FillWorldChat(const std::string& url, const std::vector<Account>& accounts) {
    constexpr size_t FeedLength = 100;
    support::RawConnection connection(url);
    core::SeededRandom random = core::SeededRandom::FromEntropy();
    for (size_t index = 0; index < std::min(FeedLength, accounts.size()); ++index)
        Call(connection, "ZentaraBackend/SendChatMessage", WorldMessage(accounts[index], random), accounts[index]);
}

void ReportCalls(const Settings& settings, const ServerProcess& server, double usedBefore,
                 const std::vector<double>& latencies) {
    const auto calls = static_cast<double>(latencies.size());
    fmt::print("{} accounts: {:.0f} calls a second, {:.0f} µs of server processor time a call, {:.0f} MiB at most\n",
               settings.accounts, calls / settings.seconds, 1e6 * (server.ProcessorSeconds() - usedBefore) / calls,
               server.PeakMebibytes());
    Report("menu and chat", latencies);
}

void MeasureMenuMix(const Settings& settings) {
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), settings.accounts);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(LoadLimits(), settings));
    FillWorldChat(server.Url(), accounts);

    const double usedBefore = server.ProcessorSeconds();
    const double start = core::MonotonicSeconds();
    const std::vector<double> latencies = MeasureInParallel(settings.connections, [&](int index) {
        return CallOnSchedule(settings, server.Url(), accounts, index, start);
    });
    ReportCalls(settings, server, usedBefore, latencies);
}

void MeasureLeaderboard(const Settings& settings) {
    constexpr int Samples = 500;
    constexpr int PageSize = 100;
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), settings.leaderboardEntries);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(LoadLimits(), settings));
    support::RawConnection connection(server.Url());
    core::SeededRandom random(2);

    const auto measure = [&](const char* function) {
        std::vector<double> latencies;
        for (int sample = 0; sample < Samples; ++sample) {
            const Account& account = PickAccount(accounts, random);
            const int offset = random.Range(0, settings.leaderboardEntries);
            const double start = core::MonotonicSeconds();
            Call(connection, function, Leaderboard(account, random).With("offset", offset).With("limit", PageSize),
                 account);
            latencies.push_back(core::MonotonicSeconds() - start);
        }
        return latencies;
    };
    fmt::print("{} leaderboard entries:\n", settings.leaderboardEntries);
    Report("a page anywhere", measure("Leaderboards/GetScores"));
    Report("own rank", measure("Leaderboards/GetPlayerScore"));
}

// They poll for their messages: more of them would take the processor from the server.
constexpr int DuelThreads = 2;

/// Every duel, seated before any is timed, and each thread's share with the connections that it reads.
struct SeatedDuels {
    std::vector<std::unique_ptr<net::WebSocketDialer>> dialers;
    std::vector<std::vector<RelayedDuel>> shares;
};

SeatedDuels SeatDuels(const Settings& settings, const std::string& url, const std::vector<Account>& accounts) {
    const int threads = std::min(DuelThreads, settings.matches);
    SeatedDuels seated;
    seated.shares.resize(threads);
    for (int index = 0; index < threads; ++index)
        seated.dialers.push_back(std::make_unique<net::WebSocketDialer>(std::string()));
    for (int match = 0; match < settings.matches; ++match)
        seated.shares[match % threads].emplace_back(*seated.dialers[match % threads], url, accounts[2 * match].token,
                                                    accounts[2 * match + 1].token);
    return seated;
}

/// One thread's share of the duels, their steps spread evenly. A message's latency runs from player to player.
std::vector<double> DuelOnSchedule(const Settings& settings, std::vector<RelayedDuel>& duels) {
    std::vector<double> latencies;
    const double interval = 1.0 / RelayedDuel::StepsPerSecond / static_cast<double>(duels.size());
    const double start = core::MonotonicSeconds();
    for (size_t step = 0; core::MonotonicSeconds() < start + settings.seconds; ++step) {
        const double dueAt = start + static_cast<double>(step) * interval;
        std::this_thread::sleep_for(std::chrono::duration<double>(dueAt - core::MonotonicSeconds()));
        duels[step % duels.size()].Step(latencies);
    }
    return latencies;
}

/// All of them are relayed at once for the whole time: none leaves before the last has been timed.
std::vector<double> RelayDuels(const Settings& settings, SeatedDuels& seated) {
    return MeasureInParallel(static_cast<int>(seated.shares.size()),
                             [&](int index) { return DuelOnSchedule(settings, seated.shares[index]); });
}

void ReportDuels(const Settings& settings, const ServerProcess& server, double usedBefore,
                 const std::vector<double>& latencies) {
    const auto messages = static_cast<double>(latencies.size());
    fmt::print("{} duels: {:.0f} messages a second, {:.0f} µs of server processor time a message, {:.0f} MiB at most\n",
               settings.matches, messages / settings.seconds, 1e6 * (server.ProcessorSeconds() - usedBefore) / messages,
               server.PeakMebibytes());
    Report("player to player", latencies);
}

void MeasureRelay(const Settings& settings) {
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), 2 * settings.matches);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(LoadLimits(), settings));

    SeatedDuels seated = SeatDuels(settings, server.Url(), accounts);
    const double usedBefore = server.ProcessorSeconds();
    ReportDuels(settings, server, usedBefore, RelayDuels(settings, seated));
}

void MeasureUnread(const Settings& settings) {
    constexpr int SeatsPerAccount = 4;
    const support::TempFolder folder;
    const std::vector<Account> accounts =
        CreateAccounts(folder.Path(), (settings.unreadSeats + SeatsPerAccount - 1) / SeatsPerAccount + 1);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(LoadLimits(), settings));
    std::vector<std::string> tokens;
    for (size_t index = 1; index < accounts.size(); ++index)
        tokens.push_back(accounts[index].token);
    MeasureUnreadSeats(server, tokens, settings.unreadSeats, accounts[0].token);
}

/// The duels under the menu's calls. The processor time of either line is that of both loads.
void MeasureTogether(const Settings& settings) {
    const support::TempFolder folder;
    const std::vector<Account> accounts =
        CreateAccounts(folder.Path(), std::max(settings.accounts, 2 * settings.matches));
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(LoadLimits(), settings));
    FillWorldChat(server.Url(), accounts);

    SeatedDuels seated = SeatDuels(settings, server.Url(), accounts);
    const double usedBefore = server.ProcessorSeconds();
    const double start = core::MonotonicSeconds();
    auto duels = std::async(std::launch::async, [&] { return RelayDuels(settings, seated); });
    const std::vector<double> calls = MeasureInParallel(settings.connections, [&](int index) {
        return CallOnSchedule(settings, server.Url(), accounts, index, start);
    });
    const std::vector<double> messages = duels.get();
    fmt::print("Both at once:\n");
    ReportCalls(settings, server, usedBefore, calls);
    ReportDuels(settings, server, usedBefore, messages);
}

/// The fair player's writes while other addresses flood the server with calls that write.
void MeasureWriteFlood(const Settings& settings) {
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), settings.flood.connections + 2);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(FloodLimits(), settings));

    const FloodOutcome outcome = TimeFairWritesUnderFlood(settings.flood, server.Url(), accounts);
    fmt::print("{} connections from {} addresses flood {}: {:.0f} answered and {:.0f} refused a second\n",
               settings.flood.connections, settings.flood.addresses, settings.flood.function,
               static_cast<double>(outcome.answered) / outcome.seconds,
               static_cast<double>(outcome.refused) / outcome.seconds);
    Report("a fair write", outcome.fairWrites);
    Report("a duel seated", outcome.seatings);
}

/// Chat feeds of a reader and of the player written to, after a flood of world and private messages.
void MeasureChatFlood(const Settings& settings) {
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), ChatFloodAccounts(settings.chat));
    StoreChatFlood(settings.chat, folder.Path(), accounts);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted(LoadLimits(), settings));
    fmt::print("{} accounts sent {} world messages and {} to one player\n", settings.chat.senders,
               settings.chat.messages, settings.chat.messages);
    TimeFeedsAfterChatFlood(settings.chat, server.Url(), folder.Path(), accounts);
}

/// Forfeit notices from one session's host while another account of its address saves its profile on 20
/// connections, against the server's own limits; a fair session's pings meanwhile.
void MeasureForfeitNotices(const Settings& settings) {
    constexpr int SaveConnections = 20;
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), 5);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted({}, settings));

    const ForfeitFloodOutcome outcome = MeasureForfeitFlood(server, accounts, settings.seconds, SaveConnections);
    fmt::print("For {:.0f} s, {:.0f} forfeit notices and {:.0f} profile saves on {} connections a second from one "
               "address; the server's memory {:.0f} MiB before, {:.0f} MiB at most\n",
               outcome.seconds, static_cast<double>(outcome.notices) / outcome.seconds,
               static_cast<double>(outcome.profileSaves) / outcome.seconds, SaveConnections,
               outcome.memoryBeforeMebibytes, outcome.memoryPeakMebibytes);
    Report("a fair relay ping", outcome.fairPings);
    fmt::print("  {} pings over 3 s; the fair session {}\n", outcome.pingsOverThreeSeconds,
               outcome.fairSessionHeld ? "held" : "broke");
}

/// The quick-match queue held by one address that leaves every match found, while fair players search; at the
/// server's defaults.
void MeasureQueueHeld(const Settings& settings) {
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), QueueFloodAccounts(settings.seconds));
    const ServerProcess server(folder.Path(), settings.servingThreads, server::ServerLimits());

    const QueueFloodOutcome outcome = MeasureQueueFlood(server, accounts, settings.seconds);
    fmt::print("For {:.0f} s, a new fair player searched every second; the flood searched {} times, {} of them "
               "refused. {} of {} fair pairings met the flood; {} fair searches were refused\n",
               outcome.seconds, outcome.floodSearches, outcome.floodRefused, outcome.metFlood, outcome.fairPairings,
               outcome.fairRefused);
    if (!outcome.fairWaits.empty())
        Report("a fair match found", outcome.fairWaits);
}

/// A fair player's reads or sign-ins while other addresses flood the reading threads or the password checks.
void MeasureSharedFlood(const Settings& settings) {
    const std::string& function = settings.flood.function;
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), SharedFloodAccounts(function));
    PrepareSharedFlood(function, folder.Path(), accounts);
    const ServerProcess server(folder.Path(), settings.servingThreads, Adjusted({}, settings));

    const SharedFloodOutcome outcome = TimeFairCallsUnderSharedFlood(function, server.Url(), accounts);
    fmt::print("A flood of {}: {:.0f} answered and {:.0f} refused a second\n", function,
               static_cast<double>(outcome.answered) / outcome.seconds,
               static_cast<double>(outcome.refused) / outcome.seconds);
    Report(outcome.fairCall, outcome.fairCalls);
    if (outcome.floodBytes > 0) {
        const server::ServerLimits limits = Adjusted({}, settings);
        const double rate = static_cast<double>(limits.answerBytesPerSecondPerAddress);
        constexpr double Mebibyte = 1 << 20;
        fmt::print("  the flood's address was sent {:.1f} MiB in {:.1f} s, {:.2f} MiB a second; its share allows {}\n",
                   static_cast<double>(outcome.floodBytes) / Mebibyte, outcome.seconds,
                   static_cast<double>(outcome.floodBytes) / Mebibyte / outcome.seconds,
                   rate > 0 ? fmt::format("{:.1f} MiB", (static_cast<double>(limits.answerBurstBytesPerAddress) +
                                                         rate * outcome.seconds) /
                                                            Mebibyte)
                            : std::string("any amount"));
        fmt::print("  a player's alliance panel (the list, details, joining, leaving) drew {:.0f} kB\n",
                   static_cast<double>(outcome.panelBytes) / 1000);
    }
}

/// A fair player's new connections, each with a call, before and while 127.0.0.2 floods the server's door.
void MeasureDoorFlood(Settings settings) {
    settings.door.function = settings.flood.function;
    settings.door.seconds = settings.seconds;
    const support::TempFolder folder;
    const std::vector<Account> accounts = CreateAccounts(folder.Path(), 1);
    const support::SelfSignedCertificate certificate(settings.certificate == "rsa"
                                                         ? support::SelfSignedCertificate::Key::Rsa
                                                         : support::SelfSignedCertificate::Key::Ecdsa);
    const server::ListenOptions tls = NeedsTls(settings.door.function) ? certificate.Listen() : server::ListenOptions();
    const ServerProcess server(folder.Path(), settings.servingThreads, server::ServerLimits(), tls);

    const DoorFloodOutcome outcome = TimeFairConnectionsUnderDoorFlood(settings.door, server, accounts[0]);
    if (NeedsTls(settings.door.function))
        fmt::print("With an {} certificate; ", settings.certificate == "rsa" ? "RSA" : "ECDSA");
    fmt::print("a flood of {} from 127.0.0.2: {:.0f} connections opened a second; before it, {:.0f} µs of server "
               "processor time for each fair {}\n",
               settings.door.function, static_cast<double>(outcome.opened) / outcome.seconds,
               outcome.fairProcessorMicroseconds, outcome.fairCall);
    Report("before the flood", outcome.before);
    if (outcome.during.empty())
        fmt::print("  during the flood   no fair {} finished\n", outcome.fairCall);
    else
        Report("during the flood", outcome.during);
    fmt::print("  {} fair tries failed during the flood{}\n", outcome.failedDuring,
               outcome.failedDuring > 0 ? ", the first with: " + outcome.firstFailure : "");
}

} // namespace
} // namespace zentara::load

namespace {

constexpr const char* ForfeitFlood = "Forfeit";
constexpr const char* QueueFlood = "Queue";

std::vector<std::string> FloodChoices() {
    std::vector<std::string> choices = zentara::load::FloodFunctions();
    choices.emplace_back(ForfeitFlood);
    choices.emplace_back(QueueFlood);
    for (const std::string& name : zentara::load::SharedFloodFunctions())
        choices.push_back(name);
    for (const std::string& name : zentara::load::DoorFloodFunctions())
        choices.push_back(name);
    return choices;
}

} // namespace

int main(int argc, char** argv) try {
    zentara::load::Settings settings;
    CLI::App app("Loads a server of its own on loopback.", "zentara-load");
    app.option_defaults()->always_capture_default();
    app.add_option("--accounts", settings.accounts)->check(CLI::PositiveNumber);
    app.add_option("--rate", settings.callsPerSecond, "Calls a second")->check(CLI::PositiveNumber);
    app.add_option("--connections", settings.connections)->check(CLI::PositiveNumber);
    app.add_option("--seconds", settings.seconds)->check(CLI::PositiveNumber);
    app.add_option("--leaderboard", settings.leaderboardEntries, "Entries")->check(CLI::PositiveNumber);
    app.add_option("--matches", settings.matches, "Duels relayed at once")->check(CLI::PositiveNumber);
    app.add_option("--threads", settings.servingThreads, "The server's serving threads")->check(CLI::PositiveNumber);
    app.add_flag("--together", settings.together, "Also relay the duels while the calls run");
    app.add_option("--flood", settings.flood.function,
                   "Only time a fair player's writes while other addresses flood the server with this function; "
                   "Forfeit: a fair seat's relay pings while a host sends forfeit notices (for --seconds); "
                   "Queue: fair quick-match searches while one address holds the queue (for --seconds); "
                   "Churn and Hello: a fair player's new connections while 127.0.0.2 opens connections as fast as it "
                   "can, or sends TLS hellos")
        ->check(CLI::IsMember(FloodChoices()));
    app.add_option("--flood-connections", settings.flood.connections)->check(CLI::PositiveNumber);
    app.add_option("--flood-addresses", settings.flood.addresses)->check(CLI::Range(1, 250));
    app.add_option("--unread-seats", settings.unreadSeats,
                   "Measure only this many relay seats that ask for 6 MB each and read nothing");
    app.add_flag("--chat-flood", settings.chatFlood,
                 "Measure only the chat feeds after a flood of world and private messages");
    app.add_option("--chat-senders", settings.chat.senders)->check(CLI::Range(1, 100));
    app.add_option("--chat-messages", settings.chat.messages, "Of each channel")->check(CLI::PositiveNumber);
    app.add_option("--limit", settings.limits, "A setting of the server, NAME=VALUE, as zentara-server takes it");
    app.add_option("--churn-threads", settings.door.churnThreads, "Threads that open connections for Churn")
        ->check(CLI::Range(1, 16));
    app.add_option("--hello-rate", settings.door.hellosPerSecond, "TLS hellos a second for Hello")
        ->check(CLI::PositiveNumber);
    app.add_option("--certificate", settings.certificate, "Of the server for Hello")
        ->check(CLI::IsMember({"ecdsa", "rsa"}));
    CLI11_PARSE(app, argc, argv);

    if (zentara::load::IsDoorFlood(settings.flood.function)) {
        fmt::print("The server runs at its defaults:\n{}\n", zentara::server::DescribeLimits({}));
        zentara::load::MeasureDoorFlood(settings);
        return EXIT_SUCCESS;
    }

    if (settings.flood.function == ForfeitFlood) {
        fmt::print("The server runs with its own limits:\n{}\n", zentara::server::DescribeLimits({}));
        zentara::load::MeasureForfeitNotices(settings);
        return EXIT_SUCCESS;
    }
    if (settings.flood.function == QueueFlood) {
        fmt::print("The server runs at its defaults:\n{}\n", zentara::server::DescribeLimits({}));
        zentara::load::MeasureQueueHeld(settings);
        return EXIT_SUCCESS;
    }
    if (zentara::load::IsSharedFlood(settings.flood.function)) {
        fmt::print("The server runs at its defaults:\n{}\n",
                   zentara::server::DescribeLimits(zentara::load::Adjusted({}, settings)));
        zentara::load::MeasureSharedFlood(settings);
        return EXIT_SUCCESS;
    }
    if (!settings.flood.function.empty()) {
        fmt::print("The server runs with the limits per client address raised, and none on the flood:\n{}\n",
                   zentara::server::DescribeLimits(zentara::load::Adjusted(zentara::load::FloodLimits(), settings)));
        zentara::load::MeasureWriteFlood(settings);
        return EXIT_SUCCESS;
    }
    fmt::print("The server runs with the limits per client address raised, since all load comes from one:\n{}\n",
               zentara::server::DescribeLimits(zentara::load::Adjusted(zentara::load::LoadLimits(), settings)));
    if (settings.chatFlood) {
        zentara::load::MeasureChatFlood(settings);
        return EXIT_SUCCESS;
    }
    if (settings.unreadSeats > 0) {
        zentara::load::MeasureUnread(settings);
        return EXIT_SUCCESS;
    }
    zentara::load::MeasureMenuMix(settings);
    zentara::load::MeasureLeaderboard(settings);
    zentara::load::MeasureRelay(settings);
    if (settings.together)
        zentara::load::MeasureTogether(settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
