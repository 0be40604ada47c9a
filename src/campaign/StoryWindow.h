#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

#include <string_view>

namespace zentara::ui {
class Gui;
}

// What the story's popups have in common.
namespace zentara::campaign {

inline constexpr Rect CentreButtonRect{545, 600, 190, 54};

/// The colours of a popup.
struct StoryLook {
    Color window;
    Color titleFill;
    Color titleBorder;
    Color portraitFill;
    Color portraitBorder;
};

inline constexpr StoryLook AllianceLook{Rgb(3, 15, 26, 253), Rgb(5, 22, 36), Rgb(13, 87, 128), Rgb(1, 10, 17),
                                        Rgb(18, 126, 180)};
inline constexpr StoryLook DiduriziLook{Rgb(18, 8, 12, 253), Rgb(29, 10, 14), Rgb(151, 42, 34), Rgb(10, 4, 8),
                                        Rgb(151, 42, 34)};
inline constexpr StoryLook EpilogueLook{AllianceLook.window, Rgb(24, 15, 12), Rgb(171, 77, 31), {}, {}};

// How much a popup darkens what lies behind it.
inline constexpr float LightVeil = 0.82f;
inline constexpr float MediumVeil = 0.84f;
inline constexpr float DarkVeil = 0.88f;

void DrawTitleBar(ui::Gui& gui, Rect rect, std::string_view title, const StoryLook& look);

} // namespace zentara::campaign
