/*
 * Puts the rankings into a wanted state directly in the test server's database, with no client
 * call. Changes made by server code go through Apply, which wraps them in a transaction, while the
 * helpers for points and fillers also run SQL of their own.
 */
#include "support/backend/RankingFixtures.h"

#include "server/Context.h"
#include "server/bots/BotPopulation.h"
#include "support/backend/TestServer.h"

namespace zentara::support {
namespace {

template <class Change>
void Apply(TestServer& testServer, Change change) {
    // The memory is new for each call, so nothing kept there carries over to the next. Commit is
    // reached only if change returns without throwing.
    server::ServerMemory memory;
    server::Context context(testServer.Store(), testServer.Now(), memory);
    server::Transaction transaction(context.db);
    change(context);
    transaction.Commit();
}

} // namespace

server::RankedOutcome PlayRanked(TestServer& server, const std::string& winnerId, const std::string& loserId,
                                 int times) {
    server::RankedOutcome outcome;
    Apply(server, [&](server::Context& context) {
        // All games share one transaction and one time. The caller gets the outcome of the last
        // game, or a default one if times is 0.
        for (int played = 0; played < times; ++played)
            outcome = server::ApplyRankedResult(context, winnerId, loserId);
    });
    return outcome;
}

void SetPoints(TestServer& server, const std::string& playerId, int64_t points) {
    // The UPDATE changes nothing for a player without a row, so the player is placed on the board
    // first.
    server::PlaceOnLeaderboard(server.Store(), playerId);
    server.Store().Execute("UPDATE standings SET points = ? WHERE player_id = ?", points, playerId);
}

void RemoveComputerPlayers(TestServer& server) {
    Apply(server,
          [](server::Context& context) { server::ApplyBotConfiguration(context, {.Enabled = false, .BotCount = 0}); });
}

void FillLeaderboard(TestServer& server, int count, int64_t topPoints) {
    server.Store().Execute(R"sql(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?1)
        INSERT INTO players (id, display_name, name_key, created_at, last_seen_at)
        SELECT 'Filler' || n, 'Filler' || n, 'filler' || n, ?2, ?2 FROM numbers)sql",
                           count, server.Now());
    // The number follows the six letters of "Filler", so substr starts at 7. With topPoints 1000,
    // Filler1 gets 1000 and Filler3 gets 998.
    server.Store().Execute(
        "INSERT INTO standings (player_id, points) SELECT id, ? + 1 - substr(id, 7) FROM players WHERE id GLOB 'Filler*'",
        topPoints);
}

} // namespace zentara::support
