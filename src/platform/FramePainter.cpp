/*
 * Turns a recorded frame into pixels by replaying it over the areas that changed, or over the
 * whole screen after a resize or a repaint request.
 */
#include "platform/FramePainter.h"

#include <utility>

namespace zentara::platform {

std::vector<PixelRect> FramePainter::Paint(DrawList& frame, PixelSize size) {
    std::vector<PixelRect> areas;
    if (repaintsAll_ || size != renderer_.Frame().size) {
        renderer_.Resize(size);
        areas.push_back({0, 0, size.width, size.height});
    } else {
        areas = DrawList::ChangedAreas(shown_, frame, size);
    }
    for (const PixelRect area : areas) {
        frame.Replay(renderer_, area);
    }
    // Must follow ChangedAreas, which compares with the previous frame.
    std::swap(shown_, frame);
    repaintsAll_ = false;
    return areas;
}

} // namespace zentara::platform
