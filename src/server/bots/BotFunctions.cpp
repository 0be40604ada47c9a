/*
 * Answers the administration calls for computer players. A new configuration is checked as a whole
 * before ApplyBotConfiguration stores it and reshapes the population; single computer players can
 * be switched on or off and renamed. Both changes end in GetBotAdministration, so the caller gets
 * the state after the change, read afresh from the database. A simulation started here returns its
 * own result instead.
 */
#include "server/bots/BotFunctions.h"

#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "server/Call.h"
#include "server/TextChecks.h"
#include "server/bots/BotPopulation.h"
#include "server/bots/BotSimulation.h"

#include <fmt/format.h>

#include <cmath>

namespace zentara::server {
namespace {

using Configuration = protocol::BotAdministrationConfiguration;
using protocol::AllianceFaction;

constexpr int32_t MaxMatchesPerInterval = 1000;
constexpr int MaxDistributionNameLength = 40;

// Both ends belong to the range.
void CheckRange(std::string_view what, int32_t value, int32_t lowest, int32_t highest) {
    if (value < lowest || value > highest)
        RefuseArgument(fmt::format("{} must be between {} and {}.", what, lowest, highest));
}

// Keys are checked against the same FactionKey spellings by which the population code looks
// weights up. A faction left out is accepted and weighs 0 there, as long as the other one has a
// positive weight.
void CheckWeights(const std::map<std::string, double>& weights) {
    const std::string_view factions[] = {protocol::FactionKey(AllianceFaction::VudeduConfederation),
                                         protocol::FactionKey(AllianceFaction::DiduriziVeyra)};
    double sum = 0;
    for (const auto& [faction, weight] : weights) {
        CheckOneOf("faction", faction, factions);
        if (weight < 0)
            RefuseArgument("A faction's weight must not be negative.");
        sum += weight;
    }
    // The sum becomes a divisor when the share of each faction is worked out, so it must be above
    // zero; an empty map fails here as well. A NaN weight passes the test for negative values, but
    // makes the sum NaN and is caught by isfinite.
    if (sum <= 0 || !std::isfinite(sum))
        RefuseArgument("The factions' weights must add up to a positive number.");
}

void Check(const Configuration& configuration) {
    // Only an enabled population needs the minimum; a disabled one may shrink to no computer
    // players at all.
    const int32_t fewestBots = configuration.Enabled ? Configuration::MinEnabledBotCount : 0;
    CheckRange("BotCount", configuration.BotCount, fewestBots, Configuration::MaxBotCount);
    CheckRange("MatchesPerInterval", configuration.MatchesPerInterval, 0, MaxMatchesPerInterval);
    CheckRange("MinSkill", configuration.MinSkill, LowestBotSkill, HighestBotSkill);
    // The lower bound is MinSkill, already checked, so the range that skills are drawn from is
    // never empty. With MinSkill 40, a MaxSkill of 39 is refused and 40 gives everyone the same
    // skill.
    CheckRange("MaxSkill", configuration.MaxSkill, configuration.MinSkill, HighestBotSkill);
    CheckLength("skill distribution", configuration.SkillDistribution, MaxDistributionNameLength);
    CheckWeights(configuration.AllianceDistribution);
    // No ceiling at all counts as 0 here and passes.
    if (configuration.BotRatingCeiling.value_or(0) < 0)
        RefuseArgument("The rating ceiling must not be negative.");
}

std::vector<protocol::BotAdministrationEntry> LoadBots(Database& db) {
    // The alliances are LEFT JOINs because a computer player may lack a home, a present alliance
    // or both. The joins to players and standings are inner, so it is listed only once it has a
    // standing, which AddBot gives it.
    Query row = db.Select(R"sql(
        SELECT p.id, p.display_name, b.active, b.skill, b.activity, b.faction, home.id, home.name, present.id,
               present.name, p.commander_id, s.points, s.wins, s.losses, s.wins + s.losses, s.last_match_at
        FROM bots b JOIN players p ON p.id = b.player_id JOIN standings s USING (player_id)
        LEFT JOIN alliances home ON home.id = b.home_alliance_id
        LEFT JOIN alliance_members m USING (player_id) LEFT JOIN alliances present ON present.id = m.alliance_id
        ORDER BY b.creation_order)sql");
    std::vector<protocol::BotAdministrationEntry> bots;
    while (row.Next()) {
        // The numbers are column positions in the SELECT above; adding or moving a column there
        // shifts them.
        bots.push_back({.Id = row.Text(0),
                        .DisplayName = row.Text(1),
                        .IsBot = true,
                        .Active = row.Flag(2),
                        .Skill = row.Int(3),
                        .Activity = row.Int(4),
                        .Faction = std::string(protocol::FactionKey(row.Enum<AllianceFaction>(5))),
                        .HomeAllianceId = row.Text(6),
                        .HomeAlliance = row.Text(7),
                        .AllianceId = row.Text(8),
                        .Alliance = row.Text(9),
                        .CommanderProfileId = row.Text(10),
                        .Rating = row.Int64(11),
                        .Wins = row.Int(12),
                        .Losses = row.Int(13),
                        .Matches = row.Int(14),
                        .LastMatchAt = row.OptionalTime(15)});
    }
    return bots;
}

void Rename(Database& db, const std::string& botId, const std::string& name) {
    if (!protocol::IsValidBotName(name))
        RefuseArgument("The name must be 3–32 characters. Letters, digits, spaces, -, _ and ' are allowed.");
    const std::optional<Player> owner = FindPlayerByName(db, name);
    // A match on the computer player itself is let through, so sending its present name again is
    // not an error.
    if (owner && owner->id != botId)
        Refuse("This name is already in use.");
    SetDisplayName(db, botId, name);
}

} // namespace

Answer GetBotAdministration(Call& call) {
    // Aggregates without GROUP BY yield exactly one row even for an empty table, which is why the
    // result of Next is not tested. The time comes from a subquery because it belongs to the
    // population and not to a single computer player.
    Query summary = call.db.Select(R"sql(
        SELECT count(*), sum(active), min(points), max(points), avg(points),
               (SELECT last_simulation_at FROM bot_population)
        FROM bots JOIN standings USING (player_id))sql");
    summary.Next();
    return protocol::BotAdministrationData{.Configuration = LoadBotConfiguration(call.db),
                                           .Bots = LoadBots(call.db),
                                           .BotCount = summary.Int(0),
                                           .ActiveBots = summary.Int(1),
                                           .MinRating = summary.Int64(2),
                                           .MaxRating = summary.Int64(3),
                                           .AverageRating = summary.Real(4),
                                           .LastSimulationAt = summary.OptionalTime(5)};
}

Answer UpdateBotConfiguration(Call& call) {
    const auto configuration = call.Record<Configuration>("configuration");
    // Must come before ApplyBotConfiguration, which makes no checks of its own and starts changing
    // computer players at once.
    Check(configuration);
    ApplyBotConfiguration(call, configuration);
    return GetBotAdministration(call);
}

Answer SetBotActive(Call& call) {
    const std::string botId = call.Text("botId");
    // The number of rows changed doubles as the test for existence. An id of a person finds no row
    // in bots and is refused, so the renaming below only ever reaches computer players.
    if (call.db.Execute("UPDATE bots SET active = ? WHERE player_id = ?", call.Flag("active"), botId) == 0)
        Refuse("This computer player does not exist.");
    if (call.Has("displayName"))
        Rename(call.db, botId, core::Trim(call.Text("displayName")));
    return GetBotAdministration(call);
}

Answer RunBotSimulation(Call& call) {
    // Runs at once, however recent the last interval was. A completed run also sets
    // last_simulation_at, so the next periodic one is due an hour after it.
    return SimulateBotInterval(call);
}

} // namespace zentara::server
