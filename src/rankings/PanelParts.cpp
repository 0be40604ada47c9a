/*
 * Draws the frames, row bands and links that the rankings lists and panels have in common, and
 * turns a press into a row. The functions keep no state; whatever varies comes in as an argument.
 */
#include "rankings/PanelParts.h"

#include "ui/Gui.h"
#include "ui/ScrollArea.h"

#include <algorithm>

namespace zentara::rankings {

void DrawPanelFrame(ui::Gui& gui, Rect rect) {
    gui.DrawChamferedFrame(rect, Rgb(2, 16, 27), PanelBorder, 1, 6);
}

void DrawStatusFrame(ui::Gui& gui, Rect rect) {
    gui.DrawChamferedFrame(rect, Rgb(5, 38, 62), ui::Cyan, 2, 8);
}

// `glow` counts only for the selected card, whose fill is the accent scaled by it: 0.22 leaves 22
// percent of each colour channel. Other cards use `restingFill` and a thinner border.
void DrawCardFrame(ui::Gui& gui, Rect rect, Color accent, bool selected, float glow, Color restingFill) {
    const Color fill = selected ? accent * Color{glow, glow, glow} : restingFill;
    gui.DrawChamferedFrame(rect, fill, accent, selected ? 3 : 1, 7);
    gui.Hotspot(rect);
}

void DrawRowBand(ui::Gui& gui, int index, Rect rect) {
    if (index % 2 == 1)
        gui.DrawSolidRect(rect, ui::White.WithAlpha(0.025f));
}

void DrawRowSeparator(ui::Gui& gui, Rect rect) {
    gui.DrawSolidRect(rect, {0.2f, 0.55f, 0.7f, 0.18f});
}

// The mark follows the name directly but stays inside the rectangle. With a width of 200 and a
// mark of 20, a name of 50 puts it at 50, and a name of 300 is held to 180 and puts it there.
void DrawLink(ui::Gui& gui, Rect rect, std::string_view name, const ui::Style& style) {
    const float markWidth = gui.TextWidth(LinkMark, style);
    const float nameWidth = std::min(gui.TextWidth(name, style), rect.width - markWidth);
    gui.Label({rect.x, rect.y, rect.width - markWidth, rect.height}, name, style);
    gui.Label({rect.x + nameWidth, rect.y, rect.width - nameWidth, rect.height}, LinkMark, style.FixedSize());
}

// `rowHeight` must be above zero and match the height used for drawing. With rows of 40, a press
// at y = 95 hits index 2 at 15 below its top. A press below the last row gives nothing.
std::optional<RowPress> PressedRow(const ui::Input& input, const ui::ScrollArea& list, std::size_t count,
                                   float rowHeight) {
    const auto press = list.PressedAt(input);
    if (!press)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(press->y / rowHeight);
    if (index >= count)
        return std::nullopt;
    return RowPress{index, {press->x, press->y - static_cast<float>(index) * rowHeight}};
}

} // namespace zentara::rankings
