/*
 * Joins a profile's award records with the catalogue's definitions and turns them into sorted
 * lists and label texts. Records are matched to definitions by award id, and a count of zero is
 * treated as not earned. The results point to their definitions but hold copies of the records, so
 * a definition must outlive the awards made from it.
 */
#include "social/ProfileAwards.h"

#include "core/Text.h"
#include "protocol/PlayerRules.h"
#include "social/IdList.h"

#include <algorithm>

namespace zentara::social {
namespace {

using protocol::PlayerProfileData;

constexpr std::string_view YearlyWinnerId = "yearly-winner";
constexpr std::string_view Separator = " · ";

// Month 3 of 2025 with season "S4" gives "03/2025 · S4". A month without a year is left out, and
// with no usable field the result is empty.
std::string FormatAwardPeriod(const protocol::PlayerAwardPeriodData& period) {
    std::vector<std::string> pieces;
    if (period.Year && period.Month)
        pieces.push_back(fmt::format("{:02}/{:04}", *period.Month, *period.Year));
    else if (period.Year)
        pieces.push_back(fmt::format("{:04}", *period.Year));
    if (!core::IsBlank(period.SeasonId))
        pieces.push_back(period.SeasonId);
    return core::Join(pieces, Separator);
}

std::string PrestigeTitleLabel(const ProfileAward& award) {
    const std::string name = award.definition->Name.Text();
    // The yearly winner is told apart by its year, so the year takes the place of the count. Other
    // awards show the count from two up: 3 gives "3× " before the name, 1 the bare name.
    if (award.definition->Id == YearlyWinnerId && award.record.Year)
        return fmt::format("{} {}", name, *award.record.Year);
    return award.record.Count > 1 ? fmt::format("{}× {}", award.record.Count, name) : name;
}

} // namespace

ProfileAward FindProfileAward(const PlayerProfileData& profile, const AwardDefinition& award) {
    for (const protocol::PlayerAwardData& record : profile.Awards) {
        if (record.AwardId == award.Id && record.Count > 0)
            return {&award, record};
    }
    // The empty record still carries the id, and its count of zero makes IsEarned false.
    return {&award, {.AwardId = std::string(award.Id)}};
}

std::vector<ProfileAward> ProfileAwardsByPriority(const PlayerProfileData& profile) {
    std::vector<ProfileAward> awards;
    for (const protocol::PlayerAwardData& record : profile.Awards) {
        const AwardDefinition* definition = AwardCatalog::TryGet(record.AwardId);
        const bool hidden =
            record.AwardId == protocol::PlayerProfileRules::FounderRewardId && !profile.ShowFounderBadge;
        if (definition && record.Count > 0 && !hidden)
            awards.push_back({definition, record});
    }
    // The comparison is reversed to put the highest priority first and, within the same priority,
    // the latest award. Full ties keep the profile's order.
    std::stable_sort(awards.begin(), awards.end(), [](const ProfileAward& left, const ProfileAward& right) {
        return std::pair(left.definition->SortPriority, left.record.LastEarnedAt) >
               std::pair(right.definition->SortPriority, right.record.LastEarnedAt);
    });
    return awards;
}

std::vector<ProfileAward> HallAwards(const PlayerProfileData& profile) {
    std::vector<ProfileAward> awards;
    for (const AwardDefinition* definition : AwardCatalog::All())
        awards.push_back(FindProfileAward(profile, *definition));
    std::stable_sort(awards.begin(), awards.end(), [](const ProfileAward& left, const ProfileAward& right) {
        // False sorts before true, so the negation brings earned awards to the front of their
        // category. The stable sort keeps the catalogue's order among the rest.
        return std::pair(left.definition->Category, !left.IsEarned()) <
               std::pair(right.definition->Category, !right.IsEarned());
    });
    return awards;
}

std::vector<std::string> ProfilePrestigeTitleLabels(const PlayerProfileData& profile) {
    std::vector<std::string> labels;
    for (const std::string& id : profile.SelectedPrestigeTitleIds) {
        const AwardDefinition* definition = AwardCatalog::TryGet(id);
        // The limit counts finished labels, not selected ids: titles that are unknown or not
        // earned use up no place, and a later id can still fill it.
        if (!definition || std::ssize(labels) == protocol::PlayerProfileRules::MaxPrestigeTitles)
            continue;
        if (const ProfileAward award = FindProfileAward(profile, *definition); award.IsEarned())
            labels.push_back(PrestigeTitleLabel(award));
    }
    return labels;
}

std::string FormatAwardDate(UtcTime date) {
    return date.IsSet() ? core::FormatTime(date.Calendar(), "yyyy-MM-dd HH:mm UTC") : "—";
}

std::string AwardPeriodsLabel(const PlayerProfileData& profile, const protocol::PlayerAwardData& award) {
    std::vector<std::string> labels;
    for (const protocol::PlayerAwardPeriodData& period : profile.AwardPeriods) {
        // Periods of other awards become empty labels and drop out together with blank ones. Equal
        // labels are shown once, in the order of their first appearance.
        const std::string label = period.AwardId == award.AwardId ? FormatAwardPeriod(period) : "";
        if (!label.empty() && !Holds(labels, label))
            labels.push_back(label);
    }
    // Without any listed period, the year, month and season on the award record itself are used.
    // That text can be empty too.
    if (labels.empty())
        return FormatAwardPeriod({.Year = award.Year, .Month = award.Month, .SeasonId = award.SeasonId});
    return core::Join(labels, Separator);
}

} // namespace zentara::social
