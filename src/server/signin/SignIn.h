#pragma once

#include "server/Call.h"

// The ways into a session, and what a signed-in player can add to their sign-in.
namespace zentara::server {

Answer SignInAnonymously(Call& call);
Answer SignUp(Call& call);
Answer SignIn(Call& call);
Answer SignInWithPlayerAccount(Call& call);

Answer GetPlayerInfo(Call& call);
Answer AddCredentials(Call& call);
Answer LinkPlayerAccount(Call& call);
Answer SetPlayerName(Call& call);

} // namespace zentara::server
