#pragma once

#include "platform/DrawList.h"
#include "platform/SoftwareRenderer.h"

#include <vector>

namespace zentara::platform {

/// Paints frames in memory with the processor, each only where its drawing differs from the last frame's.
class FramePainter {
public:
    /// Takes the frame's calls (leaving `frame` with the last frame's) and returns what was painted again; nothing
    /// when the frame looks as the last one did.
    std::vector<PixelRect> Paint(DrawList& frame, PixelSize size);
    /// The next frame is painted whole, as when the pixels shown were lost.
    void RepaintAll() { repaintsAll_ = true; }

    const Bitmap& Frame() const { return renderer_.Frame(); }

private:
    SoftwareRenderer renderer_;
    DrawList shown_;
    bool repaintsAll_ = true;
};

} // namespace zentara::platform
