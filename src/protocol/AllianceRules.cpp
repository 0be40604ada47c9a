/*
 * Checks alliance settings, builds emblem ids and faction keys, works out when an identity may
 * change again, and packs settings into named arguments. AreValidAllianceSettings combines the
 * small checks of the unnamed namespace and gives a single yes or no, without telling which field
 * failed. Nothing here keeps state; the results depend on the arguments alone.
 */
#include "protocol/AllianceRules.h"

#include "core/Text.h"
#include "protocol/PlayerRules.h"

#include <algorithm>

namespace zentara::protocol {
namespace {

constexpr int IdentityCooldownDays = 30;

bool IsValidName(std::string_view name) {
    // The alliance's limit comes on top of the rules for player names. Length is counted in UTF-16
    // units, so a character outside the basic plane, such as most emoji, uses up two of the 30.
    return PlayerTextRules::IsValidName(name) && core::Utf16Length(name) <= MaxAllianceNameLength;
}

bool IsValidText(std::string_view text) {
    return core::Utf16Length(text) <= MaxAllianceTextLength &&
           PlayerTextRules::IsValidText(text, PlayerTextRules::Lines::Several);
}

bool IsValidTag(std::string_view tag) {
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    // Counting bytes is enough here, since the letters that pass take one byte each. "ZEN" passes;
    // "Zen", "Z" and "ABCDEF" do not.
    return tag.size() >= MinAllianceTagLength && tag.size() <= MaxAllianceTagLength &&
           std::all_of(tag.begin(), tag.end(), isCapital);
}

bool IsEmblemOf(AllianceFaction faction, std::string_view emblemId) {
    for (int index = 0; index < AllianceEmblemCount; ++index) {
        // Compares with the ids that AllianceEmblemId builds, so the spelling of an id is defined
        // in one place. "hel10" matches at index 9, while "hel0", "hel11" and "hel01" match
        // nothing.
        if (emblemId == AllianceEmblemId(faction, index))
            return true;
    }
    return false;
}

} // namespace

std::string_view FactionKey(AllianceFaction faction) {
    return faction == AllianceFaction::VudeduConfederation ? "Vudedu" : "Didurizi";
}

std::string AllianceEmblemId(AllianceFaction faction, int emblemIndex) {
    const char* prefix = faction == AllianceFaction::VudeduConfederation ? "hel" : "dom";
    // Clamps first and then adds 1, because ids count from 1: index 0 gives 1, index 12 is clamped
    // to 9 and gives 10, and -4 gives 1.
    return prefix + std::to_string(std::clamp(emblemIndex, 0, AllianceEmblemCount - 1) + 1);
}

bool AreValidAllianceSettings(const AllianceSettings& settings, const AllianceData* kept) {
    const auto passes = [kept](std::string_view text, std::string AllianceData::*shown,
                               bool (*isValid)(std::string_view)) {
        // `kept` is tested before it is dereferenced, so a null pointer simply leaves the decision
        // to the rule.
        return (kept && text == kept->*shown) || isValid(text);
    };
    const bool knownFaction =
        settings.faction == AllianceFaction::VudeduConfederation || settings.faction == AllianceFaction::DiduriziVeyra;
    // A range check, which holds as long as the enum's values stay contiguous from Open to Closed.
    // It catches numbers cast to the enum from outside.
    const bool knownRecruitment = settings.recruitmentStatus >= AllianceRecruitmentStatus::Open &&
                                  settings.recruitmentStatus <= AllianceRecruitmentStatus::Closed;
    const bool textsFit = passes(settings.description, &AllianceData::Description, IsValidText) &&
                          passes(settings.messageToAll, &AllianceData::MessageToAll, IsValidText);
    const bool botsFit = settings.maxBots >= 0 && settings.maxBots <= MaxAllianceMembers;
    // Tag, emblem, faction and bot limit get no exemption through `kept`: they have to pass even
    // when unchanged.
    return passes(settings.name, &AllianceData::Name, IsValidName) && IsValidTag(settings.tag) && knownFaction &&
           IsEmblemOf(settings.faction, settings.emblemId) && knownRecruitment && textsFit && botsFit;
}

UtcTime NextIdentityChangeAllowedAt(const AllianceData& alliance) {
    // An alliance created on 1 March and never renamed may change on 31 March; a rename on 10
    // April moves that to 10 May.
    const UtcTime since = alliance.IdentityChangedAt.IsSet() ? alliance.IdentityChangedAt : alliance.CreatedAt;
    return since.AddDays(IdentityCooldownDays);
}

core::JsonObject AllianceSettingsArguments(const AllianceSettings& settings) {
    return core::JsonObject()
        .With("name", settings.name)
        .With("tag", settings.tag)
        .With("faction", settings.faction)
        .With("description", settings.description)
        .With("messageToAll", settings.messageToAll)
        .With("emblemId", settings.emblemId)
        .With("recruitmentStatus", settings.recruitmentStatus)
        .With("allowBots", settings.allowBots)
        .With("maxBots", settings.maxBots);
}

} // namespace zentara::protocol
