#pragma once

#include "assets/Roads.h"
#include "platform/Image.h"
#include "rules/Enums.h"

// Ground that needs no picture file: the plain, the stronghold, and stand-ins for tiles that are missing.
namespace zentara::assets {

inline constexpr int PatternSide = 64;

/// The flat colour of a terrain.
Color TerrainColor(rules::TerrainType type);

platform::Image MakeTerrainPattern(rules::TerrainType type);
platform::Image MakeRoadPattern(RoadMask mask);

} // namespace zentara::assets
