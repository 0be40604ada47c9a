#pragma once

#include <string>

namespace zentara::online {

/// An online match as the server knows it. Player 1 is the host.
struct MatchIdentity {
    std::string matchId;
    std::string player1Id;
    std::string player2Id;
};

} // namespace zentara::online
