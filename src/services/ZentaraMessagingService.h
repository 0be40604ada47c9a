#pragma once

#include "protocol/Messaging.h"
#include "services/BackendClient.h"

namespace zentara::services {

/// Reports that the player is online, and lets administrators set up that notice and send system messages.
class ZentaraMessagingService : public BackendClient {
public:
    using BackendClient::BackendClient;

    /// A server without the function gives the status "NotAvailable" instead of a failure.
    Task<protocol::OnlineAnnouncementResultData> ReportPlayerOnlineAsync();

    Task<protocol::OnlineMessagingAdminData> GetAdminAsync();
    /// A blank `webhookUrl` keeps the stored address.
    Task<protocol::OnlineMessagingAdminData> SaveAdminAsync(bool enabled, const std::string& webhookUrl,
                                                            const std::string& messageTemplateGerman,
                                                            const std::string& messageTemplateEnglish,
                                                            bool postToWorldChat);
    Task<> TestAdminAsync();
    Task<> SendSystemMessageAdminAsync(const std::string& messageGerman, const std::string& messageEnglish,
                                       bool postToDiscord);
};

} // namespace zentara::services
