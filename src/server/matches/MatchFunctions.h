#pragma once

#include "server/Call.h"

// What the two players of a session report of their match. Every call may be repeated.
namespace zentara::server {

/// Also answers the presence reports: the relay knows better who is present, but one makes up for a lost confirmation.
Answer ConfirmMatchStarted(Call& call);
Answer SubmitForfeit(Call& call);
Answer SubmitDisconnectWin(Call& call);
Answer SubmitMatchResult(Call& call);

/// The relay has seen a player's forfeit notice. The opponent leaves on that word alone, so it counts as the forfeit.
void NoteForfeitNotice(Context& context, std::string_view sessionId, std::string_view playerId);

} // namespace zentara::server
