/*
 * Builds the standard map as a mission and fills in the special tiles that the first mission's map
 * needs. Filling in runs in two steps: each objective is checked on its own, then the landing
 * zones and the mine are added as a group. Cells outside the board are skipped, so a smaller map
 * can be passed as well.
 */
#include "creator/Templates.h"

#include "core/Localization.h"
#include "missions/ChapterOneMap.h"
#include "missions/MissionBoard.h"
#include "rules/BoardGenerator.h"

namespace zentara::creator {

using namespace missions;
using namespace rules;

namespace {

struct ScriptedPlace {
    GridPos cell;
    SpecialTileType special;
    SpecialFactionAccess access;
};

// HasAnyScriptedPlace looks at these cells to decide whether the group is missing, and
// EnsureChapterOneEditorSpecials writes them from the same table.
constexpr ScriptedPlace ScriptedPlaces[] = {
    {ChapterOneMap::LandingOne, SpecialTileType::LandingZone, SpecialFactionAccess::Player2},
    {ChapterOneMap::LandingTwo, SpecialTileType::LandingZone, SpecialFactionAccess::Player2},
    {ChapterOneMap::LandingThree, SpecialTileType::LandingZone, SpecialFactionAccess::Player2},
    {ChapterOneMap::UlvaneMine, SpecialTileType::UlvaneObjective, SpecialFactionAccess::Both},
};

void EnsureChapterOneObjective(ZentarisModel& board, const ObjectiveRecipe& recipe) {
    if (!board.IsInside(recipe.cell))
        return;
    // A reference into the board, so the assignment below changes the tile itself.
    SpecialTileType& special = board.Specials[recipe.cell];
    // An empty tile, an industrial one or an existing goal may become the objective. Any other
    // special tile stays as it is, and its settings stay too.
    if (special != SpecialTileType::None && special != SpecialTileType::Industrial &&
        special != SpecialTileType::VictoryGoal)
        return;
    special = SpecialTileType::VictoryGoal;
    // A tile already marked as an objective keeps its settings; the recipe is applied just where
    // the mark is missing.
    if (!board.GetSpecialSettings(recipe.cell).IsMissionObjective)
        SetMissionObjective(board, recipe);
}

// One landing zone or Ulvane objective on any of the four cells is enough, whichever of the two
// types the table lists there. If LandingOne alone still has its zone, the result is true and the
// other three cells are left alone.
bool HasAnyScriptedPlace(const ZentarisModel& board) {
    return std::any_of(std::begin(ScriptedPlaces), std::end(ScriptedPlaces), [&](const ScriptedPlace& place) {
        return board.IsInside(place.cell) && (board.Specials[place.cell] == SpecialTileType::LandingZone ||
                                              board.Specials[place.cell] == SpecialTileType::UlvaneObjective);
    });
}

} // namespace

MissionDefinition BuildStandardTemplate() {
    ZentarisModel board;
    NewStandardGame(board);
    return {.Id = std::string(MissionDefinition::StandardMapId),
            .Chapter = 0,
            .Mission = 0,
            .Name = T("Standardkarte", "Standard Map"),
            .Map = CustomMapDefinition::Capture(board, "Standard Map")};
}

void EnsureChapterOneEditorSpecials(ZentarisModel& board) {
    for (const ObjectiveRecipe& recipe : ChapterOneMap::ObjectiveRecipes())
        EnsureChapterOneObjective(board, recipe);
    // This check makes repeated calls harmless: once the group has been written, the next call
    // finds it and stops here.
    if (HasAnyScriptedPlace(board))
        return;
    for (const ScriptedPlace& place : ScriptedPlaces) {
        if (board.IsInside(place.cell)) {
            // Whatever special tile stood here is replaced. The settings are replaced as a whole
            // too, so all but the access go back to their defaults.
            board.Specials[place.cell] = place.special;
            board.SpecialSettings[place.cell] = SpecialTileSettings{.Access = place.access};
        }
    }
}

} // namespace zentara::creator
