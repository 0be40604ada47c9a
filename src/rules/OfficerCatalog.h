#pragma once

#include "rules/OfficerUnitSettings.h"

#include <optional>
#include <string>
#include <string_view>

/// The officers of both sides. `enemy` is false for the Alliance and true for the Didurizi.
namespace zentara::rules::OfficerCatalog {

inline constexpr std::string_view DariusKane = "darius-kane";
inline constexpr std::string_view MarcusRhen = "marcus-rhen";
inline constexpr std::string_view JarekTal = "jarek-tal";
inline constexpr std::string_view ElaraVoss = "elara-voss";
inline constexpr std::string_view LyraSen = "lyra-sen";
inline constexpr std::string_view TaliaRourke = "talia-rourke";
inline constexpr std::string_view CassianVeyr = "cassian-veyr";
inline constexpr std::string_view KaelDraven = "kael-draven";
inline constexpr std::string_view VarekThorne = "varek-thorne";
inline constexpr std::string_view NyxVar = "nyx-var";
inline constexpr std::string_view SeleneKrynn = "selene-krynn";
inline constexpr std::string_view MaraVex = "mara-vex";

inline constexpr int OfficersPerFaction = 8;
/// The places after these hold placeholders.
inline constexpr int SelectableOfficersPerFaction = 6;

struct Place {
    bool enemy = false;
    int index = 0;
};

/// Empty for an index outside the list.
std::string Id(bool enemy, int index);
std::string Name(bool enemy, int index);
bool IsSelectable(int index);

std::optional<Place> TryLocate(std::string_view officerId);
/// Whether the officer is a woman; no answer for placeholders and unknown ids.
std::optional<bool> TryGetFemale(std::string_view officerId);
/// The officer's default settings; none for an unknown id.
std::optional<OfficerUnitSettings> Create(std::string_view officerId);

/// The officer who has the ability; empty when nobody has it.
std::string_view RequiredOfficerId(OfficerAbilityType ability);

} // namespace zentara::rules::OfficerCatalog
