#pragma once

#include "rules/Enums.h"

#include <memory>
#include <string>
#include <string_view>

namespace zentara::rules {

class UnitState;

/// What a unit fights with, before terrain, boosts and timed effects.
struct UnitStats {
    std::string Name;
    int Attack = 0;
    int Defence = 0;
    int Move = 0;
    int Hp = 0; ///< Full hit points.
};

/// The table of unit types. A value outside the enumeration reads as the HQ.
namespace UnitRules {

UnitStats For(UnitType type);
/// The officer's statistics when the unit carries one, else those of its type.
UnitStats For(const UnitState& unit);
/// As above; no unit reads as a mech.
UnitStats For(const std::shared_ptr<UnitState>& unit);

/// The short code on unit badges.
std::string_view Code(UnitType type);

} // namespace UnitRules

/// The type's name in the current language.
std::string UnitName(UnitType type);

} // namespace zentara::rules
