#pragma once

#include "server/Call.h"

// Direct challenges between people.
namespace zentara::server {

Answer ReportDirectChallengePresence(Call& call);
Answer CreateDirectChallenge(Call& call);
Answer GetIncomingDirectChallenge(Call& call);
Answer GetDirectChallenge(Call& call);
Answer RespondToDirectChallenge(Call& call);

/// Whether this guest came into the session by accepting a challenge.
bool IsAcceptedChallenge(Database& db, std::string_view sessionId, std::string_view guestId);

/// Periodic.
void ForgetAbsentPlayers(Context& context);

} // namespace zentara::server
