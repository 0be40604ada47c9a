/*
 * Builds the starting position of a self-played match. The number alone settles board size and
 * biome, and the random source settles officers, special tiles, tactical drops and the kind of
 * movement. Each step draws from the same source, so adding, removing or moving a draw changes
 * everything after it for a given seed. The map has to come first, because the later steps place
 * things on it.
 */
#include "Scenario.h"

#include "rules/BoardGenerator.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerTimings.h"
#include "rules/RandomChoice.h"
#include "rules/Snapshot.h"
#include "rules/TacticalDrops.h"

namespace zentara::selfplay {
namespace {

using namespace rules;

// Not a real size: LayOutMap compares against it to tell NewGame whether a custom board is wanted.
constexpr int StandardBoard = 0;
constexpr std::array BoardSizes{StandardBoard, 7, 9, 11, 13, 15};
constexpr std::array Biomes{MapBiome::Mixed, MapBiome::Industrial, MapBiome::Winter,
                            MapBiome::Rocky, MapBiome::Forest,     MapBiome::Swamp};
// The whole list is placed, so a repeated entry means several such tiles: three jump gates and two
// factories.
constexpr std::array SpecialTiles{
    SpecialTileType::JumpGate,    SpecialTileType::JumpGate,    SpecialTileType::JumpGate,
    SpecialTileType::Factory,     SpecialTileType::Factory,     SpecialTileType::Hospital,
    SpecialTileType::SupplyCrate, SpecialTileType::LandingZone, SpecialTileType::Recruitment};
// One entry is picked at random, so listing Both twice gives it half of the picks and each player
// a quarter.
constexpr std::array Accesses{SpecialFactionAccess::Both, SpecialFactionAccess::Both, SpecialFactionAccess::Player1,
                              SpecialFactionAccess::Player2};
constexpr std::array ObjectiveLogics{MissionObjectiveLogic::Hold, MissionObjectiveLogic::Evacuate};

bool OneIn(int chances, core::Random& random) {
    return random.Range(0, chances) == 0;
}

void LayOutMap(ZentarisModel& model, size_t number, core::Random& random) {
    const int size = BoardSizes[number % BoardSizes.size()];
    // Both lists have six entries, so the number alone would tie each size to one biome. The
    // quotient shifts the pairing after each round of sizes: number 1 gives size 7 with
    // Industrial, number 7 gives size 7 with Winter. Thus 36 numbers in a row cover every pair.
    const MapBiome biome = Biomes[(number + number / BoardSizes.size()) % Biomes.size()];
    NewGame(model, size != StandardBoard, MapConfig::RuntimeRandom(size, biome), random);
}

// Draws once for each selectable officer, so a side can end up with all of them, a few or none.
std::vector<std::string> ChooseOfficers(bool enemy, core::Random& random) {
    std::vector<std::string> ids;
    for (int index = 0; index < OfficerCatalog::SelectableOfficersPerFaction; ++index) {
        if (!OneIn(3, random)) {
            ids.push_back(OfficerCatalog::Id(enemy, index));
        }
    }
    return ids;
}

// The three draws are independent, so one officer can get several of these changes, or keep the
// settings it came with.
void VaryOfficer(OfficerUnitSettings& officer, core::Random& random) {
    if (OneIn(5, random)) {
        officer.EntryRound = random.Range(2, 6);
    }
    if (OneIn(5, random)) {
        officer.RetreatRound = random.Range(4, 20);
    }
    if (OneIn(8, random)) {
        officer.DefeatMode = OfficerDefeatMode::Destroyed;
    }
}

void PlaceOfficers(ZentarisModel& model, core::Random& random) {
    const std::vector<std::string> alliance = ChooseOfficers(false, random);
    const std::vector<std::string> didurizi = ChooseOfficers(true, random);
    BoardGenerator::ApplySelectedOfficers(model, alliance, didurizi);
    // The officers must already be applied to the model, since the settings varied here belong to
    // the units in play.
    model.ForEachUnitInPlay([&](const UnitPtr& unit) {
        if (unit->IsOfficer()) {
            VaryOfficer(*unit->Officer, random);
        }
    });
}

/// One tile in four is left without settings, which the hash tells from default ones.
GridPos PlaceSpecialTile(ZentarisModel& model, SpecialTileType type, core::Random& random) {
    // Worked out afresh for each tile, so a cell that was given a special tile before is not
    // picked again.
    const auto isVacant = [&](GridPos cell) {
        return model.IsFreeLand(cell) && model.Specials[cell] == SpecialTileType::None;
    };
    const GridPos cell = PickOne(model.Cells().Where(isVacant), random);
    model.Specials[cell] = type;
    if (!OneIn(4, random)) {
        SpecialTileSettings& settings = model.GetSpecialSettings(cell);
        settings.Access = PickOne(Accesses, random);
        settings.FactoryUnit = PickOne(TacticalSupplyUnitTypes, random);
        settings.UsageLimit = random.Range(0, 4);
        settings.SupplyTrigger = OneIn(2, random) ? SupplyTriggerMode::OnEnter : SupplyTriggerMode::OnApproach;
    }
    return cell;
}

void PlaceSpecialTiles(ZentarisModel& model, core::Random& random) {
    for (const SpecialTileType type : SpecialTiles) {
        PlaceSpecialTile(model, type, random);
    }
    if (OneIn(4, random)) {
        const GridPos goal = PlaceSpecialTile(model, SpecialTileType::VictoryGoal, random);
        // Asks for the settings whether or not PlaceSpecialTile filled them in, so a goal always
        // gets an objective logic and a number of turns.
        model.GetSpecialSettings(goal).ObjectiveLogic = PickOne(ObjectiveLogics, random);
        model.GetSpecialSettings(goal).ObjectiveTurns = 3;
    }
}

// The flag is changed in a captured state that is then restored, which leaves the rest of the
// match as it was.
void SwitchToPathMovement(ZentarisModel& model) {
    ZentarisModelSnapshot state = model.CaptureState();
    state.UsesPathMovement = true;
    model.RestoreState(state);
}

} // namespace

ZentarisModel CreateScenario(int number, core::Random& random) {
    ZentarisModel model;
    LayOutMap(model, static_cast<size_t>(number), random);
    PlaceOfficers(model, random);
    if (!OneIn(4, random)) {
        PlaceSpecialTiles(model, random);
    }
    // Follows PlaceOfficers, because that is where entry and retreat rounds are varied.
    InitializeOfficerTimings(model);
    model.SetTacticalDropsEnabled(!OneIn(4, random));
    if (OneIn(3, random)) {
        SwitchToPathMovement(model);
    }
    return model;
}

} // namespace zentara::selfplay
