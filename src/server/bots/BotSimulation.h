#pragma once

#include "protocol/BotAdministration.h"

namespace zentara::server {

class Context;

/// One interval in the life of the computer players: they move between alliances, play ranked matches
/// against each other, and the last winner says so in world chat.
protocol::BotSimulationResult SimulateBotInterval(Context& context);

/// Periodic: runs an interval an hour after the last.
void SimulateBotsWhenDue(Context& context);

} // namespace zentara::server
