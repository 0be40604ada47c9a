#include "server/Ticks.h"

#include "server/BotPopulation.h"
#include "server/BotSimulation.h"
#include "server/BrowserSignIn.h"
#include "server/ChallengeFunctions.h"
#include "server/Logins.h"
#include "server/MatchSessions.h"
#include "server/RankingFinalization.h"

namespace zentara::server {
namespace {

constexpr Tick Ticks[] = {
    {"browser sign-ins", ForgetExpiredBrowserSignIns},
    {"failed sign-ins", ForgetOldSignInFailures},
    {"old sessions", ForgetOldSessions},
    {"menu presence", ForgetAbsentPlayers},
    {"default computer players", CreateDefaultBots},
    // Before the simulation, whose matches belong to the new month.
    {"month end", FinalizeFinishedMonths},
    {"computer matches", SimulateBotsWhenDue},
};

} // namespace

std::span<const Tick> TickTable() {
    return Ticks;
}

} // namespace zentara::server
