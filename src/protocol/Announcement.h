#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

namespace ZentaraAnnouncementTypes {
inline constexpr std::string_view News = "News";
inline constexpr std::string_view Important = "Important";
inline constexpr std::string_view Maintenance = "Maintenance";
inline constexpr std::array All = {News, Important, Maintenance};
} // namespace ZentaraAnnouncementTypes

namespace ZentaraAnnouncementIconIds {

/// In the order in which the editor offers them.
inline constexpr std::array<std::string_view, 15> All = {"shield",   "community", "location",  "commander", "profile",
                                                         "settings", "tasks",     "mail",      "play",      "global",
                                                         "award",    "battle",    "broadcast", "link",      "network"};

/// The icon of an announcement that names none.
constexpr std::string_view DefaultForType(std::string_view type) {
    if (type == ZentaraAnnouncementTypes::Maintenance)
        return "settings";
    return type == ZentaraAnnouncementTypes::Important ? "shield" : "broadcast";
}

} // namespace ZentaraAnnouncementIconIds

struct ZentaraAnnouncement {
    static constexpr int MaxTitleLength = 120;
    static constexpr int MaxMessageLength = 4000;

    /// Empty until saved.
    std::string Id;
    std::string Title;
    /// May hold icon marks such as "[icon:mail]".
    std::string Message;
    std::string Type{ZentaraAnnouncementTypes::News};
    std::string IconId;
    UtcTime StartsAtUtc;
    UtcTime EndsAtUtc;
    bool Active = false;
    bool BlockGameplay = false;
    bool ShowOnEveryLogin = false;
    /// Set by the server.
    UtcTime UpdatedAtUtc;
};
ZENTARA_RECORD(ZentaraAnnouncement, Id, Title, Message, Type, IconId, StartsAtUtc, EndsAtUtc, Active, BlockGameplay,
               ShowOnEveryLogin, UpdatedAtUtc)

/// What one player is to be shown now.
struct ZentaraAnnouncementFeed {
    UtcTime ServerTimeUtc;
    bool GameplayBlocked = false;
    std::optional<ZentaraAnnouncement> BlockingMaintenance;
    std::vector<ZentaraAnnouncement> Announcements;
};
ZENTARA_RECORD(ZentaraAnnouncementFeed, ServerTimeUtc, GameplayBlocked, BlockingMaintenance, Announcements)

} // namespace zentara::protocol
