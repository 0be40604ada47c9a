/*
 * Translates board cells and panel rectangles into screen points for clicks, and builds positions
 * directly in the match's model. Both board setups start a custom map first and place units
 * afterwards, then run a frame so that the screen catches up with the model.
 */
#include "support/game/BoardDriver.h"

#include "game/GameParts.h"
#include "rules/BoardGenerator.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerTimings.h"

namespace zentara::support {

using namespace rules;

match::MatchState& BoardDriver::State() {
    return GetMatch().state;
}

board::BoardScreen& BoardDriver::Screen() {
    return Game().Parts().boardScreen;
}

board::BoardLayout BoardDriver::Layout() {
    return Screen().GetBoardLayout();
}

Vec2 BoardDriver::CellCentre(GridPos cell) {
    return Layout().TryGetVisibleBoardCell(cell).value().Centre();
}

void BoardDriver::ClickPanel(Rect rect) {
    Click(Screen().Slide().PanelTransform().Bounds(rect));
}

void BoardDriver::TogglePanel() {
    Click(Screen().Slide().TabRect());
    Frame(1);
}

void BoardDriver::StartEmptyBoard(int rows, int columns) {
    State().options.versusComputer = false;
    State().options.arenaOn = false;
    GetMatch().starter.StartCustomMap({.Rows = rows, .Columns = columns});
    // On the default board of 8 rows and 7 columns the HQs stand at {0, 6} and {7, 0}.
    Place({0, columns - 1}, Player::P1, UnitType::HQ);
    Place({rows - 1, 0}, Player::P2, UnitType::HQ);
    Frame();
}

void BoardDriver::StartCrowdedBoard() {
    constexpr int Side = ZentarisModel::MaximumSize;
    constexpr int Terrains = 7;
    constexpr int Boosts = 4;
    constexpr int Specials = 10;
    constexpr UnitType Types[] = {UnitType::Mech,      UnitType::Tank,     UnitType::Scout,
                                  UnitType::Artillery, UnitType::Aircraft, UnitType::Soldier};
    StartEmptyBoard(Side, Side);
    ZentarisModel& model = Model();
    // The fixed seed gives the same board on every run. Adding, removing or reordering a draw
    // below changes all that follows it.
    core::SeededRandom random(1);
    for (const GridPos cell : model.Cells()) {
        // On 24 cells a side, this puts roads on rows and columns 3, 9, 15 and 21.
        const bool isRoad = cell.Row % 6 == 3 || cell.Col % 6 == 3;
        // The HQs are already placed, and skipping their cells keeps them and the ground under
        // them.
        if (model.Board[cell])
            continue;
        model.Terrain[cell] = isRoad ? TerrainType::Road : static_cast<TerrainType>(random.Range(0, Terrains));
        if (model.Terrain[cell] == TerrainType::Water)
            continue;
        // The draw starts at 1, leaving out the enum's zero value, and ends at 3, as the upper
        // bound is excluded.
        if (random.Range(0, 10) == 0)
            model.Boosts[cell] = static_cast<BoostType>(random.Range(1, Boosts));
        else if (!isRoad && random.Range(0, 8) == 0)
            model.Specials[cell] = static_cast<SpecialTileType>(random.Range(1, Specials));
        if (random.Range(0, 4) == 0)
            Place(cell, static_cast<Player>(random.Range(0, 2)), Types[random.Range(0, std::size(Types))]);
    }
    // Row 3 is a road, so this cell is never water. The scout replaces any unit the loop put
    // there.
    Place(CrowdedScout, Player::P1, UnitType::Scout);
    Frame();
}

UnitPtr BoardDriver::Place(GridPos cell, Player owner, UnitType type) {
    return Model().Board[cell] = Model().CreateUnit(owner, type);
}

UnitPtr BoardDriver::PlaceOfficer(GridPos cell, std::string_view officerId) {
    const Player owner = OfficerCatalog::TryLocate(officerId).value().enemy ? Player::P2 : Player::P1;
    const UnitPtr officer = Place(cell, owner, BoardGenerator::PreferredOfficerUnitType(officerId));
    officer->ApplyOfficer(OfficerCatalog::Create(officerId));
    officer->Officer->EntryRound = 1;
    // The timings are set up for the whole model, so this comes after the officer is on the board
    // with its entry round.
    InitializeOfficerTimings(Model());
    return officer;
}

} // namespace zentara::support
