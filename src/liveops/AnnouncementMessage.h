#pragma once

#include "core/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::liveops {

/// An announcement's message, wrapped into words and inline icons. Positions count from its top-left corner.
struct AnnouncementMessage {
    static constexpr float LineHeight = 29;

    struct Piece {
        Rect rect;
        std::string text; ///< A word, or an icon's id.
        bool isIcon = false;
    };

    std::vector<Piece> pieces;
    float height = LineHeight;
};

/// What stands for an icon inside a message: "[icon:mail]".
std::string AnnouncementIconToken(std::string_view iconId);

/// A word wider than the line is not broken, and a token that names no icon is ordinary text.
AnnouncementMessage LayOutAnnouncementMessage(std::string_view message, float lineWidth,
                                              const std::function<float(std::string_view)>& widthOf,
                                              const std::function<bool(std::string_view)>& isIcon);

} // namespace zentara::liveops
