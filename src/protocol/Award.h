#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zentara::protocol {

/// One award of a player, summed over its grants. Season, year and month are those of the latest grant.
struct PlayerAwardData {
    std::string AwardId;
    std::string AwardType;
    std::string Tier;
    /// 0 or less counts as not earned.
    int32_t Count = 0;
    UtcTime FirstEarnedAt;
    UtcTime LastEarnedAt;
    std::string SeasonId;
    std::optional<int32_t> Year;
    std::optional<int32_t> Month;
};
ZENTARA_RECORD(PlayerAwardData, AwardId, AwardType, Tier, Count, FirstEarnedAt, LastEarnedAt, SeasonId, Year, Month)

/// One grant of an award, with the ranking period it was for, if any.
struct PlayerAwardPeriodData {
    std::string AwardId;
    std::optional<int32_t> Year;
    std::optional<int32_t> Month;
    std::string SeasonId;
};
ZENTARA_RECORD(PlayerAwardPeriodData, AwardId, Year, Month, SeasonId)

} // namespace zentara::protocol
