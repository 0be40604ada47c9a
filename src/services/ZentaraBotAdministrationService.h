/*
 * Joins the administration interface to the shared remote-call base.
 */
#pragma once

#include "services/BackendClient.h"
#include "services/IZentaraBotAdministrationService.h"

namespace zentara::services {

// Callers see the interface, while `BackendClient` supplies `Call` and, through its inherited
// constructor, the two references it works on. Both referenced objects must outlive this one.
class ZentaraBotAdministrationService final : public IZentaraBotAdministrationService, public BackendClient {
public:
    using BackendClient::BackendClient;

    Task<protocol::BotAdministrationData> GetAsync() override;
    Task<protocol::BotAdministrationData>
    UpdateConfigurationAsync(const protocol::BotAdministrationConfiguration& configuration) override;
    Task<protocol::BotAdministrationData> SetActiveAsync(const std::string& botId, bool active) override;
    Task<protocol::BotAdministrationData> RenameAsync(const std::string& botId, bool active,
                                                      const std::string& displayName) override;
    Task<protocol::BotSimulationResult> RunSimulationAsync() override;
};

} // namespace zentara::services
