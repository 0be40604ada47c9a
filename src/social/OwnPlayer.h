#pragma once

#include "services/RankingDataPage.h"

#include <optional>
#include <string>

namespace zentara::social {

/// What several screens know of the signed-in player beyond the profile.
struct OwnPlayer {
    /// None until it has been fetched, and for a player who is not placed.
    std::optional<services::PlayerRankingEntry> currentPlayerRanking;
    /// The in-game name field. It also stands in for a profile that has no name yet.
    std::string rankingPlayerName;
};

} // namespace zentara::social
