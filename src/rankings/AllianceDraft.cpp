/*
 * Holds the rules of the alliance form: filling and clearing the draft, turning it into settings,
 * and finding the first reason why it cannot be sent. Both error checks work on the result of
 * ToSettings, so they judge the trimmed texts that the settings carry and not the raw input. The
 * sanitizer and the emblem parser at the end translate between free text or ids and the values
 * that the draft keeps.
 */
#include "rankings/AllianceDraft.h"

#include "core/Math.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "rankings/AllianceTexts.h"

#include <algorithm>

namespace zentara::rankings {

using protocol::AllianceData;
using protocol::AllianceSettings;

namespace {

// The name arrives trimmed, so one made of spaces counts as missing. Only the tag's lower limit is
// checked here; SanitizeAllianceTag cuts at the upper one.
std::string MissingIdentityError(const AllianceSettings& settings) {
    if (settings.name.empty())
        return T("Allianzname fehlt.", "Alliance name is required.");
    if (std::ssize(settings.tag) < protocol::MinAllianceTagLength)
        return T("Tag benötigt 2–5 Buchstaben.", "Tag requires 2–5 letters.");
    return {};
}

// One match is enough, either name or tag, and case is ignored. When editing, the alliance's own
// id is skipped, or its unchanged name would count as taken.
bool IsIdentityTaken(const AllianceSettings& settings, const std::vector<AllianceData>& existing,
                     std::string_view ownId) {
    return std::any_of(existing.begin(), existing.end(), [&](const AllianceData& other) {
        return other.AllianceId != ownId &&
               (core::EqualsIgnoreCase(other.Name, settings.name) || core::EqualsIgnoreCase(other.Tag, settings.tag));
    });
}

// Name and tag are left out because EditingError has dealt with them before. The bot limit counts
// only while bots are allowed: with bots off on both sides, 3 against 5 is no change.
bool ChangesProfile(const AllianceSettings& settings, const AllianceData& stored) {
    return settings.faction != stored.Faction || settings.description != stored.Description ||
           settings.messageToAll != stored.MessageToAll || settings.emblemId != stored.EmblemId ||
           settings.recruitmentStatus != stored.RecruitmentStatus || settings.allowBots != stored.AllowBots ||
           (settings.allowBots && settings.maxBots != stored.MaxBots);
}

} // namespace

// The right side is built before the assignment, so an emblem id that cannot be parsed keeps the
// emblem the draft had until now.
void AllianceDraft::TakeFrom(const AllianceData& alliance) {
    *this = {.name = alliance.Name,
             .tag = alliance.Tag,
             .description = alliance.Description,
             .messageToAll = alliance.MessageToAll,
             .faction = alliance.Faction,
             .emblem = AllianceEmblemIndex(alliance.EmblemId).value_or(emblem),
             .recruitment = alliance.RecruitmentStatus,
             .allowBots = alliance.AllowBots,
             .maxBots = alliance.MaxBots};
}

// Fields not named here return to their defaults: empty texts, no faction, bots off and a limit of
// 3.
void AllianceDraft::Clear() {
    *this = {.emblem = emblem, .recruitment = recruitment};
}

void AllianceDraft::ToggleBots() {
    allowBots = !allowBots;
    // Switching bots on with a limit of 0 would allow none, so it becomes 3. Any other limit
    // survives being switched off and on.
    if (allowBots && maxBots == 0)
        maxBots = UsualMaxBots;
}

void AllianceDraft::ChangeMaxBots(int step) {
    // The sum saturates before it is clamped, so a large step cannot overflow. At 0, a step of -1
    // gives -1 and is clamped back to 0.
    maxBots = std::clamp(core::SaturatingAdd(maxBots, step), 0, protocol::MaxAllianceMembers);
}

AllianceSettings AllianceDraft::ToSettings() const {
    // The settings need a faction even when none is chosen. FoundingError therefore tests the
    // draft's own field, since the settings cannot tell this default from a choice.
    const auto chosenFaction = faction.value_or(protocol::AllianceFaction::DiduriziVeyra);
    return {.name = core::Trim(name),
            .tag = tag,
            .faction = chosenFaction,
            .description = core::Trim(description),
            .messageToAll = core::Trim(messageToAll),
            .emblemId = protocol::AllianceEmblemId(chosenFaction, emblem),
            .recruitmentStatus = recruitment,
            .allowBots = allowBots,
            .maxBots = maxBots};
}

std::string AllianceDraft::FoundingError(const std::vector<AllianceData>& existing) const {
    const AllianceSettings settings = ToSettings();
    if (std::string missing = MissingIdentityError(settings); !missing.empty())
        return missing;
    if (!faction)
        return T("Bitte Fraktion wählen.", "Choose a faction.");
    return IsIdentityTaken(settings, existing, {}) ? NameOrTagTakenText.Text() : "";
}

std::string AllianceDraft::EditingError(const AllianceData& stored, const std::vector<AllianceData>& existing,
                                        UtcTime now) const {
    const AllianceSettings settings = ToSettings();
    if (std::string missing = MissingIdentityError(settings); !missing.empty())
        return missing;
    if (IsIdentityTaken(settings, existing, stored.AllianceId))
        return NameOrTagTakenText.Text();
    // A new name or tag is a change in itself, so only the waiting time decides and the profile is
    // not compared. The comparison is exact: a change of case alone counts as well.
    if (settings.name != stored.Name || settings.tag != stored.Tag)
        return protocol::NextIdentityChangeAllowedAt(stored) > now ? IdentityCooldownText.Text() : "";
    return ChangesProfile(settings, stored) ? "" : T("Keine Änderungen vorhanden.", "No changes to save.");
}

// Upper case comes first, or small letters would be filtered out. Cutting comes last, so removed
// characters use up no room: "a1b-cdef" becomes "ABCDEF" and then "ABCDE".
std::string SanitizeAllianceTag(std::string_view text) {
    std::string tag = core::ToUpper(text);
    std::erase_if(tag, [](char letter) { return letter < 'A' || letter > 'Z'; });
    return tag.substr(0, protocol::MaxAllianceTagLength);
}

std::optional<int> AllianceEmblemIndex(std::string_view emblemId) {
    constexpr std::size_t PrefixLength = 3;
    // The first three characters are skipped without being checked, so "hel1" leaves "1" and gives
    // index 0. For a shorter id the start is capped at its length, because substr throws beyond
    // the end.
    const auto number = core::ParseInt(emblemId.substr(std::min(PrefixLength, emblemId.size())));
    if (!number || *number < 1 || *number > protocol::AllianceEmblemCount)
        return std::nullopt;
    return *number - 1;
}

} // namespace zentara::rankings
