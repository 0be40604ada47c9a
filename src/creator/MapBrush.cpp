/*
 * Turns the brush's current choice into changes of a single board cell. The Choose methods set the
 * tool together with the value it paints, and Paint picks the helper that belongs to that tool.
 * Terrain, boosts, specials and units lie in separate layers of the board, so painting one mostly
 * leaves the others alone. Water and units are the exception, as each displaces the other.
 */
#include "creator/MapBrush.h"

#include "assets/Roads.h"
#include "creator/Objectives.h"
#include "rules/OfficerCatalog.h"

namespace zentara::creator {

using namespace rules;

namespace {

constexpr int QuarterTurns = 4;

/// Not what a skirmish gives the same officers.
UnitType OfficerUnitType(std::string_view officerId) {
    using namespace OfficerCatalog;
    // An officer without a row here leads a Tank, so only the others need listing.
    constexpr std::pair<std::string_view, UnitType> Types[] = {
        {VarekThorne, UnitType::Artillery}, {SeleneKrynn, UnitType::Aircraft}, {CassianVeyr, UnitType::Soldier},
        {NyxVar, UnitType::Soldier},        {MaraVex, UnitType::Soldier},      {MarcusRhen, UnitType::Soldier},
        {LyraSen, UnitType::Scout},         {TaliaRourke, UnitType::Scout},
    };
    for (const auto& [id, type] : Types) {
        if (id == officerId)
            return type;
    }
    return UnitType::Tank;
}

// The rotation goes back to 0 so that a new tile does not inherit the turn of the one it replaces.
void SetGround(ZentarisModel& board, GridPos cell, TerrainType terrain, std::string tile = {}) {
    board.Terrain[cell] = terrain;
    board.TerrainTiles[cell] = std::move(tile);
    board.TerrainTileRotations[cell] = 0;
    if (terrain == TerrainType::Water)
        board.Board[cell].reset();
}

// Goals and spawners take their access from the brush's owner: with P2 in hand a Factory gets
// Player2, while a Hospital keeps the default.
SpecialTileSettings FreshSettings(const MapBrush& brush, const ZentarisModel& board, GridPos cell) {
    SpecialTileSettings settings{.FactoryUnit = brush.unit};
    const bool isGoal = brush.special == SpecialTileType::VictoryGoal;
    if (isGoal || IsCreatorSpawner(brush.special))
        settings.Access = brush.owner == Player::P1 ? SpecialFactionAccess::Player1 : SpecialFactionAccess::Player2;
    if (isGoal) {
        settings.IsMissionObjective = true;
        settings.ObjectiveIndex = NextCreatorObjectiveIndex(board, MissionObjectiveType::Goal, cell);
        settings.ObjectiveLogic = MissionObjectiveLogic::Reach;
    }
    if (brush.special == SpecialTileType::SupplyCrate)
        settings.UsageLimit = 1;
    return settings;
}

void PlaceSpecial(const MapBrush& brush, ZentarisModel& board, GridPos cell) {
    // Painting the same special again keeps the settings already made for it. The comparison needs
    // the old value, so it must come before the assignment below.
    if (board.Specials[cell] != brush.special)
        board.SpecialSettings[cell] = FreshSettings(brush, board, cell);
    board.Specials[cell] = brush.special;
}

void PlaceUnit(const MapBrush& brush, ZentarisModel& board, GridPos cell) {
    // The ground must change before the unit is placed: a unit set on a water cell first turns it
    // into bare ground.
    if (board.Terrain[cell] == TerrainType::Water)
        SetGround(board, cell, TerrainType::None);
    board.Board[cell] = std::make_shared<UnitState>(brush.owner, brush.unit);
    board.Board[cell]->ApplyOfficer(OfficerCatalog::Create(brush.officerId));
}

} // namespace

void MapBrush::ChooseTerrain(TerrainType type, std::string tile) {
    tool = MapCreatorTool::Terrain;
    terrain = type;
    terrainTile = std::move(tile);
}

void MapBrush::ChooseSpecial(SpecialTileType type) {
    tool = MapCreatorTool::Special;
    special = type;
}

void MapBrush::ChooseBoost(BoostType type) {
    tool = MapCreatorTool::Boost;
    boost = type;
}

void MapBrush::ChooseUnit(UnitType type) {
    tool = MapCreatorTool::Unit;
    unit = type;
    // Otherwise the next plain unit would still carry the officer chosen before.
    officerId.clear();
}

void MapBrush::ChooseOfficer(bool enemy, int index) {
    tool = MapCreatorTool::Unit;
    officerId = OfficerCatalog::Id(enemy, index);
    // Read from officerId, which must therefore be set first.
    unit = OfficerUnitType(officerId);
    owner = enemy ? Player::P2 : Player::P1;
}

void MapBrush::Paint(ZentarisModel& board, GridPos cell) const {
    switch (tool) {
    case MapCreatorTool::Terrain: SetGround(board, cell, terrain, terrainTile); break;
    case MapCreatorTool::Special: PlaceSpecial(*this, board, cell); break;
    case MapCreatorTool::Boost: board.Boosts[cell] = boost; break;
    case MapCreatorTool::Unit: PlaceUnit(*this, board, cell); break;
    case MapCreatorTool::Erase: EraseMapCreatorCell(board, cell); break;
    case MapCreatorTool::Select:
    case MapCreatorTool::SpecialConfig: break;
    }
}

void EraseMapCreatorCell(ZentarisModel& board, GridPos cell) {
    SetGround(board, cell, TerrainType::None);
    board.Boosts[cell] = BoostType::None;
    board.Specials[cell] = SpecialTileType::None;
    board.SpecialSettings[cell].reset();
    board.Board[cell].reset();
}

bool TryRotateTile(ZentarisModel& board, GridPos cell) {
    if (board.TerrainTiles[cell].empty() || assets::IsCyberstreetTile(board, cell))
        return false;
    // Counts quarter turns and wraps around, so a fourth turn goes from 3 back to 0.
    board.TerrainTileRotations[cell] = (board.TerrainTileRotations[cell] + 1) % QuarterTurns;
    return true;
}

} // namespace zentara::creator
