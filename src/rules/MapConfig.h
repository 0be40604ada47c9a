#pragma once

#include "rules/Enums.h"

namespace zentara::rules {

/// The recipe for a random map. Pairs are placed on a cell and its mirror through the centre.
struct MapConfig {
    int BoardSize = 7; ///< The board itself is never smaller than 8.
    int UnitSpawnRow = 0;
    int HqInset = 1;
    int UnitsPerSide = 6;
    int TerrainPairs = 7;
    int StrongholdPairs = 2;
    int BoostPairs = 3;
    bool RotationalSymmetry = true; ///< P2's units mirror P1's through the centre, not by row only.
    MapBiome Biome = MapBiome::Mixed;

    static MapConfig RuntimeStandard() { return {}; }
    /// The preset for a size, which is made odd and kept within 7 to 15.
    static MapConfig RuntimeRandom(int boardSize, MapBiome biome);
};

} // namespace zentara::rules
