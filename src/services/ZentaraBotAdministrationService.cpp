/*
 * Turns each request about the computer players into one remote call through the base's `Call`,
 * which awaits the service start first. No state is held between calls, so a caller keeps the
 * latest answer itself.
 */
#include "services/ZentaraBotAdministrationService.h"

namespace zentara::services {

using net::Arguments;
using protocol::BotAdministrationData;

Task<BotAdministrationData> ZentaraBotAdministrationService::GetAsync() {
    return Call<BotAdministrationData>("GetBotAdministration");
}

Task<BotAdministrationData> ZentaraBotAdministrationService::UpdateConfigurationAsync(
    const protocol::BotAdministrationConfiguration& configuration) {
    return Call<BotAdministrationData>("UpdateBotConfiguration", Arguments().With("configuration", configuration));
}

Task<BotAdministrationData> ZentaraBotAdministrationService::SetActiveAsync(const std::string& botId, bool active) {
    return Call<BotAdministrationData>("SetBotActive", Arguments().With("botId", botId).With("active", active));
}

// Uses the same remote function as `SetActiveAsync`, with `displayName` added. The active flag
// travels too, so a caller that wants just a new name passes the bot's present state.
Task<BotAdministrationData> ZentaraBotAdministrationService::RenameAsync(const std::string& botId, bool active,
                                                                         const std::string& displayName) {
    return Call<BotAdministrationData>(
        "SetBotActive", Arguments().With("botId", botId).With("active", active).With("displayName", displayName));
}

// Answers a result of its own type and not the administration state, so call `GetAsync` afterwards
// to see that state.
Task<protocol::BotSimulationResult> ZentaraBotAdministrationService::RunSimulationAsync() {
    return Call<protocol::BotSimulationResult>("RunBotSimulation");
}

} // namespace zentara::services
