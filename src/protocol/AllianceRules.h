#pragma once

#include "core/Json.h"
#include "protocol/Alliance.h"

namespace zentara::protocol {

inline constexpr int MaxAllianceNameLength = 30;
inline constexpr int MinAllianceTagLength = 2;
inline constexpr int MaxAllianceTagLength = 5;
/// Of the description and of the message to all.
inline constexpr int MaxAllianceTextLength = 200;
/// Per faction.
inline constexpr int AllianceEmblemCount = 10;

/// "Vudedu" or "Didurizi": the faction as ranking rows and the computer players' settings name it.
std::string_view FactionKey(AllianceFaction faction);

/// "hel1" to "hel10" or "dom1" to "dom10"; the index counts from 0 and is clamped.
std::string AllianceEmblemId(AllianceFaction faction, int emblemIndex);

/// Expects trimmed texts. Whether name and tag are still free is the server's to say. A name or text that equals the
/// one `kept` shows already passes as it stands, so that one stored under older rules does not block other changes.
bool AreValidAllianceSettings(const AllianceSettings& settings, const AllianceData* kept = nullptr);

/// When name or tag may change again.
UtcTime NextIdentityChangeAllowedAt(const AllianceData& alliance);

/// The nine named arguments of `CreateAlliance` and `UpdateAlliance`.
core::JsonObject AllianceSettingsArguments(const AllianceSettings& settings);

} // namespace zentara::protocol
