#pragma once

#include "protocol/BotAdministration.h"

namespace zentara::server {

class Context;
class Database;

inline constexpr int32_t LowestBotSkill = 1;
inline constexpr int32_t HighestBotSkill = 100;
inline constexpr int32_t HighestBotActivity = 100;

/// Periodic: gives a new server the default computer players.
void CreateDefaultBots(Context& context);

protocol::BotAdministrationConfiguration LoadBotConfiguration(Database& db);

/// Stores a checked configuration and brings number, skills, factions and points in line with it.
void ApplyBotConfiguration(Context& context, const protocol::BotAdministrationConfiguration& configuration);

} // namespace zentara::server
