#pragma once

#include "core/Geometry.h"
#include "rules/UnitState.h"

#include <string>
#include <vector>

namespace zentara::assets {
class UnitArt;
}
namespace zentara::match {
struct MatchState;
}
namespace zentara::rules {
struct GridPos;
class ZentarisModel;
} // namespace zentara::rules
namespace zentara::ui {
class Gui;
}

// A unit as it stands on its cell.
namespace zentara::board {

/// A ghost shows as what it is only to its owner, and only online: offline both sides share one screen.
bool ShouldRevealNyxGhost(const match::MatchState& state, const rules::UnitState& unit);

/// The timed modifiers that are not zero, such as "+1 ATK".
std::vector<std::string> TacticalModifierLabels(const rules::ZentarisModel& model, const rules::UnitPtr& unit);

/// A dark shade of the side's colour, on which a white unit stands out from snow too.
void DrawUnitGlow(ui::Gui& gui, Rect cell, const rules::UnitState& unit);
void DrawUnitFigure(ui::Gui& gui, Rect cell, const assets::UnitArt& art, const rules::UnitState& unit);
/// What lies over the figure: its state, modifiers, cargo and hit points.
void DrawUnitCondition(ui::Gui& gui, Rect cell, const match::MatchState& state, rules::GridPos position);

} // namespace zentara::board
