#include "ChatFlood.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/UtcTime.h"
#include "server/Server.h"
#include "server/storage/Database.h"
#include "support/backend/RawConnection.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zentara::load {
namespace {

using core::JsonObject;

constexpr int MessageLength = 400;
/// The pause that the server asks of each account between its messages, and a little more.
constexpr double SecondsBetweenMessages = 3.1;

std::string Answer(support::RawConnection& connection, std::string_view function, const JsonObject& arguments,
                   const Account& account) {
    connection.Send(support::RawCall(function, arguments.Text(), account.token));
    const std::string response = connection.ReceiveResponse();
    if (!response.starts_with("HTTP/1.1 200"))
        throw std::runtime_error(fmt::format("{} failed: {}", function, response.substr(0, 200)));
    return response;
}

void Report(std::string_view what, std::vector<double> latencies) {
    std::sort(latencies.begin(), latencies.end());
    const auto milliseconds = [&](double share) { return 1000 * latencies.at((latencies.size() - 1) * share); };
    fmt::print("  {:<32} {:>5} times   median {:7.2f} ms   99th percentile {:7.2f} ms   worst {:7.2f} ms\n", what,
               latencies.size(), milliseconds(0.5), milliseconds(0.99), milliseconds(1));
}

std::vector<double> TimeFeeds(support::RawConnection& connection, const Account& reader, int samples) {
    std::vector<double> latencies;
    for (int sample = 0; sample < samples; ++sample) {
        const double start = core::MonotonicSeconds();
        Answer(connection, "ZentaraBackend/GetChat", JsonObject().With("worldChatOpen", true), reader);
        latencies.push_back(core::MonotonicSeconds() - start);
    }
    return latencies;
}

void ReportStored(const std::string& dataFolder) {
    server::Database db(server::DatabaseFileIn(dataFolder));
    fmt::print("{} world and {} private messages stored\n",
               db.Number("SELECT count(*) FROM chat_messages WHERE recipient_id IS NULL AND alliance_id IS NULL"),
               db.Number("SELECT count(*) FROM chat_messages WHERE recipient_id IS NOT NULL"));
}

} // namespace

void StoreChatFlood(const ChatFloodSettings& settings, const std::string& dataFolder,
                    std::span<const Account> accounts) {
    constexpr double FloodHours = 4;
    server::Database db(server::DatabaseFileIn(dataFolder));
    server::Transaction transaction(db);
    db.Execute("CREATE TEMP TABLE flood_senders (place INTEGER PRIMARY KEY, id TEXT NOT NULL)");
    for (int place = 0; place < settings.senders; ++place)
        db.Execute("INSERT INTO flood_senders VALUES (?, ?)", place, accounts[place].id);
    const UtcTime now = UtcTime::SystemNow();
    const Account& victim = accounts[settings.senders + 1];
    db.Execute(R"sql(
        WITH RECURSIVE numbers (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers WHERE n + 1 < ?1)
        INSERT INTO chat_messages (id, is_bot, is_system, sender_id, sender_name, recipient_id, recipient_name, text,
                                   text_german, text_english, sent_at)
        SELECT 'flood' || n || coalesce(recipient, ''), 0, 0, flood_senders.id, 'Flooder', recipient,
               CASE WHEN recipient IS NULL THEN '' ELSE 'Victim' END, ?3, '', '', ?4 + n * ?5
        FROM numbers JOIN flood_senders ON place = n % ?2, (SELECT NULL AS recipient UNION ALL SELECT ?6)
        ORDER BY n)sql",
               settings.messages, settings.senders, std::string(MessageLength, 'x'), now.AddSeconds(-FloodHours * 3600),
               static_cast<int64_t>(FloodHours * 3600'000 / settings.messages), victim.id);
    db.Execute("DROP TABLE flood_senders");
    transaction.Commit();
}

void TimeFeedsAfterChatFlood(const ChatFloodSettings& settings, const std::string& url, const std::string& dataFolder,
                             std::span<const Account> accounts) {
    constexpr int Rounds = 8;
    const Account& reader = accounts[settings.senders];
    const Account& victim = accounts[settings.senders + 1];
    support::RawConnection connection(url);
    int requests = 0;
    for (int round = 0; round < Rounds; ++round) {
        if (round > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(SecondsBetweenMessages));
        for (int sender = 0; sender < settings.senders; ++sender) {
            const std::string recipient = round % 2 == 0 ? "" : victim.id;
            Answer(connection, "ZentaraBackend/SendChatMessage",
                   JsonObject()
                       .With("requestId", fmt::format("flood{}", ++requests))
                       .With("text", std::string(MessageLength, 'y'))
                       .With("recipientId", recipient)
                       .With("allianceChat", false),
                   accounts[sender]);
        }
    }
    ReportStored(dataFolder);

    Report("world, none blocked", TimeFeeds(connection, reader, settings.samples));
    Report("its victim, none blocked", TimeFeeds(connection, victim, settings.samples));
    for (int sender = 0; sender < settings.senders; ++sender) {
        for (const Account* blocker : {&reader, &victim}) {
            Answer(connection, "ZentaraBackend/SetChatBlocked",
                   JsonObject().With("playerId", accounts[sender].id).With("blocked", true), *blocker);
        }
    }
    Report(fmt::format("world, the {} blocked", settings.senders), TimeFeeds(connection, reader, settings.samples));
    Report(fmt::format("its victim, the {} blocked", settings.senders),
           TimeFeeds(connection, victim, settings.samples));
}

} // namespace zentara::load
