/*
 * Defines the data that describes alliances: the alliance itself, its members, applications and
 * invitations, the responses that bundle them, and the settings that a player submits. An
 * operation's response extends the view response, so one answer can report the outcome and refresh
 * what is shown. AllianceSettings is no record: it is checked by AreValidAllianceSettings and then
 * turned into named arguments by AllianceSettingsArguments. The error codes at the end are plain
 * texts, to be compared with the response's ErrorCode.
 */
#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

// The numbers are fixed because the enum is part of the records. AreValidAllianceSettings names
// both factions one by one, while FactionKey and AllianceEmblemId treat any value but the first as
// the second, so a third faction needs a change in each of them.
enum class AllianceFaction : int32_t { VudeduConfederation = 0, DiduriziVeyra = 1 };

/// How players get into an alliance.
enum class AllianceRecruitmentStatus : int32_t { Open = 0, Application = 1, Closed = 2 };

// Leader is 0, so a lower number means a higher role; comparisons by size have to allow for that.
enum class AllianceMemberRole : int32_t { Leader = 0, Officer = 1, Member = 2 };

// Serves twice: as the default of AllianceData::MaxMembers and as the upper limit of
// AllianceSettings::maxBots.
inline constexpr int32_t MaxAllianceMembers = 40;

struct AllianceData {
    std::string AllianceId;
    // AreValidAllianceSettings reads Name, Description and MessageToAll through pointers to
    // members, so these three have to keep the type std::string.
    std::string Name;
    std::string Tag;
    AllianceFaction Faction = AllianceFaction::VudeduConfederation;
    std::string Description;
    std::string MessageToAll;
    std::string EmblemId;
    int32_t MemberCount = 0;
    int32_t MaxMembers = MaxAllianceMembers;
    int64_t Power = 0;
    AllianceRecruitmentStatus RecruitmentStatus = AllianceRecruitmentStatus::Open;
    bool AllowBots = false;
    int32_t MaxBots = 0;
    std::string LeaderPlayerId;
    std::string LeaderName;
    // NextIdentityChangeAllowedAt counts the waiting time from here as long as IdentityChangedAt
    // is unset, so a new alliance also has to wait before its first change of name or tag.
    UtcTime CreatedAt;
    /// The last change of name or tag; unset before the first.
    UtcTime IdentityChangedAt;
    int32_t MinimumRank = 0;
    int64_t MinimumPower = 0;
};
ZENTARA_RECORD(AllianceData, AllianceId, Name, Tag, Faction, Description, MessageToAll, EmblemId, MemberCount,
               MaxMembers, Power, RecruitmentStatus, AllowBots, MaxBots, LeaderPlayerId, LeaderName, CreatedAt,
               IdentityChangedAt, MinimumRank, MinimumPower)

struct AllianceMemberData {
    std::string PlayerId;
    std::string PlayerName;
    int64_t Power = 0;
    AllianceMemberRole Role = AllianceMemberRole::Member;
    bool IsBot = false;
};
ZENTARA_RECORD(AllianceMemberData, PlayerId, PlayerName, Power, Role, IsBot)

struct AllianceApplicationData {
    std::string AllianceId;
    std::string PlayerId;
    std::string PlayerName;
    int64_t Power = 0;
    UtcTime CreatedAt;
    bool IsBot = false;
};
ZENTARA_RECORD(AllianceApplicationData, AllianceId, PlayerId, PlayerName, Power, CreatedAt, IsBot)

struct AllianceInvitationData {
    std::string AllianceId;
    std::string AllianceName;
    std::string PlayerId;
    std::string PlayerName;
    /// The power of the inviting alliance.
    int64_t Power = 0;
    UtcTime CreatedAt;
};
ZENTARA_RECORD(AllianceInvitationData, AllianceId, AllianceName, PlayerId, PlayerName, Power, CreatedAt)

