#pragma once

#include "protocol/RankingHistory.h"
#include "protocol/RankingPeriod.h"

namespace zentara::server {

class Answer;
class Call;
class Database;

/// Where the history's tables expect a month, this one stands for the whole year.
inline constexpr int32_t WholeYear = 0;

/// Both refuse a period that is not finalised.
protocol::MonthlyRankingSnapshotData LoadMonthlySnapshot(Database& db, protocol::YearMonth month);
protocol::YearlyRankingSnapshotData LoadYearlySnapshot(Database& db, int32_t year);

Answer GetMonthlyRankingHistory(Call& call);
Answer GetYearlyRanking(Call& call);

} // namespace zentara::server
