#pragma once

#include "missions/MissionDefinition.h"

/// The text in which a whole mission travels through the clipboard.
namespace zentara::missions::MissionTransfer {

std::string Export(const MissionDefinition& mission, core::IdSource& ids);

/// The mission in the text; otherwise `message` says what is wrong with it, in English. Any text is safe.
std::optional<MissionDefinition> TryImport(std::string_view text, std::string& message, core::IdSource& ids);

} // namespace zentara::missions::MissionTransfer
