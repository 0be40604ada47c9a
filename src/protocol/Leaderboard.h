#pragma once

#include "core/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

inline constexpr std::string_view LeaderboardId = "Zentara-PvP";

/// The `Code` of a failed leaderboard read.
enum class LeaderboardFailure : int32_t {
    LeaderboardNotFound = 201,
    EntryNotFound = 202,
    ItemNotFound = 203,
    ScoreSubmissionRequired = 204,
};

/// What an entry's metadata holds as JSON text. A flag is set when its text is "true".
struct RankingMetadata {
    std::string displayName;
    std::string isBot;
    std::string alliance;
    std::string faction;
    std::string founderBadge;
};
ZENTARA_RECORD(RankingMetadata, displayName, isBot, alliance, faction, founderBadge)

struct LeaderboardEntry {
    std::string PlayerId;
    std::string PlayerName;
    /// Counted from 0.
    int32_t Rank = 0;
    double Score = 0;
    std::string Metadata;
};
ZENTARA_RECORD(LeaderboardEntry, PlayerId, PlayerName, Rank, Score, Metadata)

struct LeaderboardPage {
    int64_t Offset = 0;
    int32_t Limit = 0;
    /// The entries of the whole leaderboard.
    int32_t Total = 0;
    std::vector<LeaderboardEntry> Results;
};
ZENTARA_RECORD(LeaderboardPage, Offset, Limit, Total, Results)

} // namespace zentara::protocol
