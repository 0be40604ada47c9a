/*
 * Runs the hourly life of the computer players. An interval first settles alliances, then draws
 * pairs by activity and decides each match by skill, passing every result to the rankings. Matches
 * hold pointers into the list of contenders loaded at the start, so that list must stay unchanged
 * until the greeting is sent. The time of the last completed interval is kept in bot_population
 * and decides when the next one is due.
 */
#include "server/bots/BotSimulation.h"

#include "server/Context.h"
#include "server/bots/BotAlliances.h"
#include "server/bots/BotPopulation.h"
#include "server/community/ChatFunctions.h"
#include "server/rankings/Standings.h"

#include <fmt/format.h>

namespace zentara::server {
namespace {

constexpr int SecondsPerInterval = 60 * 60;

struct Contender {
    std::string id;
    std::string name;
    int skill = 0;
    int activity = 0;
};

// Points into the vector given to Play and owns nothing. Both pointers are null until a match has
// been played.
struct Match {
    const Contender* winner = nullptr;
    const Contender* loser = nullptr;
};

std::vector<Contender> LoadActiveBots(Database& db) {
    std::vector<Contender> bots;
    Query row =
        db.Select("SELECT id, display_name, skill, activity FROM bots JOIN players ON id = player_id WHERE active");
    while (row.Next())
        bots.push_back({row.Text(0), row.Text(1), row.Int(2), row.Int(3)});
    return bots;
}

/// The more active a computer player, the more often it is drawn.
const Contender* Draw(core::Random& random, const std::vector<Contender>& bots, const Contender* except) {
    // Ends only if some computer player other than the excepted one has activity above zero; the
    // caller therefore plays no matches with fewer than two.
    while (true) {
        const Contender& bot = bots[random.Range(0, static_cast<int>(bots.size()))];
        // An activity of 100 always passes and one of 20 passes in 20 of 100 cases; otherwise a
        // new candidate is drawn.
        if (&bot != except && random.Range(0, HighestBotActivity) < bot.activity)
            return &bot;
    }
}

Match Play(Context& context, const std::vector<Contender>& bots) {
    core::Random& random = context.Random();
    const Contender* first = Draw(random, bots, nullptr);
    const Contender* second = Draw(random, bots, first);
    // Each side wins in proportion to its skill: 60 against 20 draws from 0 to 79 and the first
    // wins below 60, so in three of four matches. As the lowest skill is 1, even the weakest can
    // win.
    const bool firstWins = random.Range(0, first->skill + second->skill) < first->skill;
    const Match match = firstWins ? Match{first, second} : Match{second, first};
    ApplyRankedResult(context, match.winner->id, match.loser->id);
    return match;
}

/// A name stored before the rules of names may make a greeting that world chat does not take; then none is sent.
void Greet(Context& context, const Match& match) {
    PostToWorldChat(context, {.IsBot = true,
                              .SenderId = match.winner->id,
                              .SenderName = match.winner->name,
                              .Text = fmt::format("gg, {}!", match.loser->name)});
}

} // namespace

protocol::BotSimulationResult SimulateBotInterval(Context& context) {
    const protocol::BotAdministrationConfiguration configuration = LoadBotConfiguration(context.db);
    const std::vector<Contender> bots = LoadActiveBots(context.db);
    const auto activeBots = static_cast<int32_t>(bots.size());
    // Returns before anything is written, so last_simulation_at keeps its value while the
    // simulation is switched off.
    if (!configuration.Enabled)
        return {.Enabled = false, .ActiveBots = activeBots, .Status = "Disabled"};

    // Homes come first, so that computer players without an alliance are settled before volunteers
    // are drawn.
    SendBotsHome(context);
    OfferBotsToAlliances(context);

    const int32_t matchCount = activeBots >= 2 ? configuration.MatchesPerInterval : 0;
    Match latest;
    for (int32_t played = 0; played < matchCount; ++played)
        latest = Play(context, bots);
    // Null when no match was played; then there is nobody to greet.
    if (latest.winner)
        Greet(context, latest);

    context.db.Execute("UPDATE bot_population SET last_simulation_at = ?", context.now);
    return {.Enabled = true, .ActiveBots = activeBots, .MatchesSimulated = matchCount, .Status = "Completed"};
}

void SimulateBotsWhenDue(Context& context) {
    // Before the first interval the hour counts from the creation of the population. After a
    // longer pause one interval runs, not one for each hour missed.
    const bool due =
        context.db.Exists("SELECT 1 FROM bot_population WHERE coalesce(last_simulation_at, created_at) <= ?",
                          context.now.AddSeconds(-SecondsPerInterval));
    if (due && LoadBotConfiguration(context.db).Enabled)
        SimulateBotInterval(context);
}

} // namespace zentara::server
