#pragma once

#include "core/Color.h"
#include "protocol/PlayerLeague.h"

#include <string>

namespace zentara::rankings {

// An unknown league counts as outside the leagues.
std::string RankingLeagueName(protocol::PlayerLeague league);
std::string RankingLeagueRange(protocol::PlayerLeague league);
Color RankingLeagueColor(protocol::PlayerLeague league);

/// A rank or points, with the language's thousands separator.
std::string FormatCount(std::int64_t value);

} // namespace zentara::rankings
