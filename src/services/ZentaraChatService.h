#pragma once

#include "protocol/Chat.h"
#include "services/BackendClient.h"

namespace zentara::services {

/// World, alliance and private chat, and the block list.
class ZentaraChatService : public BackendClient {
public:
    using BackendClient::BackendClient;

    Task<protocol::ChatFeed> RefreshAsync(bool worldChatOpen);
    /// None when no player has that name.
    Task<std::optional<protocol::ChatPlayer>> FindAsync(const std::string& name);
    /// Sending again with the same `id` stores no second message. `recipient` is empty unless the message is private.
    Task<protocol::ChatSendResponse> SendAsync(const std::string& id, const std::string& text,
                                               const std::string& recipient, bool allianceChat);
    /// Fails when the block list is full.
    Task<> BlockAsync(const std::string& playerId, bool blocked);
};

} // namespace zentara::services
