#pragma once

#include "protocol/Award.h"

#include <string_view>
#include <vector>

namespace zentara::server {

class Context;
class Database;

/// The ranking period an award is granted for: a month, a year, or none.
struct AwardPeriod {
    std::optional<int32_t> year;
    std::optional<int32_t> month;
};

/// Does nothing for a computer player that has been removed since the period.
void GrantAward(Context& context, std::string_view playerId, std::string_view awardId, AwardPeriod period);
/// Does nothing when the player has the award already.
void GrantAwardOnce(Context& context, std::string_view playerId, std::string_view awardId);
void RevokeAward(Database& db, std::string_view playerId, std::string_view awardId);

std::vector<protocol::PlayerAwardData> LoadAwards(Database& db, std::string_view playerId);
/// One row per grant, oldest first.
std::vector<protocol::PlayerAwardPeriodData> LoadAwardPeriods(Database& db, std::string_view playerId);

} // namespace zentara::server
