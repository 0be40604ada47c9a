#pragma once

#include "rules/ZentarisModel.h"

// A mission's objectives are cells of its board; these are the edits to them.
namespace zentara::creator {

/// In reading order.
std::vector<rules::GridPos> CreatorObjectivePositions(const rules::ZentarisModel& board);
/// One more than the highest index among the other objectives of the type.
int NextCreatorObjectiveIndex(const rules::ZentarisModel& board, rules::MissionObjectiveType type,
                              rules::GridPos excludedCell);

/// Makes the cell a goal of P1, unless it is an objective already. It keeps a special tile that it has.
void AddObjective(rules::ZentarisModel& board, rules::GridPos cell);
void DeleteObjective(rules::ZentarisModel& board, rules::GridPos cell);

/// The objective also gets the next index and the usual logic of its new type.
void ShiftMissionObjectiveType(rules::ZentarisModel& board, rules::GridPos cell, int direction);
/// Through all logics.
rules::MissionObjectiveLogic ShiftMissionObjectiveLogic(rules::MissionObjectiveLogic current, int direction);
/// Through those that suit the type.
rules::MissionObjectiveLogic ShiftObjectiveLogicForType(rules::MissionObjectiveType type,
                                                        rules::MissionObjectiveLogic current, int direction);

std::string_view MissionObjectiveTypeLabel(rules::MissionObjectiveType type);
std::string MissionObjectiveLogicLabel(rules::MissionObjectiveLogic logic);

} // namespace zentara::creator
