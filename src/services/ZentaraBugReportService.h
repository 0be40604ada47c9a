#pragma once

#include "protocol/BugReport.h"
#include "services/BackendClient.h"

#include <vector>

namespace zentara::services {

/// Sends a player's bug report, and lets administrators work through them.
class ZentaraBugReportService : public BackendClient {
public:
    using Reports = std::vector<protocol::ZentaraBugReport>;
    using BackendClient::BackendClient;

    /// Answers the stored report with its reference number.
    Task<protocol::ZentaraBugReport> SubmitAsync(const protocol::ZentaraBugReport& report);

    // Each answers every stored report.
    Task<Reports> GetAdminAsync();
    Task<Reports> SetStatusAdminAsync(const std::string& reportId, std::string_view status);
    Task<Reports> DeleteAdminAsync(const std::string& reportId);
};

} // namespace zentara::services
