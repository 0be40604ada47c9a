#pragma once

#include "board/BoardHooks.h"

namespace zentara::missions {
struct MissionDefinition;
}
namespace zentara::rules {
class ZentarisModel;
}

// What the board calls the player's objectives.
namespace zentara::campaign {

/// One line for each kind of objective on the board, with its progress; empty without any. Without a mission the
/// names are the generic ones.
std::string BuildFieldMissionObjectiveText(const rules::ZentarisModel& model,
                                           const std::optional<missions::MissionDefinition>& mission);

/// None for a cell that is not one of the player's objectives.
std::optional<board::StoryGoal> TryGetStoryGoal(const rules::ZentarisModel& model,
                                                const missions::MissionDefinition& mission, rules::GridPos cell);

} // namespace zentara::campaign
