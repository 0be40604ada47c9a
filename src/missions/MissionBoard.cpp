/*
 * Gathers one side's objectives from the board and changes the board for missions. Progress and
 * completion lie in separate grids for each player, so ObjectivesOpenTo joins them with the cell's
 * settings into copies. Changing such a copy leaves the model untouched; SetObjectiveProgress
 * writes to the grids themselves.
 */
#include "missions/MissionBoard.h"

#include "rules/Victory.h"

#include <algorithm>

namespace zentara::missions {

using namespace rules;

std::vector<Objective> ObjectivesOpenTo(const ZentarisModel& model, Player player) {
    const auto& progress = player == Player::P1 ? model.ObjectiveProgressP1 : model.ObjectiveProgressP2;
    const auto& completed = player == Player::P1 ? model.ObjectiveCompletedP1 : model.ObjectiveCompletedP2;
    std::vector<Objective> objectives;
    for (const GridPos cell : model.Cells()) {
        if (IsMissionObjectiveFor(model, cell, player)) {
            const SpecialTileSettings& settings = model.GetSpecialSettings(cell);
            objectives.push_back({ObjectiveCode(settings), cell, settings, progress[cell], completed[cell]});
        }
    }
    return objectives;
}

void SetObjectiveProgress(ZentarisModel& model, Player player, GridPos cell, int progress, bool completed) {
    (player == Player::P1 ? model.ObjectiveProgressP1 : model.ObjectiveProgressP2)[cell] = progress;
    (player == Player::P1 ? model.ObjectiveCompletedP1 : model.ObjectiveCompletedP2)[cell] = completed;
}

void SetMissionObjective(ZentarisModel& model, const ObjectiveRecipe& recipe) {
    if (!model.IsInside(recipe.cell))
        return;
    model.Specials[recipe.cell] = SpecialTileType::VictoryGoal;
    SpecialTileSettings& settings = model.GetSpecialSettings(recipe.cell);
    settings.Access = SpecialFactionAccess::Player1;
    settings.IsMissionObjective = true;
    settings.ObjectiveType = recipe.type;
    // Index and turns are raised to at least 1, so a recipe with 0 turns is stored as 1.
    settings.ObjectiveIndex = std::max(1, recipe.index);
    settings.ObjectiveLogic = recipe.logic;
    settings.ObjectiveTurns = std::max(1, recipe.turns);
    settings.ObjectiveRequired = recipe.required;
}

// The board is searched rather than rings around the centre: an imported mission may name any centre and radius.
bool TryPlaceUnitNear(ZentarisModel& model, GridPos centre, int radius, Player owner, UnitType type) {
    std::optional<GridPos> nearest;
    // Starts one past the radius because the comparison below is strict: radius 2 gives 3, so a
    // cell at distance 2 still qualifies. A negative radius counts as 0, and 64 bits keep the
    // addition from overflowing at the largest int.
    int64_t distanceToBeat = int64_t{std::max(0, radius)} + 1;
    for (const GridPos cell : model.Cells()) {
        // Among equally near cells the first one visited wins, since a later cell must be strictly
        // closer.
        if (const int64_t distance = WideManhattan(centre, cell); distance < distanceToBeat && model.IsFreeLand(cell)) {
            nearest = cell;
            distanceToBeat = distance;
        }
    }
    // The unit is created only after a cell was found, so a failed search leaves the model without
    // a stray unit.
    if (nearest)
        model.Board[*nearest] = model.CreateUnit(owner, type);
    return nearest.has_value();
}

} // namespace zentara::missions
