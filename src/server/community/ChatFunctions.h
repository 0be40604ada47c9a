#pragma once

#include "protocol/Chat.h"

namespace zentara::server {

class Answer;
class Call;
class Context;

/// Whether each of the message's texts keeps to the rules of chat messages; the versions of a system message may be
/// left empty.
bool FitsWorldChat(const protocol::ChatMessage& message);
/// For lines that no player typed: posts the message, setting its id and time, only when it fits world chat. Answers
/// whether it did.
bool PostToWorldChat(Context& context, protocol::ChatMessage message);

/// Removes the oldest world chat past what is kept, a step at a time. A sender's older messages go as new ones come.
void ForgetOldChat(Context& context);

Answer GetChat(Call& call);
Answer FindChatPlayer(Call& call);
Answer SendChatMessage(Call& call);
Answer SetChatBlocked(Call& call);

} // namespace zentara::server
