/*
 * Describes the population of computer players for its administration: the settings, one entry per
 * player, a summary with both, and the result of a simulation run. BotAdministrationData puts the
 * configuration beside the entries and their totals, so one record is enough to show the whole
 * state. The name limits at the end belong to IsValidBotName.
 */
#pragma once

#include "core/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

/// The settings of the population of computer players.
struct BotAdministrationConfiguration {
    // The default BotCount of 60 lies within these two limits. The struct itself enforces neither,
    // so a count has to be checked before it is used.
    static constexpr int32_t MinEnabledBotCount = 30;
    static constexpr int32_t MaxBotCount = 500;

    bool Enabled = true;
    int32_t BotCount = 60;
    int32_t MatchesPerInterval = 12;
    int32_t MinSkill = 1;
    int32_t MaxSkill = 100;
    std::string SkillDistribution = "Normal";
    /// The weight of each faction.
    std::map<std::string, double> AllianceDistribution = {{"Vudedu", 0.5}, {"Didurizi", 0.5}};
    /// The most points a computer player may reach.
    std::optional<int64_t> BotRatingCeiling;
};
// The keys of AllianceDistribution are the texts that FactionKey returns; a renamed faction key
// has to change in both places.
ZENTARA_RECORD(BotAdministrationConfiguration, Enabled, BotCount, MatchesPerInterval, MinSkill, MaxSkill,
               SkillDistribution, AllianceDistribution, BotRatingCeiling)

struct BotAdministrationEntry {
    std::string Id;
    std::string DisplayName;
    bool IsBot = false;
    bool Active = false;
    int32_t Skill = 0;
    int32_t Activity = 0;
    // A text, not an AllianceFaction, unlike the field of the same name in AllianceData.
    std::string Faction;
    std::string HomeAllianceId;
    std::string HomeAlliance;
    std::string AllianceId;
    std::string Alliance;
    std::string CommanderProfileId;
    std::string Bio;
    int64_t Rating = 0;
    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t Matches = 0;
    // Unset is distinct from any real time, so test it before formatting or comparing.
    std::optional<UtcTime> LastMatchAt;
    /// Carried, but not read by the game.
    core::RawJson AwardState;
};
ZENTARA_RECORD(BotAdministrationEntry, Id, DisplayName, IsBot, Active, Skill, Activity, Faction, HomeAllianceId,
               HomeAlliance, AllianceId, Alliance, CommanderProfileId, Bio, Rating, Wins, Losses, Matches, LastMatchAt,
               AwardState)

struct BotAdministrationData {
    BotAdministrationConfiguration Configuration;
    std::vector<BotAdministrationEntry> Bots;
    int32_t BotCount = 0;
    int32_t ActiveBots = 0;
    int64_t MinRating = 0;
    int64_t MaxRating = 0;
    // A double, since the mean of whole ratings need not be whole: 10 and 15 give 12.5.
    double AverageRating = 0;
    std::optional<UtcTime> LastSimulationAt;
};
ZENTARA_RECORD(BotAdministrationData, Configuration, Bots, BotCount, ActiveBots, MinRating, MaxRating, AverageRating,
               LastSimulationAt)

struct BotSimulationResult {
    bool Enabled = false;
    int32_t ActiveBots = 0;
    int32_t MatchesSimulated = 0;
    std::string Status;
};
ZENTARA_RECORD(BotSimulationResult, Enabled, ActiveBots, MatchesSimulated, Status)

inline constexpr int MinBotNameLength = 3;
// Counted in UTF-16 units: 16 letters from outside the basic plane already fill the 32.
inline constexpr int MaxBotNameLength = 32;

/// For a trimmed name: letters and digits of any script, spaces, "-", "_" and the apostrophe.
bool IsValidBotName(std::string_view name);

} // namespace zentara::protocol
