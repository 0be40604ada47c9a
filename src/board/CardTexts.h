#pragma once

#include "rules/Enums.h"

#include <string>

namespace zentara::rules {
class UnitState;
}

// What the info cards say about units and terrain, in the current language.
namespace zentara::board {

std::string UnitDescription(rules::UnitType type);
std::string UnitAbilityDescription(rules::UnitType type);
/// The officer's specials and fate in defeat; for any other unit its type's description.
std::string OfficerDescription(const rules::UnitState& unit);
/// Empty without cargo; else it starts with a separator.
std::string CargoDescription(const rules::UnitState& unit);

std::string TerrainDescription(rules::TerrainType terrain);
std::string BoostInformation(rules::BoostType boost);

} // namespace zentara::board
