#pragma once

#include "platform/Event.h"

#include <optional>

union SDL_Event;

namespace zentara::platform {

/// How the window's coordinates relate to the screen's pixels.
struct WindowMetrics {
    Vec2 pixelSize;
    float pixelsPerPoint = 1; ///< Above 1 on a high-density screen.
};

/// Our event for one of SDL's; none for those that are no input of ours.
std::optional<Event> TranslateEvent(const SDL_Event& event, const WindowMetrics& window);

} // namespace zentara::platform
