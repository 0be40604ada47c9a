#pragma once

#include "core/Localization.h"
#include "rules/Enums.h"

#include <array>
#include <string_view>

namespace zentara::assets {

/// A unit type that can be repainted.
struct ArmyColorUnitDefinition {
    rules::UnitType Unit;
    std::string_view UnitId;          ///< What a scheme's overrides call it.
    std::array<Bilingual, 3> Regions; ///< Its names for the primary, secondary and accent regions.
};

namespace ArmyColorUnitCatalog {

inline constexpr Bilingual Accents{"Akzente", "Accents"};
inline constexpr Bilingual Armour{"Panzerung", "Armour"};
inline constexpr Bilingual Chassis{"Chassis", "Chassis"};

/// In the order of the army designer's carousel.
inline constexpr std::array<ArmyColorUnitDefinition, 7> SupportedUnits{{
    {rules::UnitType::Soldier, "Soldier", {{{"Rüstung", "Armour"}, {"Unteranzug", "Undersuit"}, Accents}}},
    {rules::UnitType::Tank, "Tank", {{{"Turm", "Turret"}, Chassis, Accents}}},
    {rules::UnitType::Scout, "Scout", {{Armour, Chassis, Accents}}},
    {rules::UnitType::Mech, "Mech", {{Armour, {"Mechanik", "Mechanics"}, Accents}}},
    {rules::UnitType::Artillery, "Artillery", {{{"Geschütz", "Cannon"}, Chassis, Accents}}},
    {rules::UnitType::Aircraft, "Aircraft", {{{"Rumpf", "Fuselage"}, {"Tragflächen", "Wings"}, Accents}}},
    {rules::UnitType::HQ, "HQ", {{Armour, {"Struktur", "Structure"}, Accents}}},
}};

/// Null for an unknown type.
constexpr const ArmyColorUnitDefinition* TryGet(rules::UnitType unit) {
    for (const ArmyColorUnitDefinition& definition : SupportedUnits) {
        if (definition.Unit == unit) {
            return &definition;
        }
    }
    return nullptr;
}

} // namespace ArmyColorUnitCatalog
} // namespace zentara::assets
