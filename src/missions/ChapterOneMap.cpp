/*
 * Lays out the first mission's battlefield from constant tables and answers questions about its
 * fixed places. Build starts a fresh scenario on the model, then writes terrain, boosts and forces
 * into it. The objectives are a separate step, ConfigureChapterOneObjectives, which has to follow
 * Build because Build replaces the match. The lookups below compare cells with the constants and
 * do not read the model, so they give the same answer whatever the board holds.
 */
#include "missions/ChapterOneMap.h"

#include "missions/MissionBoard.h"
#include "rules/BoardGenerator.h"

namespace zentara::missions::ChapterOneMap {

using namespace rules;

namespace {

// Both corners belong to the area, so equal corners paint a single cell.
struct Area {
    TerrainType terrain;
    GridPos first;
    GridPos last;
};

// Later areas are painted over earlier ones.
constexpr Area Areas[] = {
    {TerrainType::Forest, {0, 0}, {1, 5}},
    {TerrainType::Forest, {2, 0}, {2, 4}},
    {TerrainType::Forest, {3, 1}, {3, 5}},
    {TerrainType::Swamp, {10, 0}, {10, 4}},
    {TerrainType::Swamp, {11, 0}, {13, 5}},
    {TerrainType::Hill, {0, 17}, {1, 23}},
    {TerrainType::Hill, {2, 18}, {3, 23}},
    {TerrainType::Hill, {4, 20}, {4, 23}},
    {TerrainType::Hill, {5, 21}, {5, 23}},
    {TerrainType::Hill, {11, 19}, {11, 23}},
    {TerrainType::Hill, {12, 18}, {13, 23}},
    {TerrainType::Water, {0, 14}, {13, 14}},
    {TerrainType::Road, {8, 0}, {8, 23}},
    {TerrainType::Road, {4, 3}, {4, 14}},
    {TerrainType::Road, {4, 6}, {11, 6}},
    {TerrainType::Road, {4, 10}, {8, 10}},
    {TerrainType::Road, {11, 0}, {11, 6}},
    {TerrainType::Road, {6, 15}, {6, 21}},
    {TerrainType::Road, {6, 18}, {11, 18}},
    {TerrainType::Stronghold, NorthWall, NorthWall},
    {TerrainType::Stronghold, EnergyPlant, EnergyPlant},
    {TerrainType::Stronghold, EvacuationBridge, EvacuationBridge},
};

// The same six cells as the Hold and Priority objectives below.
constexpr std::pair<GridPos, BoostType> Boosts[] = {
    {NorthWall, BoostType::Defence}, {EnergyPlant, BoostType::Defence},  {EvacuationBridge, BoostType::Defence},
    {SupplyPoint, BoostType::Speed}, {ArtilleryHill, BoostType::Attack}, {Refinery, BoostType::Attack},
};

// The two units on TrappedUnits stand on the cells that ChapterOneMission::Start locks, so both
// must keep using that array. The Artillery starts on NorthWall, {4, 6}, and so already occupies a
// Hold objective.
constexpr BoardGenerator::Placement Forces[] = {
    {Player::P1, UnitType::HQ, {8, 2}},
    {Player::P1, UnitType::Tank, {8, 5}},
    {Player::P1, UnitType::Scout, {7, 6}},
    {Player::P1, UnitType::Soldier, {9, 6}},
    {Player::P1, UnitType::Artillery, {4, 6}},
    {Player::P1, UnitType::Scout, TrappedUnits[0]},
    {Player::P1, UnitType::Soldier, TrappedUnits[1]},
    {Player::P2, UnitType::Tank, {2, 8}},
    {Player::P2, UnitType::Soldier, {2, 9}},
    {Player::P2, UnitType::Mech, {7, 16}},
    {Player::P2, UnitType::Scout, {6, 17}},
};

// The Hold entries are not marked as required because two of the three are enough;
// ChapterOneMission counts them apart. The numbers 1 to 3 of the Hold and Priority entries are how
// the mission finds its own record of a point, so they must agree with RecordHoldPoint and
// PriorityPoints.
constexpr ObjectiveRecipe Objectives[] = {
    {NorthWall, MissionObjectiveType::Hold, 1, MissionObjectiveLogic::Hold, 2, false},
    {EnergyPlant, MissionObjectiveType::Hold, 2, MissionObjectiveLogic::Hold, 2, false},
    {EvacuationBridge, MissionObjectiveType::Hold, 3, MissionObjectiveLogic::Hold, 2, false},
    {SupplyPoint, MissionObjectiveType::Priority, 1, MissionObjectiveLogic::Capture, 1, false},
    {ArtilleryHill, MissionObjectiveType::Priority, 2, MissionObjectiveLogic::Capture, 1, false},
    {Refinery, MissionObjectiveType::Priority, 3, MissionObjectiveLogic::Capture, 1, false},
    {RescuePoint, MissionObjectiveType::Rescue, 1, MissionObjectiveLogic::Reach, 1, true},
    {WestGate, MissionObjectiveType::Goal, 1, MissionObjectiveLogic::Evacuate, 4, true},
    {FreightYard, MissionObjectiveType::Goal, 2, MissionObjectiveLogic::Evacuate, 4, true},
};

// UlvaneMine and the landing zones have a marker but no objective.
constexpr std::pair<GridPos, StoryMarker> Markers[] = {
    {NorthWall, {"H1", StoryObjectiveKind::Hold}},         {EnergyPlant, {"H2", StoryObjectiveKind::Hold}},
    {EvacuationBridge, {"H3", StoryObjectiveKind::Hold}},  {SupplyPoint, {"P1", StoryObjectiveKind::Priority}},
    {ArtilleryHill, {"P2", StoryObjectiveKind::Priority}}, {Refinery, {"P3", StoryObjectiveKind::Priority}},
    {RescuePoint, {"Q1", StoryObjectiveKind::Rescue}},     {WestGate, {"R1", StoryObjectiveKind::Retreat}},
    {FreightYard, {"R2", StoryObjectiveKind::Retreat}},    {UlvaneMine, {"X", StoryObjectiveKind::Ulvane}},
    {LandingOne, {"L1", StoryObjectiveKind::Landing}},     {LandingTwo, {"L2", StoryObjectiveKind::Landing}},
    {LandingThree, {"L3", StoryObjectiveKind::Landing}},
};

} // namespace

void Build(ZentarisModel& model) {
    model.NewScenario(Rows, Columns);
    for (const Area& area : Areas) {
        for (const GridPos cell : CellRange(area.first, area.last))
            model.Terrain[cell] = area.terrain;
    }
    for (const auto& [cell, boost] : Boosts)
        model.Boosts[cell] = boost;
    BoardGenerator::Place(model, Forces);
    model.SetAiObjective(UlvaneMine);
}

// The span views a constant table and stays valid for the whole run.
std::span<const ObjectiveRecipe> ObjectiveRecipes() {
    return Objectives;
}

void ConfigureChapterOneObjectives(ZentarisModel& model) {
    for (const ObjectiveRecipe& objective : Objectives)
        SetMissionObjective(model, objective);
}

bool IsLandingZone(GridPos cell) {
    return cell == LandingOne || cell == LandingTwo || cell == LandingThree;
}

bool IsUlvaneTile(GridPos cell) {
    return cell == UlvaneMine;
}

// The two cells where a road crosses the water of column 14, in rows 8 and 4.
bool IsBridgeTile(GridPos cell) {
    return cell == EvacuationBridge || cell == NorthBridge;
}

// Both ends count: rows 4 to 10 and columns 5 to 13, up to the bank of the water in column 14.
// Refinery {6, 10} is inside, FreightYard {11, 6} is one row too far south.
bool IsIndustrial(GridPos cell) {
    return cell.Row >= 4 && cell.Row <= 10 && cell.Col >= 5 && cell.Col <= 13;
}

std::optional<StoryMarker> TryGetMarker(GridPos cell) {
    for (const auto& [place, marker] : Markers) {
        if (place == cell)
            return marker;
    }
    return std::nullopt;
}

} // namespace zentara::missions::ChapterOneMap
