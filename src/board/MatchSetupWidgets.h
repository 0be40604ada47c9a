#pragma once

#include "core/Geometry.h"
#include "rules/Enums.h"

#include <string>
#include <string_view>

namespace zentara::ui {
class Gui;
}

// What the local and the online match setup have in common.
namespace zentara::board {

inline constexpr Rect MatchSetupPanelRect{70, 32, 1140, 656};
inline constexpr Rect MatchSetupStandardRect{130, 112, 230, 44};
inline constexpr Rect MatchSetupRandomRect{375, 112, 230, 44};
inline constexpr Rect MatchSetupCancelRect{385, 626, 220, 48};
inline constexpr Rect MatchSetupStartRect{675, 626, 220, 48};

inline constexpr int MatchSetupBiomeCount = static_cast<int>(rules::MapBiome::Swamp) + 1;

Rect MatchSetupSizeRect(int index);
Rect MatchSetupBiomeRect(int index);
Rect MatchSetupOfficerRect(bool enemy, int index);

std::string MapBiomeName(rules::MapBiome biome);

/// A selected button is lettered and underlined in the accent.
void DrawMatchSetupImageButton(ui::Gui& gui, Rect rect, std::string_view label, Color accent, bool enabled,
                               bool selected);
/// One of several; when not `interactive`, all but the selected one are dimmed.
void DrawOnlineSetupChoice(ui::Gui& gui, Rect rect, std::string_view label, Color accent, bool interactive,
                           bool selected);
void DrawMatchSetupOfficerChoice(ui::Gui& gui, bool enemy, int index, bool selected);

} // namespace zentara::board
