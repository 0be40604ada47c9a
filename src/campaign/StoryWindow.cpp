/*
 * Draws the frame before the title, both in the same rectangle, so the text stays on top.
 */
#include "campaign/StoryWindow.h"

#include "ui/Gui.h"

namespace zentara::campaign {

void DrawTitleBar(ui::Gui& gui, Rect rect, std::string_view title, const StoryLook& look) {
    gui.DrawChamferedFrame(rect, look.titleFill, look.titleBorder, 3, 11);
    gui.Label(rect, title, ui::PopupTitleStyle);
}

} // namespace zentara::campaign
