/*
 * Shows a heading above a scrolling message and remembers the text last shown to tell a new
 * message from a repeated one. Drawing sets the viewport and text height that the next UpdateInput
 * works with.
 */
#include "board/StatusBox.h"

#include "board/BoardPalette.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::board {

bool StatusBox::UpdateInput(const ui::Input& input) {
    scroll_.Update(input);
    return scroll_.MaxOffset() > 0 && input.Hovers(scroll_.Viewport());
}

void StatusBox::DrawBoardStatusPanel(ui::Gui& gui, Rect rect, std::string_view heading, std::string_view text,
                                     Color accent, bool drawFrame) {
    if (drawFrame)
        gui.DrawChamferedFrame(rect, BoxFill, BoxBorder, 2, 7);
    gui.Label({rect.x + 14, rect.y + 6, rect.width - 28, 25}, heading, ui::PopupLabelStyle.WithColor(accent));

    std::string message =
        core::IsBlank(text) ? T("Keine weiteren Hinweise.", "No further guidance.") : std::string(text);
    // The text is passed in on each draw; scrolling back to the top unless it changed would undo
    // the player's scrolling.
    if (message != shownText_) {
        shownText_ = std::move(message);
        scroll_.ScrollTo(0);
    }

    constexpr ui::Style TextStyle = ui::StoryObjectiveStyle.FixedSize();
    const Rect area{rect.x + 14, rect.y + 34, rect.width - 28, rect.height - 43};
    // The bar's width is set aside even when no bar shows. Measuring and drawing must share this
    // width and style, or the height would not match the wrapped lines.
    const float width = area.width - ui::ScrollArea::BarWidth;
    const float height = gui.TextHeight(shownText_, TextStyle, width);
    scroll_.SetViewport(area);
    scroll_.Draw(gui, height, [&] { gui.Label({0, 0, width, height}, shownText_, TextStyle); });
}

} // namespace zentara::board
