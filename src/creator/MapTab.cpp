/*
 * Lists the map tab's controls and carries out each press on the spot, mostly by loading the
 * shared brush; no cell is painted here. Size changes go to the document, zoom changes to the
 * viewport, and several actions leave a hint in the shared message. The brush is also what the
 * palettes read back to decide which choice is lit, so they keep no selection of their own.
 */
#include "creator/MapTab.h"

#include "assets/TileTexts.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "creator/CreatorDocument.h"
#include "creator/GridViewport.h"
#include "creator/MapBrush.h"
#include "creator/OfficerLibraryPopup.h"
#include "ui/Gui.h"

namespace zentara::creator {

using namespace rules;
using assets::TerrainDropdownGroup;

namespace {

constexpr std::pair<TerrainDropdownGroup, std::string_view> TerrainGroups[] = {
    {TerrainDropdownGroup::General, "GENERAL"},
    {TerrainDropdownGroup::City, "CITY"},
    {TerrainDropdownGroup::Elements, "ELEMENTS"},
};

// FORT takes slot 0, so these nine fill slots 1 to 9 and complete two rows of five. The second row
// ends at 307 + 29 + 26 = 362, just above the BOOST heading at 365, so there is no room for a
// third.
constexpr std::pair<SpecialTileType, Bilingual> Specials[] = {
    {SpecialTileType::LandingZone, {"LANDING", "LANDING"}}, {SpecialTileType::UlvaneObjective, {"ULVANE", "ULVANE"}},
    {SpecialTileType::VictoryGoal, {"ZIEL", "GOAL"}},       {SpecialTileType::Industrial, {"INDUSTRY", "INDUSTRY"}},
    {SpecialTileType::JumpGate, {"JUMPGATE", "JUMPGATE"}},  {SpecialTileType::SupplyCrate, {"NACHSCH.", "SUPPLY"}},
    {SpecialTileType::Recruitment, {"REKRUT", "RECRUIT"}},  {SpecialTileType::Factory, {"FACTORY", "FACTORY"}},
    {SpecialTileType::Hospital, {"LAZARETT", "HOSPITAL"}},
};

constexpr std::pair<BoostType, std::string_view> Boosts[] = {
    {BoostType::None, "NONE"}, {BoostType::Attack, "ATK"}, {BoostType::Defence, "DEF"}, {BoostType::Speed, "MOV"}};

// Seven units and the OFF button make two full rows of four. A third row would start at 442 + 2 *
// 29 = 500 and run into the tool buttons at 510.
constexpr std::pair<UnitType, std::string_view> Units[] = {
    {UnitType::Mech, "MECH"}, {UnitType::Tank, "TANK"},    {UnitType::Scout, "SCOUT"}, {UnitType::Artillery, "ART"},
    {UnitType::HQ, "HQ"},     {UnitType::Aircraft, "AIR"}, {UnitType::Soldier, "INF"},
};

constexpr Rect SpecialSlot(int index) {
    return GridSlot({828, 307, 80, 26}, index, 5, {84, 29});
}

constexpr Rect UnitSlot(int index) {
    return GridSlot({828, 442, 98, 26}, index, 4, {104, 29});
}

} // namespace

/// An open dropdown is asked before the palettes, but lies over them.
void MapTab::Draw(ui::Gui& gui) {
    Form form(gui);
    ListTerrainGroups(form);
    {
        // Lasts to the end of this block, so the palettes are drawn disabled under an open
        // dropdown while the dropdown itself is not.
        const auto enabled = gui.EnabledIf(!IsDropdownOpen());
        ListPalettes(form);
    }
    ListTerrainDropdown(form);
}

void MapTab::ListControls(Form& form) {
    ListTerrainGroups(form);
    ListTerrainDropdown(form);
    ListPalettes(form);
}

void MapTab::ListTerrainGroups(Form& form) {
    form.Label({828, 202, 250, 22}, T("GELÄNDE", "TERRAIN"));
    for (int slot = 0; const auto& [group, name] : TerrainGroups) {
        const bool open = dropdown_ == group;
        const Rect rect = GridSlot({828, 226, 132, 26}, slot++, 3, {140, 0});
        // A press on the open group closes it, and a press on another one switches straight over.
        if (form.Choice(rect, std::string(name) + (open ? " ▲" : " ▼"), open))
            dropdown_ = open ? TerrainDropdownGroup::None : group;
    }
}

void MapTab::ListTerrainDropdown(Form& form) {
    constexpr float RowPitch = 31;
    if (!IsDropdownOpen())
        return;
    // Holds its own copy of the group, because choosing a tile resets dropdown_ in the middle of
    // the loop below.
    const auto inGroup = [group = dropdown_](const assets::TerrainTileOption& tile) { return tile.Group == group; };
    // Two tiles share a row and an odd one out needs a row too: 5 tiles give (5 + 1) / 2 = 3 rows
    // and a frame 3 * 31 + 16 = 109 high.
    const auto rows = (std::count_if(tiles_.begin(), tiles_.end(), inGroup) + 1) / 2;
    form.Frame({828, 256, 420, RowPitch * static_cast<float>(rows) + 16}, ui::Cyan);

    // The slot moves on only for tiles of the open group, so they fill the grid without gaps.
    for (int slot = 0; const assets::TerrainTileOption& tile : tiles_) {
        if (!inGroup(tile))
            continue;
        const bool selected = brush_.tool == MapCreatorTool::Terrain && brush_.terrain == tile.Terrain &&
                              core::EqualsIgnoreCase(brush_.terrainTile, tile.ResourceName);
        if (form.Choice(GridSlot({836, 264, 196, 27}, slot++, 2, {204, RowPitch}), tile.Label, selected)) {
            brush_.ChooseTerrain(tile.Terrain, tile.ResourceName);
            message_ = T("Tile {} ausgewählt", "Tile {} selected", tile.Label);
            CloseDropdown();
        }
    }
    // Listed after the tiles, so it gets the presses they did not take: pressing elsewhere on the
    // panel closes the dropdown and leaves the brush as it was.
    if (form.Area(PanelRect))
        CloseDropdown();
}

void MapTab::ListPalettes(Form& form) {
    ListSize(form);
    form.Label({828, 255, 420, 26}, T("AUSWAHL: ", "SELECTED: ") + ChosenTerrainName(), HintStyle);
    ListSpecials(form);
    ListBoosts(form);
    ListUnits(form);
    ListTools(form);
    ListView(form);
}

std::string MapTab::ChosenTerrainName() const {
    // The brush remembers its last terrain while another tool is in hand, and that must not show
    // as the current choice.
    if (brush_.tool != MapCreatorTool::Terrain)
        return "—";
    return brush_.terrainTile.empty() ? assets::TerrainTitle(brush_.terrain)
                                      : assets::TerrainTileLabel(brush_.terrainTile);
}

void MapTab::ListSize(Form& form) {
    const int rows = document_.board.Rows();
    const int columns = document_.board.Columns();
    // Gives the step for one dimension, 0 without a press. Both dimensions are locked while
    // creatingAdminQuickMatchTest is set.
    const auto stepper = [&](float x, int value) {
        return form.Stepper(StepperRects::At({x, 164}, {34, 32}, 52, 1), std::to_string(value),
                            !document_.creatingAdminQuickMatchTest);
    };
    form.Label({828, 164, 88, 32}, T("GRÖSSE", "SIZE"));
    const int moreRows = stepper(920, rows);
    const int moreColumns = stepper(1056, columns);
    form.Label({1180, 164, 68, 32}, T("Z × S", "R × C"), HintStyle);
    // Rows and columns go to the document in one call. With 8 rows and 10 columns, a press on the
    // rows' plus asks for 9 by 10.
    if (moreRows != 0 || moreColumns != 0) {
        document_.ResizeCreatorMap(rows + moreRows, columns + moreColumns);
        viewport_.ResetMapCreatorView();
        message_ = T("Kartengröße geändert", "Map resized");
    }
}

void MapTab::ListSpecials(Form& form) {
    form.Label({828, 283, 250, 22}, "SPECIALS");
    // FORT is terrain, although it stands among the specials: it paints Stronghold without a tile
    // name. A Stronghold tile chosen from the dropdown has a name and so does not light this
    // button.
    const bool paintsFort = brush_.tool == MapCreatorTool::Terrain && brush_.terrain == TerrainType::Stronghold &&
                            brush_.terrainTile.empty();
    if (form.Choice(SpecialSlot(0), "FORT", paintsFort))
        brush_.ChooseTerrain(TerrainType::Stronghold, {});
    for (int slot = 1; const auto& [special, label] : Specials) {
        // The last special stays loaded under other tools, so the tool has to match as well.
        const bool selected = brush_.tool == MapCreatorTool::Special && brush_.special == special;
        if (form.Choice(SpecialSlot(slot++), label.Text(), selected))
            brush_.ChooseSpecial(special);
    }
}

void MapTab::ListBoosts(Form& form) {
    form.Label({828, 365, 250, 22}, "BOOST");
    for (int slot = 0; const auto& [boost, label] : Boosts) {
        const bool selected = brush_.tool == MapCreatorTool::Boost && brush_.boost == boost;
        if (form.Choice(GridSlot({828, 389, 98, 26}, slot++, 4, {104, 0}), label, selected))
            brush_.ChooseBoost(boost);
    }
}

void MapTab::ListUnits(Form& form) {
    form.Label({828, 418, 250, 22}, T("EINHEITEN", "UNITS"));
    const bool placesUnits = brush_.tool == MapCreatorTool::Unit;
    int slot = 0;
    for (const auto& [unit, label] : Units) {
        // An officer brings a unit type along, so the id must be empty here; otherwise both that
        // type and OFF would be lit.
        if (form.Choice(UnitSlot(slot++), label, placesUnits && brush_.unit == unit && brush_.officerId.empty()))
            brush_.ChooseUnit(unit);
    }
    // Only opens the library; the brush keeps its tool and unit until something is chosen there.
    if (form.Choice(UnitSlot(slot), "OFF", placesUnits && !brush_.officerId.empty()))
        officers_.Open();
}

void MapTab::ListTools(Form& form) {
    const bool ownedByFirst = brush_.owner == Player::P1;
    // Counts for what is painted from now on; units, goals and spawners already on the map keep
    // their side. Choosing an officer sets the owner too, so it may need flipping back afterwards.
    if (form.Button({828, 510, 112, 34}, ownedByFirst ? "OWNER P1" : "OWNER P2",
                    ToolStyle.WithColor(ownedByFirst ? ui::Cyan : ui::Orange)))
        brush_.owner = Opponent(brush_.owner);

    // Changes the tool alone and leaves the loaded terrain, special, boost and unit in place. The
    // result lets the caller add a hint.
    const auto takesUp = [&](MapCreatorTool tool, Rect rect, std::string_view label) {
        const bool pressed = form.Choice(rect, label, brush_.tool == tool);
        if (pressed)
            brush_.tool = tool;
        return pressed;
    };
    if (takesUp(MapCreatorTool::Select, {944, 510, 92, 34}, "SELECT"))
        message_ = T("Tile markieren und mit R drehen", "Select a tile and press R to rotate");
    if (takesUp(MapCreatorTool::SpecialConfig, {1040, 510, 100, 34}, T("SETUP", "CONFIG")))
        message_ = T("Special-Feld zum Einstellen anklicken", "Click a special tile to configure it");
    takesUp(MapCreatorTool::Erase, {1144, 510, 106, 34}, T("LÖSCHEN", "ERASE"));
}

void MapTab::ListView(Form& form) {
    // Zoom is a factor, shown as a percentage: 1.25 reads 125 %.
    const std::string zoom = fmt::format("{} %", core::RoundToInt(viewport_.Zoom() * 100));
    if (const int direction = form.Stepper(StepperRects::At({828, 552}, {34, 30}, 94, 4), zoom))
        viewport_.StepZoom(direction);
    if (form.Button({1008, 552, 242, 30}, T("ANSICHT ZURÜCKSETZEN", "RESET VIEW"), ToolStyle)) {
        viewport_.ResetMapCreatorView();
        message_ = T("Kartenansicht zurückgesetzt", "Map view reset");
    }
}

} // namespace zentara::creator
