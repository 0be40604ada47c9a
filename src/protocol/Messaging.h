#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <cstdint>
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
/// Stands in a notice template for the name of the player who came online.
inline constexpr std::string_view OnlineTemplatePlayer = "{player}";

/// The notice as posted for this player.
std::string FillOnlineTemplate(std::string_view messageTemplate, std::string_view playerName);
/// Whether the notice of every player, the longest name filled in, follows the rules of chat messages.
bool IsValidOnlineTemplate(std::string_view messageTemplate);

/// Values of RemoteCallError::Code.
namespace MessagingErrors {
/// A template or system message that world chat could not show as a chat message.
inline constexpr int32_t NotForWorldChat = 4401;
} // namespace MessagingErrors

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
