#pragma once

#include "rules/Enums.h"
#include "rules/UnitState.h"

#include <string>

// What the player calls the things on the board, in the current language.
namespace zentara::rules {

/// An officer's name, else that of the unit's type.
std::string UnitDisplayName(const UnitPtr& unit);

/// The terrain with its effect, such as "Road (+MOV)".
std::string TerrainName(TerrainType terrain);

/// The title of a special tile, and the line that says what it does; empty for none.
std::string SpecialTileTitle(SpecialTileType type);
std::string SpecialTileName(SpecialTileType type);

} // namespace zentara::rules
