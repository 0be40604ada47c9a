#pragma once

#include "core/Files.h"
#include "missions/MissionDefinition.h"

namespace zentara::tools {

/// The mission in a folder of art/missions, whose README describes the files. Throws for any mistake in them.
missions::MissionDefinition ReadMissionSource(const core::Path& folder);

} // namespace zentara::tools
