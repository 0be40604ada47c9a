#pragma once

#include "protocol/Chat.h"

namespace zentara::server {

class Answer;
class Call;
class Context;

/// For lines that no player typed. Sets the message's id and time.
void PostToWorldChat(Context& context, protocol::ChatMessage message);

Answer GetChat(Call& call);
Answer FindChatPlayer(Call& call);
Answer SendChatMessage(Call& call);
Answer SetChatBlocked(Call& call);

} // namespace zentara::server
