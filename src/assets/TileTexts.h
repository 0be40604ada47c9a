#pragma once

#include "rules/Enums.h"

#include <string>
#include <string_view>

namespace zentara::rules {
struct SpecialTileSettings;
}

// What cards and badges say about a cell, in the current language; empty where there is nothing to say.
// The names that the status line uses too are in rules/Names.h.
namespace zentara::assets {

std::string TerrainTitle(rules::TerrainType terrain);
std::string SpecialTileDescription(rules::SpecialTileType special);
std::string MissionObjectiveLogicDescription(const rules::SpecialTileSettings& settings);

std::string_view SpecialTileCode(rules::SpecialTileType special);
std::string_view TerrainCode(rules::TerrainType terrain);
std::string_view BoostCode(rules::BoostType boost);
/// The badge of a cell: its special tile's code, else its terrain's.
std::string_view CellCode(rules::SpecialTileType special, rules::TerrainType terrain);

} // namespace zentara::assets
