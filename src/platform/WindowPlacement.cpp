/*
 * Fits a window into the free area in three steps: it scales the wanted size down to the room
 * inside the borders, raises it to the minimum and centres the result.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace zentara::platform {

PixelRect PlaceWindow(PixelSize wanted, PixelSize smallest, PixelRect usable, WindowBorders borders) {
    const int roomWidth = usable.Width() - borders.left - borders.right;
    const int roomHeight = usable.Height() - borders.top - borders.bottom;
    double scale = 1;
    if (wanted.width > 0 && wanted.height > 0 && roomWidth > 0 && roomHeight > 0) {
        scale = std::min(
            {1.0, static_cast<double>(roomWidth) / wanted.width, static_cast<double>(roomHeight) / wanted.height});
    }
    // The minimum wins over both room and shape: 1600 x 900 in a room of 800 x 1000 halves to 800
    // x 450, which a minimum of 854 x 480 raises to 854 x 480.
    const int width = std::max(smallest.width, static_cast<int>(std::floor(wanted.width * scale)));
    const int height = std::max(smallest.height, static_cast<int>(std::floor(wanted.height * scale)));
    // Never negative, so a window that is too wide overflows only to the right.
    const int left = usable.left + borders.left + std::max(0, (roomWidth - width) / 2);
    const int top = usable.top + borders.top + std::max(0, (roomHeight - height) / 2);
    return {left, top, left + width, top + height};
}

} // namespace zentara::platform
