#pragma once

#include "protocol/Announcement.h"
#include "services/BackendClient.h"
#include "services/SingleFlight.h"

namespace zentara::services {

/// The player's feed of announcements, and the administrators' list behind it.
class ZentaraAnnouncementService : public BackendClient {
public:
    using Announcements = std::vector<protocol::ZentaraAnnouncement>;
    using BackendClient::BackendClient;

    /// All who ask while a fetch runs share that fetch.
    Task<protocol::ZentaraAnnouncementFeed> RefreshAsync();
    Task<> ConfirmAsync(const std::string& announcementId);

    // Each answers every stored announcement, the newest first.
    Task<Announcements> GetAdminAsync();
    /// An empty `Id` creates, any other replaces.
    Task<Announcements> SaveAdminAsync(const protocol::ZentaraAnnouncement& announcement);
    Task<Announcements> DeleteAdminAsync(const std::string& announcementId);

private:
    /// Nothing is kept: the next refresh after an answer asks again.
    SingleFlight<protocol::ZentaraAnnouncementFeed> refresh_{AfterSuccess::StartAnew};
};

} // namespace zentara::services