/// One page of the alliances, strongest first, with everything that concerns the asking player.
struct AllianceViewResponse {
    std::vector<AllianceData> Alliances;
    int32_t Offset = 0;
    int32_t Limit = 0;
    int32_t Total = 0;
    bool HasMore = false;
    // Unset for a player without an alliance, so check it before reading the fields.
    std::optional<AllianceData> PlayerAlliance;
    /// To the alliance that the player leads.
    std::vector<AllianceApplicationData> Applications;
    /// To the player.
    std::vector<AllianceInvitationData> Invitations;
    std::vector<std::string> PendingApplicationAllianceIds;
    /// Of the player's alliance.
    std::vector<AllianceMemberData> Members;
};
ZENTARA_RECORD(AllianceViewResponse, Alliances, Offset, Limit, Total, HasMore, PlayerAlliance, Applications,
               Invitations, PendingApplicationAllianceIds, Members)

/// The view after an operation, or why the operation was refused.
struct AllianceOperationResponse : AllianceViewResponse {
    // Starts as false, so that a response nobody has filled in reads as a refusal and not as a
    // success.
    bool Success = false;
    std::string ErrorCode;
    // Separate from the inherited PlayerAlliance: either may be unset, and each has to be checked
    // for itself.
    std::optional<AllianceData> Alliance;
    std::optional<UtcTime> NextIdentityChangeAllowedAt;
};
// Names the base record first and then the added fields alone; the fields of the view stay listed
// with AllianceViewResponse.
ZENTARA_DERIVED_RECORD(AllianceOperationResponse, AllianceViewResponse, Success, ErrorCode, Alliance,
                       NextIdentityChangeAllowedAt)

struct AllianceDetailsResponse {
    std::optional<AllianceData> Alliance;
    std::vector<AllianceMemberData> Members;
};
ZENTARA_RECORD(AllianceDetailsResponse, Alliance, Members)

/// What a founder chooses and a leader may change.
struct AllianceSettings {
    // The fields are spelled like the argument names in AllianceSettingsArguments, unlike the
    // capitalised fields of the records.
    std::string name;
    // Two to five capitals from A to Z. The empty default fails that test, so settings left at
    // their defaults are not valid.
    std::string tag;
    AllianceFaction faction = AllianceFaction::VudeduConfederation;
    std::string description;
    std::string messageToAll;
    // Has to belong to the chosen faction: after a switch from VudeduConfederation to
    // DiduriziVeyra, "hel3" no longer passes and an id such as "dom3" is needed.
    std::string emblemId;
    AllianceRecruitmentStatus recruitmentStatus = AllianceRecruitmentStatus::Open;
    bool allowBots = false;
    // Checked against 0 to MaxAllianceMembers whatever allowBots says, so a value of 41 is refused
    // even with bots turned off.
    int32_t maxBots = 0;
};

/// The values of `AllianceOperationResponse::ErrorCode`.
namespace AllianceErrorCodes {
inline constexpr std::string_view AlreadyMember = "AlreadyMember";
inline constexpr std::string_view NameOrTagTaken = "NameOrTagTaken";
inline constexpr std::string_view NotOpen = "NotOpen";
inline constexpr std::string_view AllianceFull = "AllianceFull";
inline constexpr std::string_view ApplicationsNotAllowed = "ApplicationsNotAllowed";
inline constexpr std::string_view ApplicantAlreadyMember = "ApplicantAlreadyMember";
inline constexpr std::string_view ApplicationNotFound = "ApplicationNotFound";
inline constexpr std::string_view InvitationNotFound = "InvitationNotFound";
inline constexpr std::string_view PlayerAlreadyMember = "PlayerAlreadyMember";
inline constexpr std::string_view PlayerNotFound = "PlayerNotFound";
inline constexpr std::string_view LeaderCannotLeave = "LeaderCannotLeave";
inline constexpr std::string_view NotLeader = "NotLeader";
inline constexpr std::string_view NotAuthorized = "NotAuthorized";
inline constexpr std::string_view ProtectedRole = "ProtectedRole";
inline constexpr std::string_view InvalidTarget = "InvalidTarget";
inline constexpr std::string_view IdentityCooldown = "IdentityCooldown";
inline constexpr std::string_view InvalidInput = "InvalidInput";
inline constexpr std::string_view AllianceNotFound = "AllianceNotFound";
inline constexpr std::string_view Banned = "Banned";
/// Set by the client: there was no answer, or a refusal without a code.
inline constexpr std::string_view Unavailable = "Unavailable";
} // namespace AllianceErrorCodes

} // namespace zentara::protocol
