/*
 * Works out which month or year of the ranking history a single step forward or back leads to, or
 * nullopt if the step is not possible. EarliestYear bounds it below; above, the limit follows from
 * the time passed in, through LastFinishedMonth.
 */
#include "protocol/RankingPeriod.h"

#include <algorithm>

namespace zentara::protocol {

YearMonth YearMonth::Of(UtcTime time) {
    const core::CalendarTime date = time.Calendar();
    return {date.year, date.month};
}

YearMonth YearMonth::PlusMonths(int32_t months) const {
    // Counting months from 0 lets division and remainder split them again: December 2024 plus 1 is
    // 24288 + 11 + 1 = 24300, hence year 2025, month 1.
    const int32_t sinceYearZero = year * MonthsPerYear + month - 1 + months;
    return {sinceYearZero / MonthsPerYear, sinceYearZero % MonthsPerYear + 1};
}

namespace RankingHistoryPeriodRules {
namespace {

constexpr int32_t LatestYear = 9999;

bool IsMonthNumber(int32_t month) {
    return month >= 1 && month <= YearMonth::MonthsPerYear;
}

bool IsSingleStep(int32_t delta) {
    return delta == -1 || delta == 1;
}

} // namespace

YearMonth LastFinishedMonth(UtcTime utcNow) {
    return YearMonth::Of(utcNow).PlusMonths(-1);
}

bool IsFinishedMonth(YearMonth month, UtcTime utcNow) {
    return month.year >= EarliestYear && IsMonthNumber(month.month) && month <= LastFinishedMonth(utcNow);
}

std::optional<YearMonth> TryShiftYear(RankingPeriod period, YearMonth shown, int32_t delta, UtcTime utcNow) {
    if (!IsSingleStep(delta) || period == RankingPeriod::Current || !IsMonthNumber(shown.month))
        return std::nullopt;

    const YearMonth lastFinished = LastFinishedMonth(utcNow);
    const int32_t upperYear = period == RankingPeriod::Month ? lastFinished.year : YearMonth::Of(utcNow).year - 1;
    // Widened so that a step from the largest or smallest int32_t year cannot overflow before the
    // range check.
    const int64_t year = int64_t{shown.year} + delta;
    if (year < EarliestYear || year > upperYear)
        return std::nullopt;

    const YearMonth shifted{static_cast<int32_t>(year), shown.month};
    // Stepping from October 2024 to 2025 during June 2025 lands on May 2025, not on an unfinished
    // October.
    return period == RankingPeriod::Month ? std::min(shifted, lastFinished) : shifted;
}

std::optional<YearMonth> TryShiftMonth(YearMonth shown, int32_t delta, UtcTime utcNow) {
    // The year is bounded before PlusMonths multiplies it, which keeps the product within int32_t.
    if (shown.year < EarliestYear || shown.year > LatestYear || !IsSingleStep(delta) || !IsMonthNumber(shown.month))
        return std::nullopt;

    const YearMonth shifted = shown.PlusMonths(delta);
    if (!IsFinishedMonth(shifted, utcNow))
        return std::nullopt;
    return shifted;
}

} // namespace RankingHistoryPeriodRules

} // namespace zentara::protocol
