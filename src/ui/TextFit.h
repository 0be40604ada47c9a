#pragma once

#include "ui/Style.h"

#include <string>
#include <string_view>

namespace zentara::platform {
class Fonts;
}

namespace zentara::ui {

/// How a label's text is set so that it stays inside its area.
struct TextFit {
    platform::TextFormat format;
    std::string shortened{}; ///< What to draw in place of a line that is too long at any size; else empty.
};

TextFit FitText(platform::Fonts& fonts, std::string_view text, const Style& style, Rect area);

} // namespace zentara::ui
