#pragma once

#include "missions/MissionDefinition.h"

namespace zentara::missions {

class StoryTexts;

/// The scripted first mission as a definition, named in the current language. Its texts cast the first Alliance
/// character as the commander.
MissionDefinition BuildChapterOneTemplate(const StoryTexts& texts);

} // namespace zentara::missions
