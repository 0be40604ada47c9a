#pragma once

#include "core/Task.h"
#include "protocol/RankingHistory.h"
#include "services/RankingDataPage.h"

namespace zentara::services {

/// Reads the live standings and the finalised months and years. Nothing is cached.
class IRankingService {
public:
    virtual ~IRankingService() = default;

    virtual bool SupportsGlobalNameSearch() const = 0;
    /// Every other operation awaits this first.
    virtual Task<> InitializeAsync() = 0;

    /// None for a player who is not placed.
    virtual Task<std::optional<PlayerRankingEntry>> GetMyRankingAsync() = 0;
    virtual Task<RankingDataPage> GetTopPlayersAsync(int32_t limit) = 0;
    /// A page past the league's end gives its last page.
    virtual Task<RankingDataPage> GetRankingPageAsync(protocol::PlayerLeague league, int32_t pageIndex,
                                                      int32_t pageSize) = 0;
    /// Empty for a player who is not placed.
    virtual Task<std::vector<PlayerRankingEntry>> GetPlayersAroundMeAsync(int32_t rangeLimit) = 0;
    /// The best players whose name contains the text, ignoring case.
    virtual Task<std::vector<PlayerRankingEntry>> SearchPlayerAsync(std::string displayName, int32_t resultLimit) = 0;

    // One page with every participant. A period that is not finalised fails with `protocol::NotFinalizedWords`.
    virtual Task<RankingDataPage> GetMonthlyRankingHistoryAsync(int32_t year, int32_t month) = 0;
    virtual Task<RankingDataPage> GetYearlyRankingAsync(int32_t year) = 0;

    /// For super administrators: catches up on a month that was never finalised.
    virtual Task<protocol::MonthlyRankingSnapshotData> FinalizeMonthAdminAsync(int32_t year, int32_t month) = 0;
};

} // namespace zentara::services
