#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentara::protocol {

inline constexpr int MaxWebhookUrlLength = 300;
/// Of a notice template and of a system message, in each language.
inline constexpr int MaxMessagingTextLength = 400;

inline constexpr std::string_view DefaultOnlineTemplateGerman =
    "Kommandant {player} ist jetzt online – fordere ihn heraus!";
inline constexpr std::string_view DefaultOnlineTemplateEnglish = "Commander {player} is online now – challenge them!";

namespace OnlineAnnouncementStatuses {
inline constexpr std::string_view Published = "Published";
inline constexpr std::string_view Cooldown = "Cooldown";
inline constexpr std::string_view Disabled = "Disabled";
/// Set by the client: the server has no such function.
inline constexpr std::string_view NotAvailable = "NotAvailable";
} // namespace OnlineAnnouncementStatuses

/// The answer to a player's report of being online.
struct OnlineAnnouncementResultData {
    bool Published = false;
    /// Set when the player's previous notice is too recent.
    std::optional<UtcTime> NextAllowedAtUtc;
    std::string Status;
};
ZENTARA_RECORD(OnlineAnnouncementResultData, Published, NextAllowedAtUtc, Status)

/// The settings of the online notice. The webhook's address never leaves the server.
struct OnlineMessagingAdminData {
    bool Enabled = false;
    bool WebhookConfigured = false;
    /// In both templates "{player}" stands for the player's name.
    std::string MessageTemplateGerman;
    std::string MessageTemplateEnglish;
    bool PostToWorldChat = false;
};
ZENTARA_RECORD(OnlineMessagingAdminData, Enabled, WebhookConfigured, MessageTemplateGerman, MessageTemplateEnglish,
               PostToWorldChat)

} // namespace zentara::protocol
