#pragma once

#include "core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentara::protocol {

/// The words of the `Status` members below.
namespace RankedStatus {
inline constexpr std::string_view Started = "Started";
inline constexpr std::string_view Pending = "Pending";
inline constexpr std::string_view Processed = "Processed";
/// Settled, but the match does not count for the rankings.
inline constexpr std::string_view Unranked = "Unranked";
inline constexpr std::string_view Rejected = "Rejected";

inline constexpr std::string_view Created = "Created";
inline constexpr std::string_view Accepted = "Accepted";
inline constexpr std::string_view Declined = "Declined";
inline constexpr std::string_view Expired = "Expired";
inline constexpr std::string_view DailyLimitReached = "DailyLimitReached";
inline constexpr std::string_view Offline = "Offline";
inline constexpr std::string_view Unavailable = "Unavailable";
inline constexpr std::string_view OutOfRange = "OutOfRange";
/// No challenge is waiting.
inline constexpr std::string_view None = "None";
} // namespace RankedStatus

/// A finished online match as one of its players saw it. Player 1 is the host.
struct ZentaraMatchResult {
    /// The session's id.
    std::string MatchId;
    std::string Player1Id;
    std::string Player2Id;
    std::string WinnerPlayerId;
    std::string LoserPlayerId;
    std::string CompletedAtUtc;
};

/// Answers a result, a forfeit or the claim of a win by disconnection.
struct ZentaraMatchResultResponse {
    std::string Status;
    std::string MatchId;
    /// The result is in the rankings.
    bool Processed = false;
    std::optional<int64_t> OldWinnerScore;
    std::optional<int64_t> NewWinnerScore;
    std::optional<int64_t> OldLoserScore;
    std::optional<int64_t> NewLoserScore;
};
ZENTARA_RECORD(ZentaraMatchResultResponse, Status, MatchId, Processed, OldWinnerScore, NewWinnerScore, OldLoserScore,
               NewLoserScore)

struct ZentaraMatchStartedResponse {
    std::string Status;
    std::string MatchId;
    bool MatchStarted = false;
    bool RankedEligible = false;
    int32_t RankedMatchesRemainingToday = 0;
};
ZENTARA_RECORD(ZentaraMatchStartedResponse, Status, MatchId, MatchStarted, RankedEligible, RankedMatchesRemainingToday)

struct DirectChallengeResponse {
    std::string Status;
    std::string ChallengeId;
    std::string ChallengerPlayerId;
    std::string ChallengerName;
    /// Counted from 1; 0 or less means not placed.
    int32_t ChallengerRank = 0;
    /// The name of a PlayerLeague.
    std::string ChallengerLeague;
    std::string ChallengerAlliance;
    std::string TargetPlayerId;
    std::string TargetName;
    /// Given to the target alone, once it has accepted.
    std::string JoinCode;
    int32_t RankedMatchesRemainingToday = 0;
    /// The target's profile allows duels.
    bool ArenaCombatAllowed = false;
};
ZENTARA_RECORD(DirectChallengeResponse, Status, ChallengeId, ChallengerPlayerId, ChallengerName, ChallengerRank,
               ChallengerLeague, ChallengerAlliance, TargetPlayerId, TargetName, JoinCode, RankedMatchesRemainingToday,
               ArenaCombatAllowed)

/// A ranked match against a computer player.
struct ZentaraFallbackMatchResponse {
    std::string Status;
    std::string MatchId;
    std::string OpponentName;
    int64_t OpponentRating = 0;
    bool Processed = false;
    std::optional<int64_t> OldPlayerScore;
    std::optional<int64_t> NewPlayerScore;
};
ZENTARA_RECORD(ZentaraFallbackMatchResponse, Status, MatchId, OpponentName, OpponentRating, Processed, OldPlayerScore,
               NewPlayerScore)

} // namespace zentara::protocol
