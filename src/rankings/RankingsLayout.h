#pragma once

#include "core/Geometry.h"

// The controls of the rankings popup: first those that both tabs share, then those of the player rankings.
namespace zentara::rankings {

inline constexpr Rect RankingsPanelRect{35, 38, 1210, 644};
inline constexpr Rect RankingsCloseRect{1174, 55, 46, 42};
inline constexpr Rect RankingsTabRect{846, 63, 146, 42};
inline constexpr Rect AlliancesTabRect{1000, 63, 166, 42};
inline constexpr Rect RankingsDiscordRect{65, 615, 93, 44};

constexpr Rect RankingsPeriodRect(int index) {
    return {500 + 106 * static_cast<float>(index), 63, 100, 42};
}

inline constexpr Rect RankingsPeriodYearPreviousRect{65, 327, 48, 42};
inline constexpr Rect RankingsPeriodYearNextRect{272, 327, 48, 42};
inline constexpr Rect RankingsPeriodMonthPreviousRect{65, 425, 48, 42};
inline constexpr Rect RankingsPeriodMonthNextRect{272, 425, 48, 42};

inline constexpr Rect RankingsPlayerNameRect{350, 137, 210, 38};
inline constexpr Rect RankingsSaveNameRect{568, 137, 100, 38};
inline constexpr Rect RankingsProfileRect{925, 137, 108, 38};
inline constexpr Rect RankingsMyRankRect{1041, 137, 120, 38};

constexpr Rect RankingsLeagueRect(int index) {
    return {65, 223 + 98 * static_cast<float>(index), 255, 82};
}

inline constexpr Rect RankingsSearchRect{858, 223, 326, 40};
inline constexpr Rect RankingsClearSearchRect{1145, 223, 39, 40};
inline constexpr Rect RankingsListRect{352, 305, 832, 327};
inline constexpr Rect RankingsPreviousPageRect{860, 642, 88, 28};
inline constexpr Rect RankingsNextPageRect{1096, 642, 88, 28};

// What can be pressed in a row of the list, from the row's top-left corner.
inline constexpr float RankingRowHeight = 38;
inline constexpr Rect RankingRowChallengeRect{88, 5, 28, 28};
inline constexpr Rect RankingRowNameRect{122, 3, 166, 32};
inline constexpr Rect RankingRowInviteRect{294, 5, 28, 28};
inline constexpr Rect RankingRowAllianceRect{485, 3, 180, 32};

} // namespace zentara::rankings
