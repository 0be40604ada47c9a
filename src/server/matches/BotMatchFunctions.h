#pragma once

#include "server/Call.h"

// Ranked matches of a person against a computer player. They are played in the person's game, whose word is taken.
namespace zentara::server {

Answer CreateFallbackMatch(Call& call);
Answer CreateSimulatedChallenge(Call& call);
Answer SubmitFallbackResult(Call& call);

} // namespace zentara::server
