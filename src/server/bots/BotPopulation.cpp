/*
 * Creates the computer players and keeps them in line with one stored configuration.
 * ApplyBotConfiguration does the work in a fixed order: skills, stored settings, number, factions,
 * alliances, rating ceiling. Each step builds on what the one before has written to the database,
 * and the bot_population row must exist from the start. Additions, removals and changes of side
 * all fall on the newest computer players, so the oldest stay as they are for longest.
 */
#include "server/bots/BotPopulation.h"

#include "core/Math.h"
#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "server/Context.h"
#include "server/accounts/Players.h"
#include "server/bots/BotAlliances.h"
#include "server/community/Alliances.h"
#include "server/rankings/Standings.h"

#include <fmt/format.h>

namespace zentara::server {
namespace {

using Configuration = protocol::BotAdministrationConfiguration;
using protocol::AllianceFaction;

constexpr AllianceFaction Vudedu = AllianceFaction::VudeduConfederation;
constexpr AllianceFaction Didurizi = AllianceFaction::DiduriziVeyra;

constexpr int PortraitsPerFaction = 20;
// Keeps activity above zero: the simulation draws opponents in proportion to it, and one with
// activity 0 would never be drawn.
constexpr int LowestActivity = 20;
/// The mean of this many uniform draws is close enough to a bell curve, and never leaves the range.
constexpr int DrawsForBellCurve = 4;

// 30 beginnings and 26 endings make 780 plain names; beyond that, DrawFreeName has to add numbers.
constexpr std::string_view NameBeginnings[] = {
    "Amber", "Arc",   "Ash",   "Basalt",  "Blitz", "Chrome", "Cinder", "Comet", "Dusk",   "Echo",
    "Flint", "Frost", "Gale",  "Granite", "Halo",  "Ion",    "Iron",   "Jade",  "Lunar",  "Neon",
    "Nova",  "Onyx",  "Polar", "Quartz",  "Rust",  "Sable",  "Solar",  "Storm", "Tundra", "Void"};
constexpr std::string_view NameEndings[] = {"Anvil", "Badger", "Baron",   "Cobra", "Condor", "Drifter", "Falcon",
                                            "Fox",   "Gunner", "Hammer",  "Heron", "Hornet", "Jackal",  "Lancer",
                                            "Lynx",  "Mantis", "Marshal", "Nomad", "Pilot",  "Ranger",  "Raven",
                                            "Rook",  "Scout",  "Sentry",  "Viper", "Wolf"};

template <size_t Count>
std::string_view Pick(core::Random& random, const std::string_view (&words)[Count]) {
    // The upper end of Range is exclusive, so Count itself is never drawn.
    return words[random.Range(0, static_cast<int>(Count))];
}

std::string DrawFreeName(Context& context) {
    const std::string plain =
        fmt::format("{}{}", Pick(context.Random(), NameBeginnings), Pick(context.Random(), NameEndings));
    std::string name = plain;
    // Numbers are added to the plain name and not to the last attempt: if IronFox and IronFox2 are
    // taken, the next is IronFox3.
    for (int number = 2; FindPlayerByName(context.db, name); ++number)
        name = plain + std::to_string(number);
    return name;
}

int32_t DrawSkill(core::Random& random, const Configuration& configuration) {
    // Any distribution name other than Normal, in whatever case, means a single uniform draw.
    const int draws = core::EqualsIgnoreCase(configuration.SkillDistribution, "Normal") ? DrawsForBellCurve : 1;
    double sum = 0;
    for (int draw = 0; draw < draws; ++draw)
        sum += random.Range(configuration.MinSkill, configuration.MaxSkill + 1);
    return core::RoundToInt(sum / draws);
}

double WeightOf(const Configuration& configuration, AllianceFaction faction) {
    const auto weight = configuration.AllianceDistribution.find(std::string(protocol::FactionKey(faction)));
    return weight == configuration.AllianceDistribution.end() ? 0 : weight->second;
}

/// How many more Vudedu there should be in a population of this size; negative for too many.
int64_t MissingVudedu(Database& db, const Configuration& configuration, int64_t populationSize) {
    const double vudedu = WeightOf(configuration, Vudedu);
    // At least one weight must be positive, or this divides zero by zero. With weights 3 and 1 the
    // share is 0.75; a population of 100 should then have 75 Vudedu, and with 70 present the
    // answer is 5.
    const double share = vudedu / (vudedu + WeightOf(configuration, Didurizi));
    return core::RoundToInt(share * static_cast<double>(populationSize)) -
           db.Number("SELECT count(*) FROM bots WHERE faction = ?", Vudedu);
}

// Portrait and home both depend on the faction, so they change along with it: the portrait id
// starts with the faction's key in lower case, and the homes of the other faction no longer fit.
// The bots row must already exist, as this only updates.
void SetFaction(Context& context, std::string_view botId, AllianceFaction faction) {
    const std::string portrait = fmt::format("{}-{}", core::ToLower(protocol::FactionKey(faction)),
                                             context.Random().Range(1, PortraitsPerFaction + 1));
    context.db.Execute("UPDATE bots SET faction = ?, home_alliance_id = NULL WHERE player_id = ?", faction, botId);
    context.db.Execute("UPDATE players SET commander_id = ? WHERE id = ?", portrait, botId);
}

void AddBot(Context& context, const Configuration& configuration, AllianceFaction faction) {
    // The player comes first because the bots row needs its id, and the bots row comes before
    // SetFaction, which updates it.
    const std::string id = CreatePlayer(context, PlayerKind::Computer);
    const int32_t skill = DrawSkill(context.Random(), configuration);
    const int32_t activity = context.Random().Range(LowestActivity, HighestBotActivity + 1);
    context.db.Execute("INSERT INTO bots (player_id, skill, activity, faction) VALUES (?, ?, ?, ?)", id, skill,
                       activity, faction);
    SetDisplayName(context.db, id, DrawFreeName(context));
    SetFaction(context, id, faction);
    PlaceOnLeaderboard(context.db, id);
}

void Resize(Context& context, const Configuration& configuration) {
    const std::vector<std::string> ids = context.db.Texts("SELECT player_id FROM bots ORDER BY creation_order");
    // The ids run from oldest to newest, so counting down removes the newest first. The list is
    // not changed by removals, so at most one of the two loops does anything.
    for (int64_t size = std::ssize(ids); size > configuration.BotCount; --size) {
        RemoveFromAlliance(context.db, ids[size - 1]);
        context.db.Execute("DELETE FROM players WHERE id = ?", ids[size - 1]);
    }
    // Asks with the size after the addition. With equal weights and 4 Vudedu among 9, a population
    // of 10 should have 5, so the tenth becomes Vudedu.
    for (int64_t size = std::ssize(ids); size < configuration.BotCount; ++size)
        AddBot(context, configuration, MissingVudedu(context.db, configuration, size + 1) > 0 ? Vudedu : Didurizi);
}

/// The newest of the faction that is too large change sides.
void BalanceFactions(Context& context, const Configuration& configuration) {
    // Measures against BotCount, not the actual number of rows, so Resize must have run before.
    const int64_t missing = MissingVudedu(context.db, configuration, configuration.BotCount);
    // With nothing missing, the choice of side does not matter, because LIMIT 0 finds no
    // defectors. At -3, the three newest Vudedu change to Didurizi.
    const AllianceFaction tooSmall = missing > 0 ? Vudedu : Didurizi;
    const std::vector<std::string> defectors =
        context.db.Texts("SELECT player_id FROM bots WHERE faction <> ? ORDER BY creation_order DESC LIMIT ?", tooSmall,
                         std::abs(missing));
    for (const std::string& id : defectors) {
        // Leaves the alliance while still on the old side, since alliances belong to one faction.
        // SendBotsHome later finds a new home for it.
        RemoveFromAlliance(context.db, id);
        SetFaction(context, id, tooSmall);
    }
}

// Decides whether skills are redrawn, so that saving other settings leaves each computer player as
// strong as it was.
bool HaveSameSkills(const Configuration& left, const Configuration& right) {
    return left.MinSkill == right.MinSkill && left.MaxSkill == right.MaxSkill &&
           left.SkillDistribution == right.SkillDistribution;
}

void RedrawSkills(Context& context, const Configuration& configuration) {
    for (const std::string& id : context.db.Texts("SELECT player_id FROM bots"))
        context.db.Execute("UPDATE bots SET skill = ? WHERE player_id = ?", DrawSkill(context.Random(), configuration),
                           id);
}

} // namespace

void CreateDefaultBots(Context& context) {
    // The single row marks a server whose population was already made, so later periodic calls do
    // nothing, even if all computer players have since been removed.
    if (context.db.Exists("SELECT 1 FROM bot_population"))
        return;
    // Must come first: ApplyBotConfiguration reads this row for its comparison and then only
    // updates it.
    context.db.Execute("INSERT INTO bot_population (configuration_json, created_at) VALUES ('{}', ?)", context.now);
    ApplyBotConfiguration(context, {});
}

Configuration LoadBotConfiguration(Database& db) {
    // Throws when the row is missing, so CreateDefaultBots has to run before any caller.
    return core::FromJson<Configuration>(db.Texts("SELECT configuration_json FROM bot_population").at(0));
}

void ApplyBotConfiguration(Context& context, const Configuration& configuration) {
    // Compares with the stored configuration before it is overwritten. Redrawing comes before
    // Resize, whose new computer players get their skill from the new settings anyway.
    if (!HaveSameSkills(LoadBotConfiguration(context.db), configuration))
        RedrawSkills(context, configuration);
    context.db.Execute("UPDATE bot_population SET configuration_json = ?, rating_ceiling = ?",
                       core::ToJson(configuration), configuration.BotRatingCeiling);

    // BalanceFactions needs the final number, and SendBotsHome must follow both, as new computer
    // players and defectors have no alliance yet. The ceiling comes last, when everybody has a
    // standing.
    Resize(context, configuration);
    BalanceFactions(context, configuration);
    SendBotsHome(context);
    EnforceBotRatingCeiling(context.db);
}

} // namespace zentara::server
