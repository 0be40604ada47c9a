#pragma once

#include "platform/Bitmap.h"
#include "platform/Image.h"

namespace zentara::platform {

/// The smallest window in which the menu's 14-pixel labels are still drawn at least 9 pixels high.
inline constexpr PixelSize SmallestReadableWindow{854, 480};

/// How thick the desktop's frame around a window is on each side; all 0 when it is not known.
struct WindowBorders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Where a window that would like to be `wanted` opens on a display whose free area is `usable`: shrunk to fit it
/// with its frame, keeping its shape, yet never below `smallest`, and centred in it. A window larger than the area
/// keeps its title bar on the display. The result is the window's inside, in the desktop's coordinates.
PixelRect PlaceWindow(PixelSize wanted, PixelSize smallest, PixelRect usable, WindowBorders borders);

} // namespace zentara::platform
