#pragma once

#include "rules/Enums.h"
#include "rules/GridPos.h"

#include <string>

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::creator {

enum class MapCreatorTool : int32_t { Terrain, Special, SpecialConfig, Boost, Unit, Select, Erase };

/// The tool in hand, and what each tool was last loaded with.
struct MapBrush {
    MapCreatorTool tool = MapCreatorTool::Terrain;
    rules::TerrainType terrain = rules::TerrainType::None;
    std::string terrainTile; ///< Empty for the terrain's plain art.
    rules::SpecialTileType special = rules::SpecialTileType::LandingZone;
    rules::BoostType boost = rules::BoostType::None;
    rules::UnitType unit = rules::UnitType::Mech;
    std::string officerId;                   ///< Empty for a plain unit.
    rules::Player owner = rules::Player::P1; ///< Also of new spawners and goals.

    void ChooseTerrain(rules::TerrainType type, std::string tile);
    void ChooseSpecial(rules::SpecialTileType type);
    void ChooseBoost(rules::BoostType type);
    void ChooseUnit(rules::UnitType type);
    void ChooseOfficer(bool enemy, int index);

    /// Select and SpecialConfig leave the board as it is.
    void Paint(rules::ZentarisModel& board, rules::GridPos cell) const;
};

/// A tile that brings new units, and so always belongs to one side.
constexpr bool IsCreatorSpawner(rules::SpecialTileType special) {
    using enum rules::SpecialTileType;
    return special == LandingZone || special == Recruitment || special == Factory;
}

void EraseMapCreatorCell(rules::ZentarisModel& board, rules::GridPos cell);

/// A quarter turn; false for ground that has no direction of its own.
bool TryRotateTile(rules::ZentarisModel& board, rules::GridPos cell);

} // namespace zentara::creator
