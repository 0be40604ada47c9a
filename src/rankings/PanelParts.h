#pragma once

#include "ui/Styles.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentara::ui {
class Gui;
class Input;
class ScrollArea;
} // namespace zentara::ui

// The looks and the row arithmetic that the lists and panels of the rankings popup share.
namespace zentara::rankings {

using OpenProfile = std::function<void(const std::string& playerId)>;

inline constexpr Color PanelBorder = Rgb(24, 91, 139);
inline constexpr Color ColumnHeaderFill = Rgb(13, 32, 45);
inline constexpr float ListEndGap = 4;
inline constexpr std::string_view NoValue = "—";
/// Follows a name that can be pressed.
inline constexpr std::string_view LinkMark = "  ›";

using ui::OptionStyle;

/// For a button that shows one small sign. An arrow is selected while it leads somewhere.
constexpr ui::Style GlyphStyle(bool selected) {
    return OptionStyle(selected).WithSize(21);
}

void DrawPanelFrame(ui::Gui& gui, Rect rect);
void DrawStatusFrame(ui::Gui& gui, Rect rect);
/// A league or filter that can be chosen. The chosen one is filled with so much of its accent.
void DrawCardFrame(ui::Gui& gui, Rect rect, Color accent, bool selected, float glow, Color restingFill);
/// Lightens every second row.
void DrawRowBand(ui::Gui& gui, int index, Rect rect);
void DrawRowSeparator(ui::Gui& gui, Rect rect);
/// A name and its link mark. A name that is too long is shortened; the mark stays.
void DrawLink(ui::Gui& gui, Rect rect, std::string_view name, const ui::Style& style);

/// A press on one row of a list.
struct RowPress {
    std::size_t index;
    Vec2 point; ///< From the row's top-left corner.

    /// Anywhere in the row above or below the rectangle, both of its edges included.
    bool IsInColumnOf(Rect rect) const { return point.x >= rect.x && point.x <= rect.Right(); }
};

std::optional<RowPress> PressedRow(const ui::Input& input, const ui::ScrollArea& list, std::size_t count,
                                   float rowHeight);

} // namespace zentara::rankings
