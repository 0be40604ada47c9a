#pragma once

#include "social/ProfileAwards.h"
#include "ui/Styles.h"

#include <string>
#include <string_view>

namespace zentara::ui {
class Gui;
}

// What the pages of the profile popup have in common.
namespace zentara::social {

inline constexpr Rect PlayerProfilePanelRect{210, 65, 860, 590};
inline constexpr Rect PlayerProfilePortraitRect{250, 145, 220, 275};
inline constexpr Rect PlayerProfileStatusRect{250, 564, 770, 20};
inline constexpr float OverlayVeil = 0.78f;
inline constexpr float ArrowSize = 26; ///< Of "‹" and "›", which are tiny at the size of a label.

inline constexpr ui::Style ParagraphStyle = ui::RankingRowStyle.Wrapped().Aligned(ui::Align::UpperLeft);

std::string PlayerProfileTagLabel(std::string_view tag);

/// Dimmed unless earned, with how often it was and with a tooltip.
void DrawAwardIcon(ui::Gui& gui, const assets::Pictures& pictures, Rect rect, const ProfileAward& award, bool showName);
/// The tooltip of the award under the pointer, if there is one.
void DrawAwardTooltip(ui::Gui& gui, Rect band);

} // namespace zentara::social
