#include "services/ZentaraMessagingService.h"

#include "core/Text.h"
#include "protocol/RemoteCall.h"

namespace zentara::services {

using net::Arguments;
using protocol::OnlineAnnouncementResultData;
using protocol::OnlineMessagingAdminData;

Task<OnlineAnnouncementResultData> ZentaraMessagingService::ReportPlayerOnlineAsync() {
    co_await EnsureStarted();
    try {
        co_return co_await Call<OnlineAnnouncementResultData>("ReportPlayerOnline");
    } catch (const protocol::RemoteCallError& error) {
        if (error.Reason() != protocol::FailureReason::NotFound)
            throw;
    }
    OnlineAnnouncementResultData result;
    result.Status = protocol::OnlineAnnouncementStatuses::NotAvailable;
    co_return result;
}

Task<OnlineMessagingAdminData> ZentaraMessagingService::GetAdminAsync() {
    return Call<OnlineMessagingAdminData>("GetAdminMessagingConfiguration");
}

Task<OnlineMessagingAdminData> ZentaraMessagingService::SaveAdminAsync(bool enabled, const std::string& webhookUrl,
                                                                       const std::string& messageTemplateGerman,
                                                                       const std::string& messageTemplateEnglish,
                                                                       bool postToWorldChat) {
    Arguments arguments;
    arguments.With("enabled", enabled)
        .With("webhookUrl", webhookUrl)
        .With("replaceWebhook", !core::IsBlank(webhookUrl))
        .With("messageTemplateGerman", messageTemplateGerman)
        .With("messageTemplateEnglish", messageTemplateEnglish)
        .With("postToWorldChat", postToWorldChat);
    return Call<OnlineMessagingAdminData>("UpdateAdminMessagingConfiguration", arguments);
}

Task<> ZentaraMessagingService::TestAdminAsync() {
    return Call<void>("TestAdminMessaging");
}

Task<> ZentaraMessagingService::SendSystemMessageAdminAsync(const std::string& messageGerman,
                                                            const std::string& messageEnglish, bool postToDiscord) {
    Arguments arguments;
    arguments.With("messageGerman", messageGerman)
        .With("messageEnglish", messageEnglish)
        .With("postToDiscord", postToDiscord);
    return Call<void>("SendAdminMessagingSystemMessage", arguments);
}

} // namespace zentara::services
