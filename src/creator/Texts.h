#pragma once

#include "rules/GridPos.h"

#include <string>
#include <string_view>

namespace zentara::missions {
struct MissionDefinition;
}

// Wordings that several parts of the creator share.
namespace zentara::creator {

/// Row and column as the user counts them, such as "3/7".
std::string CellName(rules::GridPos cell);
/// "Factory · Tile 3/7".
std::string ThingOnTile(std::string_view thing, rules::GridPos cell);
std::string SideName(bool enemy);

/// A text longer than the limit is cut three short of it and ends in "…".
std::string Abridged(std::string_view text, int limit);
/// On one line and of a length that a label can take, whatever was imported.
std::string ListedName(const missions::MissionDefinition& mission);

/// Leaves out everything from a "<" to the next ">" or the end.
std::string StripRichTextForCreator(std::string_view text);
/// The start of a story, without tags and on one line.
std::string StoryPreview(std::string_view story);

std::string LibraryNotWritten();

} // namespace zentara::creator
