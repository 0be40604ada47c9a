#pragma once

#include "core/Color.h"
#include "core/Localization.h"
#include "protocol/Alliance.h"

namespace zentara::services {
class AllianceServiceException;
}

namespace zentara::rankings {

// The screen finds these three before the server does.
inline constexpr Bilingual AlreadyMemberText{"Du bist bereits in einer Allianz.", "You already belong to an alliance."};
inline constexpr Bilingual NameOrTagTakenText{"Name oder Tag bereits vergeben.", "Name or tag is already used."};
inline constexpr Bilingual IdentityCooldownText{"Name/Tag können erst nach 30 Tagen geändert werden.",
                                                "Name/tag can only be changed after 30 days."};

/// What to tell the player about a refusal.
std::string AllianceServiceError(const services::AllianceServiceException& refusal);

/// "[TAG] Name"
std::string TaggedName(std::string_view tag, std::string_view name);
/// With "[BOT]" after a computer player's.
std::string MemberName(std::string_view name, bool isBot);
/// A text with spaces for its line breaks, so that it stays inside a low box.
std::string OnOneLine(std::string_view text);
/// "999", "12.3K" or "1.2M".
std::string FormatAlliancePower(std::int64_t power);

std::string AllianceFactionName(protocol::AllianceFaction faction);
Color AllianceFactionColor(protocol::AllianceFaction faction);
std::string AllianceStatusName(protocol::AllianceRecruitmentStatus status);
std::string AllianceRecruitmentChoiceName(protocol::AllianceRecruitmentStatus status);
Color AllianceStatusColor(protocol::AllianceRecruitmentStatus status);
std::string AllianceMemberRoleName(protocol::AllianceMemberRole role);
/// Stands in for an emblem without a picture.
std::string AllianceEmblemLabel(std::string_view emblemId);

} // namespace zentara::rankings
