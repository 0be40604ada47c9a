#pragma once

#include "server/Call.h"

// What the two players of a session report of their match. Every call may be repeated.
namespace zentara::server {

/// Also answers the presence reports: the relay knows better who is present, but one makes up for a lost confirmation.
Answer ConfirmMatchStarted(Call& call);
Answer SubmitForfeit(Call& call);
Answer SubmitDisconnectWin(Call& call);
Answer SubmitMatchResult(Call& call);

} // namespace zentara::server
