/*
 * Fits the 1280 by 720 canvas to the screen and converts between the two.
 */
#include "ui/DesignCanvas.h"

#include <algorithm>

namespace zentara::ui {

DesignCanvas DesignCanvas::Fit(Vec2 screenSize, Rect safeArea) {
    constexpr float SmallestScale = 0.01f;
    const bool hasSafeArea = safeArea.width > 0 && safeArea.height > 0;
    const Rect area = hasSafeArea ? safeArea : Rect{0, 0, screenSize.x, screenSize.y};
    // The smaller ratio lets both sides fit: 1920 by 1200 gives min(1.5, 1.67) = 1.5, with 60
    // pixels left above and below. The floor keeps ScreenToDesign from dividing by zero.
    const float scale = std::max(SmallestScale, std::min(area.width / DesignWidth, area.height / DesignHeight));
    return {scale,
            {area.x + (area.width - DesignWidth * scale) / 2, area.y + (area.height - DesignHeight * scale) / 2}};
}

Vec2 DesignCanvas::ScreenToDesign(Vec2 screenPoint) const {
    return (screenPoint - guiOffset) / guiScale;
}

platform::Transform DesignCanvas::DesignToScreen() const {
    return {{guiScale, 0}, {0, guiScale}, guiOffset};
}

} // namespace zentara::ui
