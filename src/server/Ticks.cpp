/*
 * Holds the server's periodic work as a constant table of names and functions, which TickTable
 * hands out for its caller to run. The table keeps no state and no times, so a job that is not due
 * at every pass has to find that out itself.
 */
#include "server/Ticks.h"

#include "server/bots/BotPopulation.h"
#include "server/bots/BotSimulation.h"
#include "server/community/ChatFunctions.h"
#include "server/matches/ChallengeFunctions.h"
#include "server/matches/MatchSessions.h"
#include "server/rankings/RankingFinalization.h"
#include "server/rankings/Standings.h"
#include "server/signin/BrowserSignIn.h"
#include "server/signin/Logins.h"
#include "server/signin/SessionTokens.h"
#include "server/signin/UnusedAccounts.h"

namespace zentara::server {
namespace {

constexpr Tick Ticks[] = {
    {"browser sign-ins", ForgetExpiredBrowserSignIns},
    {"failed sign-ins", ForgetOldSignInFailures},
    {"expired session tokens", ForgetExpiredSessionTokens},
    {"unused anonymous accounts", ForgetUnusedAnonymousAccounts},
    {"old sessions", ForgetOldSessions},
    {"menu presence", ForgetAbsentPlayers},
    {"default computer players", CreateDefaultBots},
    // Before the simulation, whose matches belong to the new month.
    {"month end", FinalizeFinishedMonths},
    {"computer matches", SimulateBotsWhenDue},
    {"standings log", ForgetAppliedStandingChanges},
    {"old chat", ForgetOldChat},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so it may be kept.
std::span<const Tick> TickTable() {
    return Ticks;
}

} // namespace zentara::server
