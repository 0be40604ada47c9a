#pragma once

#include "board/BoardHooks.h"
#include "missions/MissionBoard.h"

namespace zentara::missions {
struct MissionDefinition;
}
namespace zentara::match {
struct MatchState;
}

// What the board calls the player's objectives.
namespace zentara::campaign {

/// One line for each kind of objective on the board, with its progress; empty without any. Without a mission the
/// names are the generic ones. Evacuation gates that share a count add it to their group's count once; every other
/// gate adds its own.
std::string BuildFieldMissionObjectiveText(const rules::ZentarisModel& model,
                                           const std::optional<missions::MissionDefinition>& mission,
                                           const std::vector<missions::SharedEvacuationCount>& sharedCounts = {});

/// The same for the running match, whose mission runtime tells which gates share their count.
std::string BuildFieldMissionObjectiveText(const match::MatchState& state);

/// None for a cell that is not one of the player's objectives.
std::optional<board::StoryGoal> TryGetStoryGoal(const rules::ZentarisModel& model,
                                                const missions::MissionDefinition& mission, rules::GridPos cell);

} // namespace zentara::campaign
