#include "services/ZentaraAnnouncementService.h"

namespace zentara::services {
namespace {

using net::Arguments;
using protocol::ZentaraAnnouncement;
using Announcements = ZentaraAnnouncementService::Announcements;

/// Everything but the time of the last change, which is the server's. An announcement without a type is news.
core::RawJson Payload(const ZentaraAnnouncement& announcement) {
    const std::string_view type =
        announcement.Type.empty() ? protocol::ZentaraAnnouncementTypes::News : std::string_view(announcement.Type);
    return {core::JsonObject()
                .With("Id", announcement.Id)
                .With("Title", announcement.Title)
                .With("Message", announcement.Message)
                .With("Type", type)
                .With("IconId", announcement.IconId)
                .With("StartsAtUtc", announcement.StartsAtUtc)
                .With("EndsAtUtc", announcement.EndsAtUtc)
                .With("Active", announcement.Active)
                .With("BlockGameplay", announcement.BlockGameplay)
                .With("ShowOnEveryLogin", announcement.ShowOnEveryLogin)
                .Text()};
}

} // namespace

Task<protocol::ZentaraAnnouncementFeed> ZentaraAnnouncementService::RefreshAsync() {
    // The fetch is there to share before it starts: the sign-in that it may begin can ask for the feed at once.
    return refresh_.Run([this] { return Call<protocol::ZentaraAnnouncementFeed>("GetActiveAnnouncements"); });
}

Task<> ZentaraAnnouncementService::ConfirmAsync(const std::string& announcementId) {
    return Call<void>("ConfirmAnnouncement", Arguments().With("announcementId", announcementId));
}

Task<Announcements> ZentaraAnnouncementService::GetAdminAsync() {
    return Call<Announcements>("GetAdminAnnouncements");
}

Task<Announcements> ZentaraAnnouncementService::SaveAdminAsync(const ZentaraAnnouncement& announcement) {
    return Call<Announcements>("SaveAdminAnnouncement", Arguments().With("announcement", Payload(announcement)));
}

Task<Announcements> ZentaraAnnouncementService::DeleteAdminAsync(const std::string& announcementId) {
    return Call<Announcements>("DeleteAdminAnnouncement", Arguments().With("announcementId", announcementId));
}

} // namespace zentara::services
