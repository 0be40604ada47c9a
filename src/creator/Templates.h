#pragma once

#include "missions/MissionDefinition.h"

namespace zentara::creator {

/// The standard map as a mission, named in the current language.
missions::MissionDefinition BuildStandardTemplate();

/// Adds the objectives, landing zones and mine that a stored map of the first mission may lack.
void EnsureChapterOneEditorSpecials(rules::ZentarisModel& board);

} // namespace zentara::creator
