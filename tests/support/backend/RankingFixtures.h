#pragma once

#include "server/rankings/Standings.h"

#include <string>

namespace zentara::support {

class TestServer;

/// Books ranked matches as the server does after real ones, and answers the outcome of the last.
/// After winding the time into a new month, make a call first, so that the server has closed the old one.
server::RankedOutcome PlayRanked(TestServer& server, const std::string& winnerId, const std::string& loserId,
                                 int times = 1);

/// Places the player if need be.
void SetPoints(TestServer& server, const std::string& playerId, int64_t points);

/// Takes away the computer players that every new server has, and with them their alliances.
void RemoveComputerPlayers(TestServer& server);

/// Adds placed players "Filler1", "Filler2" and so on, whose ids are their names, each a point below the one before.
void FillLeaderboard(TestServer& server, int count, int64_t topPoints);

} // namespace zentara::support
