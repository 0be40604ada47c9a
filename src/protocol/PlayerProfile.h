/*
 * Plain records for a player's profile, for the answer to a change of display name and for the
 * report of an account deletion. Each struct is followed by a ZENTARA_RECORD line naming its
 * members in the order of declaration, so a new member has to be entered in both places to keep
 * them in step.
 */
#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"
#include "protocol/Alliance.h"
#include "protocol/Award.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

struct PlayerProfileData {
    std::string PlayerId;
    std::string DisplayName;
    // PlayerProfileRules::IsValidCommanderProfileId accepts an empty value or a family and number
    // such as "vanguard-8".
    std::string CommanderProfileId;
    std::string Bio;
    // PlayerProfileRules::Validate refuses a tag that is not in AllowedTags or that occurs twice.
    std::vector<std::string> Tags;
    std::optional<AllianceData> Alliance;
    std::vector<PlayerAwardData> Awards;
    std::vector<std::string> SelectedPrestigeTitleIds;
    std::vector<PlayerAwardPeriodData> AwardPeriods;
    std::vector<std::string> UnlockedRewardIds;
    bool ShowFounderBadge = false;
    /// An ArmyColorSchemeData; empty if never saved.
    std::string ArmyColorsJson;
    /// Both 0 when not given, and in everyone's profile but one's own.
    int32_t BirthMonth = 0;
    int32_t BirthYear = 0;
};
ZENTARA_RECORD(PlayerProfileData, PlayerId, DisplayName, CommanderProfileId, Bio, Tags, Alliance, Awards,
               SelectedPrestigeTitleIds, AwardPeriods, UnlockedRewardIds, ShowFounderBadge, ArmyColorsJson, BirthMonth,
               BirthYear)

/// Values of ChangeDisplayNameResponse::ErrorCode.
namespace DisplayNameErrors {
inline constexpr std::string_view CooldownActive = "CooldownActive";
inline constexpr std::string_view NameTaken = "NameTaken";
inline constexpr std::string_view InvalidName = "InvalidName";
} // namespace DisplayNameErrors

// Starts out as a failure: Success is false and both optionals hold no value, so test them before
// reading.
struct ChangeDisplayNameResponse {
    bool Success = false;
    std::optional<std::string> DisplayName;
    std::string ErrorCode;
    std::optional<UtcTime> NextChangeAllowedAt;
};
ZENTARA_RECORD(ChangeDisplayNameResponse, Success, DisplayName, ErrorCode, NextChangeAllowedAt)

/// What went with a deleted account.
struct AccountDeletionResultData {
    std::string PlayerId;
    int32_t ChatMessageCopiesDeleted = 0;
    int32_t MatchRecordsDeleted = 0;
    int32_t MonthlyRankingEntriesDeleted = 0;
    int32_t YearlyRankingEntriesDeleted = 0;
    int32_t BugReportsDeleted = 0;
    // This flag and the next start false and are separate, so one can be reported as done without
    // the other.
    bool SharedDataVerifiedDeleted = false;
    bool AuthenticationDeleted = false;
};
ZENTARA_RECORD(AccountDeletionResultData, PlayerId, ChatMessageCopiesDeleted, MatchRecordsDeleted,
               MonthlyRankingEntriesDeleted, YearlyRankingEntriesDeleted, BugReportsDeleted, SharedDataVerifiedDeleted,
               AuthenticationDeleted)

} // namespace zentara::protocol
