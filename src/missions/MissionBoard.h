#pragma once

#include "rules/ZentarisModel.h"

// What both mission runtimes read from the board and do to it.
namespace zentara::missions {

/// Missions store a cell as one number: row x 100 + column.
inline constexpr int CellCodeRowFactor = 100;
constexpr int CellCode(rules::GridPos cell) {
    return cell.Row * CellCodeRowFactor + cell.Col;
}

/// An objective cell as one side sees it.
struct Objective {
    std::string code;
    rules::GridPos cell;
    rules::SpecialTileSettings settings;
    int progress = 0;
    bool completed = false;

    /// It is required and still open after its last round.
    bool IsOverdue(int round) const {
        return !completed && settings.ObjectiveRequired && settings.ObjectiveDeadlineRound > 0 &&
               settings.ObjectiveDeadlineRound < round;
    }
};

/// The codes of evacuation gates that count their units together: each gate's progress is that one number.
using SharedEvacuationCount = std::vector<std::string>;

/// In reading order.
std::vector<Objective> ObjectivesOpenTo(const rules::ZentarisModel& model, rules::Player player);
void SetObjectiveProgress(rules::ZentarisModel& model, rules::Player player, rules::GridPos cell, int progress,
                          bool completed);

struct ObjectiveRecipe {
    rules::GridPos cell;
    rules::MissionObjectiveType type;
    int index;
    rules::MissionObjectiveLogic logic;
    int turns;
    bool required;
};

/// Makes the cell an objective of P1 and keeps its names and deadline. A cell off the board is ignored.
void SetMissionObjective(rules::ZentarisModel& model, const ObjectiveRecipe& recipe);

/// A new unit on the nearest free land within the radius; false when there is none.
bool TryPlaceUnitNear(rules::ZentarisModel& model, rules::GridPos centre, int radius, rules::Player owner,
                      rules::UnitType type);

} // namespace zentara::missions
