#pragma once

#include "core/Geometry.h"
#include "missions/ChapterOneMap.h"
#include "rules/Enums.h"

#include <string_view>

namespace zentara::ui {
class Gui;
}

// The small signs in the corners of a cell. `cell` is always the cell's whole square.
namespace zentara::board {

Color BoostBadgeColor(rules::BoostType boost);
Color StoryMarkerColor(missions::StoryObjectiveKind kind);
missions::StoryObjectiveKind StoryObjectiveKindFor(rules::MissionObjectiveType type);
/// The colour of the side that alone may use the factory, else yellow.
Color FactoryAccent(const rules::ZentarisModel& model, rules::GridPos factory);

void DrawCodeBadge(ui::Gui& gui, Rect cell, std::string_view code);
/// A cell's code, on a plate over the unit that would hide it.
void DrawOccupiedCodeBadge(ui::Gui& gui, Rect cell, std::string_view code);
void DrawBoostBadge(ui::Gui& gui, Rect cell, rules::BoostType boost);
/// Nothing unless a factory with an order stands there, and the cell is large enough.
void DrawFactoryOrderBadge(ui::Gui& gui, Rect cell, const rules::ZentarisModel& model, rules::GridPos position);
/// The first mission's objectives and places.
void DrawStoryMarker(ui::Gui& gui, Rect cell, const rules::ZentarisModel& model, rules::GridPos position);

} // namespace zentara::board
