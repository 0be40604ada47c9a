/*
 * Draws the game's art as contact sheets, calling the asset classes directly instead of playing a
 * match. Each scene hands a drawing function to Shoot, which sets up a screen and loaded assets,
 * lets the function paint the frames and takes the picture. The ground sheet fills a real map
 * model first, because joined streets and special tiles are drawn from their cells in the model.
 * The other sheets place their pictures on plain grids.
 */
#include "Gallery.h"
#include "assets/Assets.h"
#include "assets/TileTexts.h"
#include "rules/OfficerCatalog.h"
#include "rules/ZentarisModel.h"
#include "support/screen/ScreenDriver.h"

namespace zentara::gallery {
namespace {

using namespace assets;
using namespace rules;

// Indices below this are cast straight to UnitType and also pick the officers, so it has to match
// the enum.
constexpr int UnitTypeCount = 7;
constexpr int TerrainTypeCount = 7;

// Takes the row before the column and leaves a small gap around each slot. Row 2, column 3 at a
// pitch of 75 by 75 starts at (225, 150) before the inset.
Rect SlotAt(int row, int column, Vec2 pitch) {
    return Rect{static_cast<float>(column) * pitch.x, static_cast<float>(row) * pitch.y, pitch.x, pitch.y}.Inset(1);
}

void Shoot(const Camera& camera, std::string_view detail, const std::function<void(ui::Gui&, Assets&)>& draw) {
    support::ScreenDriver driver(camera.Size());
    // Declared after the driver because it uses the resources of the driver's platform, and so is
    // destroyed first.
    Assets assets(driver.GetPlatform().GetResources());
    // The function runs again for every frame, so it must give the same picture each time.
    driver.Show({}, [&](ui::Gui& gui) { draw(gui, assets); });
    driver.Advance(0.3);
    camera.Shoot(driver, detail);
}

/// Between them these streets have every way of joining.
void LayStreets(ZentarisModel& model, int firstColumn, std::string_view tile) {
    constexpr std::string_view Plan[] = {"#####.#.", "#.#.#.#.", "#####..#", "#.#.#...", "#####.##"};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (Plan[row][static_cast<std::size_t>(column)] == '#') {
                model.Terrain(row, firstColumn + column) = TerrainType::Road;
                model.TerrainTiles(row, firstColumn + column) = tile;
            }
        }
    }
}

void LayTiles(ZentarisModel& model, const TerrainArt& art) {
    // Starts in row 5, right below the five rows of streets, and runs on row by row. With 17
    // columns, slot 103 is row 6, column 1. Nothing checks the end: rows 5 to 7 offer 51 cells
    // before the row of units.
    int slot = 5 * model.Columns();
    const auto nextCell = [&] {
        const GridPos cell{slot / model.Columns(), slot % model.Columns()};
        ++slot;
        return cell;
    };
    for (const TerrainTileOption& option : art.TerrainTileOptions()) {
        // Options without a texture take up no cell, so the sheet has no holes.
        if (option.Texture) {
            model.TerrainTiles[nextCell()] = option.ResourceName;
        }
    }
    for (int type = 0; type < TerrainTypeCount; ++type) {
        model.Terrain[nextCell()] = static_cast<TerrainType>(type);
    }
    for (int special = 1; special <= static_cast<int>(SpecialTileType::Hospital); ++special) {
        model.Specials[nextCell()] = static_cast<SpecialTileType>(special);
    }
    // These two kinds are also laid once for each player's access, which adds four cells.
    for (const SpecialTileType special : {SpecialTileType::JumpGate, SpecialTileType::Factory}) {
        for (const SpecialFactionAccess access : {SpecialFactionAccess::Player1, SpecialFactionAccess::Player2}) {
            const GridPos cell = nextCell();
            model.Specials[cell] = special;
            model.GetSpecialSettings(cell).Access = access;
        }
    }
    const GridPos usedUp = nextCell();
    model.Specials[usedUp] = SpecialTileType::SupplyCrate;
    // Uses and limit are both set to 1, so the crate counts as spent.
    model.SpecialUses[usedUp] = model.GetSpecialSettings(usedUp).UsageLimit = 1;
}

