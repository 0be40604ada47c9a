#pragma once

#include "core/UtcTime.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace zentara::protocol {

/// The live standings, a finalised month or a finalised year.
enum class RankingPeriod : int32_t { Current = 0, Month = 1, Year = 2 };

/// A calendar month in UTC.
struct YearMonth {
    static constexpr int32_t MonthsPerYear = 12;

    int32_t year = 0;
    int32_t month = 0;

    static YearMonth Of(UtcTime time);
    YearMonth PlusMonths(int32_t months) const;

    auto operator<=>(const YearMonth&) const = default;
};

/// How far the ranking history can be browsed. A step that is not allowed answers nothing.
namespace RankingHistoryPeriodRules {

inline constexpr int32_t EarliestYear = 2000;

YearMonth LastFinishedMonth(UtcTime utcNow);
bool IsFinishedMonth(YearMonth month, UtcTime utcNow);

/// `delta` is -1 or +1.
std::optional<YearMonth> TryShiftYear(RankingPeriod period, YearMonth shown, int32_t delta, UtcTime utcNow);
std::optional<YearMonth> TryShiftMonth(YearMonth shown, int32_t delta, UtcTime utcNow);

} // namespace RankingHistoryPeriodRules

} // namespace zentara::protocol
