#pragma once

#include "platform/Texture.h"
#include "rules/Enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentara::assets {

enum class TerrainDropdownGroup : int32_t { None, General, City, Elements };

/// The tile name that makes a road cell a city street.
inline constexpr std::string_view CyberstreetTerrainTile = "cyberstreet";

/// A ground that the map creator offers.
struct TerrainTileOption {
    std::string ResourceName; ///< Empty for the ordinary road.
    std::string Label;
    rules::TerrainType Terrain = rules::TerrainType::None;
    TerrainDropdownGroup Group = TerrainDropdownGroup::General;
    platform::Texture Texture; ///< None for the roads, whose picture depends on their neighbours.
};

// A tile's name says all there is to know about it.

rules::TerrainType TerrainTypeForTile(std::string_view resourceName);
TerrainDropdownGroup TerrainGroupForTile(std::string_view resourceName);
std::string TerrainTileLabel(std::string_view resourceName);

/// The options for these tiles in the order of the creator's lists; all street pieces become the two roads.
std::vector<TerrainTileOption> MakeTerrainTileOptions(const std::vector<platform::Texture>& tiles);

} // namespace zentara::assets
