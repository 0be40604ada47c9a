#include "protocol/Messaging.h"

#include "core/Text.h"
#include "protocol/PlayerRules.h"

namespace zentara::protocol {

std::string FillOnlineTemplate(std::string_view messageTemplate, std::string_view playerName) {
    return core::ReplaceAll(messageTemplate, OnlineTemplatePlayer, playerName);
}

bool IsValidOnlineTemplate(std::string_view messageTemplate) {
    // Names are ASCII, so the longest is the longest in 16-bit units too.
    const std::string longestName(PlayerDisplayNameRules::MaxLength, 'W');
    return ChatMessageRules::IsValid(messageTemplate) &&
           ChatMessageRules::IsValid(FillOnlineTemplate(messageTemplate, longestName));
}

} // namespace zentara::protocol
