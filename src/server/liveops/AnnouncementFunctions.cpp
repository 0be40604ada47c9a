/*
 * Serves announcements to players and lets administrators list, save and delete them. A player's
 * read picks what is active at the call's time, and a confirmation that the player sends hides an
 * announcement from that player's later reads. Both kinds of read go through one row reader, which
 * relies on the column order that the save writes. The state is all in the database.
 */
#include "server/liveops/AnnouncementFunctions.h"

#include "protocol/Announcement.h"
#include "server/Call.h"
#include "server/TextChecks.h"

#include <algorithm>

namespace zentara::server {
namespace {

using protocol::ZentaraAnnouncement;
namespace Types = protocol::ZentaraAnnouncementTypes;
namespace IconIds = protocol::ZentaraAnnouncementIconIds;

/// Reads rows of `announcements`.
std::vector<ZentaraAnnouncement> ReadAnnouncements(Query row) {
    // Columns are read by position, so these numbers must match the table and the insert in
    // SaveAdminAnnouncement. Column 0, which that insert leaves NULL, is skipped.
    std::vector<ZentaraAnnouncement> announcements;
    while (row.Next()) {
        announcements.push_back({.Id = row.Text(1),
                                 .Title = row.Text(2),
                                 .Message = row.Text(3),
                                 .Type = row.Text(4),
                                 .IconId = row.Text(5),
                                 .StartsAtUtc = row.Time(6),
                                 .EndsAtUtc = row.Time(7),
                                 .Active = row.Flag(8),
                                 .BlockGameplay = row.Flag(9),
                                 .ShowOnEveryLogin = row.Flag(10),
                                 .UpdatedAtUtc = row.Time(11)});
    }
    return announcements;
}

void Check(const ZentaraAnnouncement& announcement) {
    CheckLength("title", announcement.Title, ZentaraAnnouncement::MaxTitleLength);
    CheckLength("message", announcement.Message, ZentaraAnnouncement::MaxMessageLength);
    CheckOneOf("type", announcement.Type, Types::All);
    if (!announcement.IconId.empty())
        CheckOneOf("icon", announcement.IconId, IconIds::All);
    // The active window leaves out its end, so with equal times the announcement would never show.
    if (announcement.EndsAtUtc <= announcement.StartsAtUtc)
        RefuseArgument("The announcement must end after it starts.");
}

} // namespace

// The window includes its start but not its end: an announcement from 10:00 to 11:00 shows at
// 10:00 and is gone at 11:00. A confirmation hides it only if it neither blocks gameplay nor shows
// on every login.
Answer GetActiveAnnouncements(Call& call) {
    protocol::ZentaraAnnouncementFeed feed;
    feed.ServerTimeUtc = call.now;
    feed.Announcements = ReadAnnouncements(call.db.Select(R"sql(
        SELECT * FROM announcements
        WHERE active AND starts_at <= ?1 AND ?1 < ends_at
          AND (block_gameplay OR show_on_every_login OR NOT EXISTS
               (SELECT 1 FROM announcement_confirmations WHERE player_id = ?2 AND announcement_id = id))
        ORDER BY starts_at, creation_order)sql",
                                                          call.now, call.caller.id));

    // The rows come ordered by start, so of several blocking announcements the one that started
    // first is reported.
    const auto blocking =
        std::find_if(feed.Announcements.begin(), feed.Announcements.end(),
                     [](const ZentaraAnnouncement& announcement) { return announcement.BlockGameplay; });
    if (blocking != feed.Announcements.end()) {
        feed.GameplayBlocked = true;
        feed.BlockingMaintenance = *blocking;
    }
    return feed;
}

// A repeated confirmation conflicts with the stored one and is dropped, so the call may be sent
// again.
Answer ConfirmAnnouncement(Call& call) {
    // One that was deleted while the player read it needs no confirmation.
    call.db.Execute(R"sql(
        INSERT INTO announcement_confirmations SELECT ?, id FROM announcements WHERE id = ?
        ON CONFLICT DO NOTHING)sql",
                    call.caller.id, call.Text("announcementId"));
    return Answer::Null();
}

Answer GetAdminAnnouncements(Call& call) {
    return ReadAnnouncements(call.db.Select("SELECT * FROM announcements ORDER BY creation_order DESC"));
}

Answer SaveAdminAnnouncement(Call& call) {
    auto announcement = call.Record<ZentaraAnnouncement>("announcement");
    Check(announcement);
    // An empty identifier means a new announcement. Any other must still exist, so that saving
    // does not bring back one deleted meanwhile.
    if (announcement.Id.empty())
        announcement.Id = call.NewId();
    else if (!call.db.Exists("SELECT 1 FROM announcements WHERE id = ?", announcement.Id))
        Refuse("The announcement no longer exists.");

    // Only maintenance blocks gameplay; for another type the flag is stored as false, without an
    // error. The update does not set creation_order, so an edited announcement keeps its place in
    // the list.
    const bool blocks = announcement.BlockGameplay && announcement.Type == Types::Maintenance;
    call.db.Execute(R"sql(
        INSERT INTO announcements VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)
        ON CONFLICT (id) DO UPDATE
        SET title = ?2, message = ?3, type = ?4, icon_id = ?5, starts_at = ?6, ends_at = ?7, active = ?8,
            block_gameplay = ?9, show_on_every_login = ?10, updated_at = ?11)sql",
                    announcement.Id, announcement.Title, announcement.Message, announcement.Type, announcement.IconId,
                    announcement.StartsAtUtc, announcement.EndsAtUtc, announcement.Active, blocks,
                    announcement.ShowOnEveryLogin, call.now);
    return GetAdminAnnouncements(call);
}

Answer DeleteAdminAnnouncement(Call& call) {
    // An unknown identifier deletes nothing and still answers the list.
    call.db.Execute("DELETE FROM announcements WHERE id = ?", call.Text("announcementId"));
    return GetAdminAnnouncements(call);
}

} // namespace zentara::server
