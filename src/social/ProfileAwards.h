#pragma once

#include "protocol/PlayerProfile.h"
#include "social/AwardCatalog.h"

#include <string>
#include <vector>

// What a profile has earned, as the popup shows it. An award that the catalogue lacks never appears.
namespace zentara::social {

/// An award of the catalogue with one player's record of it.
struct ProfileAward {
    const AwardDefinition* definition;
    protocol::PlayerAwardData record;

    bool IsEarned() const { return record.Count > 0; }
};

/// With an empty record when the profile has not earned it.
ProfileAward FindProfileAward(const protocol::PlayerProfileData& profile, const AwardDefinition& award);

/// The earned ones, the most important first; the founder's only if its owner shows it.
std::vector<ProfileAward> ProfileAwardsByPriority(const protocol::PlayerProfileData& profile);
/// The whole catalogue by category, and in each the earned ones first.
std::vector<ProfileAward> HallAwards(const protocol::PlayerProfileData& profile);

std::vector<std::string> ProfilePrestigeTitleLabels(const protocol::PlayerProfileData& profile);
std::string FormatAwardDate(UtcTime date);
/// The periods for which the award was granted, as in "03/2025 · 04/2025"; may be empty.
std::string AwardPeriodsLabel(const protocol::PlayerProfileData& profile, const protocol::PlayerAwardData& award);

} // namespace zentara::social
