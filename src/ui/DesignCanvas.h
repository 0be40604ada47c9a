#pragma once

#include "core/Geometry.h"
#include "platform/Transform.h"

namespace zentara::ui {

inline constexpr float DesignWidth = 1280;
inline constexpr float DesignHeight = 720;
inline constexpr Rect DesignRect{0, 0, DesignWidth, DesignHeight};

/// Where the fixed design canvas lies on the screen: scaled uniformly into the safe area and centred in it.
struct DesignCanvas {
    float guiScale = 1; ///< Screen pixels per design pixel.
    Vec2 guiOffset{};   ///< The canvas's top-left corner on the screen.

    /// An empty safe area stands for the whole screen.
    static DesignCanvas Fit(Vec2 screenSize, Rect safeArea);

    Vec2 ScreenToDesign(Vec2 screenPoint) const;
    platform::Transform DesignToScreen() const;
};

} // namespace zentara::ui
