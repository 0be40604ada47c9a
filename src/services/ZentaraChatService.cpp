/*
 * Forwards the chat operations to remote functions through the base's `Call`, which awaits the
 * service start first. No messages or block list are kept here, so what a caller shows comes from
 * the latest feed it fetched.
 */
#include "services/ZentaraChatService.h"

namespace zentara::services {

using net::Arguments;

Task<protocol::ChatFeed> ZentaraChatService::RefreshAsync(bool worldChatOpen) {
    return Call<protocol::ChatFeed>("GetChat", Arguments().With("worldChatOpen", worldChatOpen));
}

// A null answer becomes an empty optional, which is a normal result and not a failure.
Task<std::optional<protocol::ChatPlayer>> ZentaraChatService::FindAsync(const std::string& name) {
    return Call<std::optional<protocol::ChatPlayer>>("FindChatPlayer", Arguments().With("displayName", name));
}

// The id is the caller's to make: reuse it when retrying one message, and take a new one for the
// next message, even if the text is the same.
Task<protocol::ChatSendResponse> ZentaraChatService::SendAsync(const std::string& id, const std::string& text,
                                                               const std::string& recipient, bool allianceChat) {
    Arguments arguments;
    arguments.With("requestId", id)
        .With("text", text)
        .With("recipientId", recipient)
        .With("allianceChat", allianceChat);
    return Call<protocol::ChatSendResponse>("SendChatMessage", arguments);
}

// Serves both directions: `blocked` false lifts a block.
Task<> ZentaraChatService::BlockAsync(const std::string& playerId, bool blocked) {
    return Call<void>("SetChatBlocked", Arguments().With("playerId", playerId).With("blocked", blocked));
}

} // namespace zentara::services
