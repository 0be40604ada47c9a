/*
 * Splits the global ranking into leagues by place. GetRankRange holds the bounds and
 * GetLeagueForRank searches those same bounds, so both directions agree.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace zentara::protocol {

enum class PlayerLeague : int32_t { Gold = 0, Silver = 1, Bronze = 2, OutsideLeagues = 3 };

/// Places counted from 1, both ends included.
struct RankRange {
    static constexpr int32_t NoUpperEnd = std::numeric_limits<int32_t>::max();

    int32_t firstRank = 1;
    int32_t lastRank = NoUpperEnd;
};

namespace PlayerLeagueRules {

constexpr RankRange GetRankRange(PlayerLeague league) {
    switch (league) {
    case PlayerLeague::Gold: return {1, 1000};
    case PlayerLeague::Silver: return {1001, 5000};
    case PlayerLeague::Bronze: return {5001, 10000};
    default: return {10001, RankRange::NoUpperEnd};
    }
}

/// An unplaced rank (0 or less) is outside the leagues.
constexpr PlayerLeague GetLeagueForRank(int32_t globalRank) {
    // The ranges have to adjoin: place 1000 is Gold and 1001 Silver, while a place left between
    // two ranges would fall through to OutsideLeagues.
    for (const PlayerLeague league : {PlayerLeague::Gold, PlayerLeague::Silver, PlayerLeague::Bronze}) {
        const RankRange range = GetRankRange(league);
        if (globalRank >= range.firstRank && globalRank <= range.lastRank)
            return league;
    }
    // Reached from place 10001 on, and by 0 and negative ranks, which lie below Gold's first
    // place.
    return PlayerLeague::OutsideLeagues;
}

} // namespace PlayerLeagueRules

} // namespace zentara::protocol
