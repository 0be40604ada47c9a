#pragma once

#include "core/Task.h"
#include "protocol/BotAdministration.h"

namespace zentara::services {

/// The administrators' view of the server's computer players. A change answers the whole new state.
class IZentaraBotAdministrationService {
public:
    virtual ~IZentaraBotAdministrationService() = default;

    virtual Task<protocol::BotAdministrationData> GetAsync() = 0;
    virtual Task<protocol::BotAdministrationData>
    UpdateConfigurationAsync(const protocol::BotAdministrationConfiguration& configuration) = 0;
    virtual Task<protocol::BotAdministrationData> SetActiveAsync(const std::string& botId, bool active) = 0;
    virtual Task<protocol::BotAdministrationData> RenameAsync(const std::string& botId, bool active,
                                                              const std::string& displayName) = 0;
    virtual Task<protocol::BotSimulationResult> RunSimulationAsync() = 0;
};

} // namespace zentara::services
