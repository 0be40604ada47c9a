/*
 * Derives the unit and feature counts of a random map from its board size.
 */
#include "rules/MapConfig.h"

#include <algorithm>

namespace zentara::rules {

MapConfig MapConfig::RuntimeRandom(int boardSize, MapBiome biome) {
    constexpr int SmallestSize = 7;
    constexpr int LargestSize = 15;
    constexpr int MostUnitsPerSide = 9;
    // Setting the lowest bit turns an even size into the next odd one: 10 becomes 11, which gives
    // 9 units per side and 12 terrain, 2 stronghold and 3 boost pairs.
    const int size = std::clamp(boardSize | 1, SmallestSize, LargestSize);
    return {
        .BoardSize = size,
        .UnitsPerSide = std::min(size - 2, MostUnitsPerSide),
        .TerrainPairs = size + 1,
        .StrongholdPairs = size / 5,
        .BoostPairs = size / 3,
        .Biome = biome,
    };
}

} // namespace zentara::rules
