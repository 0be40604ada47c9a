#pragma once

#include "core/Geometry.h"
#include "ui/ScrollArea.h"

#include <string>
#include <string_view>

namespace zentara::board {

/// The side panel's last message under a heading. A long one scrolls, and a new one starts at its top.
class StatusBox {
public:
    /// `input` is in the panel's coordinates. True when the pointer is over a text that scrolls.
    bool UpdateInput(const ui::Input& input);

    void DrawBoardStatusPanel(ui::Gui& gui, Rect rect, std::string_view heading, std::string_view text, Color accent,
                              bool drawFrame);

private:
    ui::ScrollArea scroll_{{}, {.wheelStep = 24, .alwaysShowsBar = false}};
    std::string shownText_;
};

} // namespace zentara::board