void DrawEveryGround(ui::Gui& gui, Assets& assets) {
    ZentarisModel model;
    // Nine rows by 17 columns: the two street plans take columns 0 to 7 and 9 to 16, with column 8
    // keeping them from joining.
    model.NewCustomMap(9, 17);
    LayStreets(model, 0, "");
    LayStreets(model, 9, CyberstreetTerrainTile);
    LayTiles(model, assets.terrain);
    for (int type = 0; type < 2 * UnitTypeCount; ++type) {
        // Every unit type stands here twice, first on a terrain and then on none. At 6 and 7 that
        // is unit 3, for P2 on terrain 3 and for P1 on bare ground.
        model.Terrain(8, type) = type % 2 == 0 ? static_cast<TerrainType>(type / 2) : TerrainType::None;
        model.Board(8, type) =
            model.CreateUnit(type % 3 == 0 ? Player::P2 : Player::P1, static_cast<UnitType>(type / 2));
    }
    for (const GridPos cell : model.Cells()) {
        const Rect rect = SlotAt(cell.Row, cell.Col, {75, 75});
        // The ground goes first, since the badge and the unit are painted over it.
        assets.terrain.DrawCellGround(gui, rect, model, cell);
        gui.Label(rect.Inset(4), CellCode(model.Specials[cell], model.Terrain[cell]), ui::BadgeStyle);
        if (model.Board[cell]) {
            assets.units.DrawUnit(gui, rect.Inset(4), *model.Board[cell]);
        }
    }
}

void DrawArmies(ui::Gui& gui, const UnitArt& units) {
    constexpr Vec2 Pitch{180, 180};
    for (const Player side : {Player::P1, Player::P2}) {
        const bool enemy = side == Player::P2;
        for (int index = 0; index < UnitTypeCount; ++index) {
            UnitState unit(side, static_cast<UnitType>(index));
            const Rect slot = SlotAt(enemy ? 2 : 0, index, Pitch);
            gui.DrawSolidRect(slot, TerrainColor(TerrainType::None));
            units.DrawUnit(gui, slot, unit);
            // Changes the unit itself, so the plain look has to be drawn before this. The
            // officer's look goes one row lower: for P2 and index 3, the plain unit is at (540,
            // 360) and the officer at (540, 540).
            unit.ApplyOfficer(OfficerCatalog::Create(OfficerCatalog::Id(enemy, index)));
            gui.DrawSolidRect(slot.Moved(0, Pitch.y), TerrainColor(TerrainType::None));
            units.DrawUnit(gui, slot.Moved(0, Pitch.y), unit);
        }
    }
}

void ShowArmies(const Camera& camera) {
    const std::pair<std::string_view, protocol::ArmyColorSchemeData> schemes[] = {
        {"original", {}},
        {"blue", {.UseOriginalColors = false}},
        {"gradient",
         {.UseOriginalColors = false,
          .Primary = {"#2E7D32", "#E6EE9C", true},
          .Secondary = {"#5D4037"},
          .Accent = {"#FF4081", "#7C4DFF", true, protocol::ArmyColorRegionData::Rightwards}}},
    };
    for (const auto& scheme : schemes) {
        Shoot(camera, scheme.first, [json = scheme.second.ToJson()](ui::Gui& gui, Assets& assets) {
            assets.units.Colors().SetOnlineMatch(true);
            // Both sides receive the same scheme, by the route an online match uses, so one
            // picture shows it on either army.
            assets.units.Colors().ReceiveOnlineArmyColors(json, json);
            DrawArmies(gui, assets.units);
        });
    }
}

void DrawSheetCells(ui::Gui& gui, Assets& assets) {
    constexpr Vec2 Pitch{64, 80};
    for (int index = 0; index < 20; ++index) {
        int row = 0;
        for (const std::string_view faction : {"vudedu", "didurizi", "vanguard"}) {
            assets.pictures.DrawCommanderProfileImage(gui, SlotAt(row++, index, Pitch),
                                                      fmt::format("{}-{}", faction, index + 1));
        }
    }
    for (int index = 0; index < Pictures::AwardAtlasCells; ++index) {
        // Awards start at y 250, below the three rows of commanders, with 14 to a row. Award 15
        // lands in row 3, column 1, at (91, 375).
        DrawSpriteFitted(gui, SlotAt(2 + index / 14, index % 14, {91, 125}), assets.pictures.AwardIcon(index));
    }
    for (int index = 0; index < 12; ++index) {
        // The first six portraits belong to one side and the rest to the other: 8 asks for
        // portrait 2 of the second side. The shift to y 510 clears two rows of awards.
        DrawSpriteFitted(gui, SlotAt(0, index, {106, 200}).Moved(0, 510),
                         assets.pictures.StoryPortrait(index >= 6, index % 6));
    }
}

const Area AssetsArea("assets", {
                                    {"ground", [](const Camera& camera) { Shoot(camera, {}, DrawEveryGround); }},
                                    {"armies", ShowArmies},
                                    {"sheets", [](const Camera& camera) { Shoot(camera, {}, DrawSheetCells); }},
                                });

} // namespace
} // namespace zentara::gallery
