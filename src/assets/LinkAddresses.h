#pragma once

#include "core/Record.h"

#include <string>

namespace zentara::core {
class ResourceFolder;
}

namespace zentara::assets {

/// Where the game's outside links lead, from the resource "Data/Links".
struct LinkAddresses {
    std::string DiscordInviteUrl;
    std::string DevelopmentDiscordInviteUrl;
    std::string YoutubeUrl;
    std::string ZentaraWebsiteUrl;
    std::string KickstarterUrl;
    std::string SupportMailAddress;

    /// Without a readable resource all are empty, and open nothing.
    static LinkAddresses Load(const core::ResourceFolder& resources);
};
ZENTARA_RECORD(LinkAddresses, DiscordInviteUrl, DevelopmentDiscordInviteUrl, YoutubeUrl, ZentaraWebsiteUrl,
               KickstarterUrl, SupportMailAddress)

} // namespace zentara::assets
