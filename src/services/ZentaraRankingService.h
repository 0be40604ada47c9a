/*
 * Declares the ranking service that answers the IRankingService interface from a remote
 * leaderboard. Public calls return tasks and pass remote failures on as exceptions, except that a
 * missing entry for the player becomes an empty result. The two private methods do the paged
 * reading for the public ones.
 */
#pragma once

#include "protocol/Leaderboard.h"
#include "services/IRankingService.h"

namespace zentara::net {
class RemoteFunctions;
}

namespace zentara::services {

class IPlayerProfileService;

/// Metadata that is missing or unreadable is no failure: the row is made without it.
PlayerRankingEntry ConvertEntry(const protocol::LeaderboardEntry& entry);

/// Shares the profile client's initialisation.
class ZentaraRankingService final : public IRankingService {
public:
    ZentaraRankingService(IPlayerProfileService& profile, net::RemoteFunctions& remote)
        : profile_(profile), remote_(remote) {}

    bool SupportsGlobalNameSearch() const override { return true; }
    Task<> InitializeAsync() override;
    Task<std::optional<PlayerRankingEntry>> GetMyRankingAsync() override;
    Task<RankingDataPage> GetTopPlayersAsync(int32_t limit) override;
    Task<RankingDataPage> GetRankingPageAsync(protocol::PlayerLeague league, int32_t pageIndex,
                                              int32_t pageSize) override;
    Task<std::vector<PlayerRankingEntry>> GetPlayersAroundMeAsync(int32_t rangeLimit) override;
    Task<std::vector<PlayerRankingEntry>> SearchPlayerAsync(std::string displayName, int32_t resultLimit) override;
    Task<RankingDataPage> GetMonthlyRankingHistoryAsync(int32_t year, int32_t month) override;
    Task<RankingDataPage> GetYearlyRankingAsync(int32_t year) override;
    // Returns the snapshot as received, not converted to ranking rows.
    Task<protocol::MonthlyRankingSnapshotData> FinalizeMonthAdminAsync(int32_t year, int32_t month) override;

private:
    // Ranks are counted from 1, pageIndex from 0. Callers must pass a pageIndex of at least 0 and
    // a pageSize of at least 1.
    Task<RankingDataPage> LoadPageAsync(protocol::RankRange ranks, int32_t pageIndex, int32_t pageSize);
    Task<protocol::LeaderboardPage> ReadScoresAsync(int64_t offset, int32_t limit);

    // Both are references, so they must outlive the service and its running tasks.
    IPlayerProfileService& profile_;
    net::RemoteFunctions& remote_;
};

} // namespace zentara::services
