#pragma once

#include "protocol/PlayerLeague.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zentara::services {

/// One row of a ranking, live or finalised.
struct PlayerRankingEntry {
    std::string PlayerId;
    std::string PlayerName;
    /// Counted from 1; 0 or less means not placed.
    int32_t GlobalRank = 0;
    int64_t RankingPoints = 0;
    std::string Faction;
    /// The leaderboard knows only the alliance's name, and both fields take it.
    std::string AllianceId;
    std::string AllianceName;
    bool IsBot = false;
    bool ShowFounderBadge = false;

    bool IsPlaced() const { return GlobalRank > 0; }
    protocol::PlayerLeague League() const { return protocol::PlayerLeagueRules::GetLeagueForRank(GlobalRank); }
};

struct RankingDataPage {
    RankingDataPage() = default;
    RankingDataPage(std::vector<PlayerRankingEntry> entries, int32_t pageIndex, int32_t pageSize, int32_t totalEntries)
        : Entries(std::move(entries)), PageIndex(pageIndex), PageSize(std::max(1, pageSize)),
          TotalEntries(std::max(0, totalEntries)) {}

    /// An empty ranking still has one page.
    int32_t TotalPages() const { return TotalEntries == 0 ? 1 : (TotalEntries - 1) / PageSize + 1; }

    std::vector<PlayerRankingEntry> Entries;
    /// Counted from 0.
    int32_t PageIndex = 0;
    int32_t PageSize = 1;
    /// Of the whole ranking or league.
    int32_t TotalEntries = 0;
};

} // namespace zentara::services
