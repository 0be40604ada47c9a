#pragma once

#include "core/Geometry.h"
#include "rules/GridPos.h"

#include <string>
#include <vector>

namespace zentara::match {
struct MatchState;
}
namespace zentara::ui {
class Gui;
}

// How the buttons under the unit card look. What a press does is match::AbilityCommands.
namespace zentara::board {

struct AbilityButton {
    std::string label;
    bool active = false;
    Color fill; ///< This and the border are for while it is active.
    Color border;
};

/// What the card offers for its unit.
struct AbilityControls {
    std::string summary;
    std::vector<AbilityButton> buttons; ///< None, one over the whole row, or a left and a right one.
};

/// For the unit on the cell that the card shows.
AbilityControls AbilityControlsFor(const match::MatchState& state, rules::GridPos cell);

constexpr Rect LeftAbilityButtonRect(Rect row) {
    return {row.x, row.y, 273, row.height};
}

constexpr Rect RightAbilityButtonRect(Rect row) {
    return LeftAbilityButtonRect(row).Moved(285, 0);
}

void DrawAbilityButtons(ui::Gui& gui, Rect row, const std::vector<AbilityButton>& buttons);

} // namespace zentara::board
