#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

inline constexpr int MaxChatMessageLength = 400;
inline constexpr int MaxBlockedPlayers = 100;

struct ChatPlayer {
    std::string PlayerId;
    std::string DisplayName;
};
ZENTARA_RECORD(ChatPlayer, PlayerId, DisplayName)

struct ChatMessage {
    bool IsBot = false;
    /// Without a `SenderId` a message of the administrators, with one the notice that this player is online.
    bool IsSystem = false;
    std::string Id;
    std::string SenderId;
    std::string SenderName;
    /// Set for a private message.
    std::string RecipientId;
    std::string RecipientName;
    std::string Text;
    /// The two versions of a system message.
    std::string TextGerman;
    std::string TextEnglish;
    UtcTime SentAtUtc;
};
ZENTARA_RECORD(ChatMessage, IsBot, IsSystem, Id, SenderId, SenderName, RecipientId, RecipientName, Text, TextGerman,
               TextEnglish, SentAtUtc)

/// The latest messages that one player may read, oldest first.
struct ChatFeed {
    std::vector<ChatMessage> World;
    std::vector<ChatMessage> Alliance;
    std::vector<ChatMessage> Private;
    std::vector<ChatPlayer> Blocked;
    bool HasAlliance = false;
};
ZENTARA_RECORD(ChatFeed, World, Alliance, Private, Blocked, HasAlliance)

/// Holds the stored message, or else one of the `ChatErrorCodes`.
struct ChatSendResponse {
    std::string Error;
    std::optional<ChatMessage> Message;
};
ZENTARA_RECORD(ChatSendResponse, Error, Message)

namespace ChatErrorCodes {
inline constexpr std::string_view SlowDown = "SlowDown";
inline constexpr std::string_view NameRequired = "NameRequired";
inline constexpr std::string_view AgeRestricted = "AgeRestricted";
/// The recipient cannot be messaged.
inline constexpr std::string_view Unavailable = "Unavailable";
inline constexpr std::string_view InvalidRecipient = "InvalidRecipient";
inline constexpr std::string_view InvalidMessage = "InvalidMessage";
} // namespace ChatErrorCodes

} // namespace zentara::protocol
