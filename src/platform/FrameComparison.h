#pragma once

#include "platform/Bitmap.h"

namespace zentara::platform {

/// How far two paintings of one frame may differ before one of them is wrong. The graphics card and the processor
/// filter, round and blend a little differently: edges of shapes and of scaled pictures land up to a pixel apart, the
/// outermost row of pixels along an edge may be shaded quite otherwise, and blended shades differ by a few steps. A
/// missing picture, a wrong colour, a shifted rectangle or a clipped text differs in patches, not only along lines.
struct FrameTolerance {
    /// By how much a colour channel may differ, in 8-bit steps.
    int colour = 0;
    /// How far off, in pixels, a matching pixel may be.
    int reach = 0;
    /// How many pixels in patches of two by two or more may find no match.
    int strayPixels = 0;
};

/// What the two back ends may differ by, measured over every screen of the game.
FrameTolerance BackEndTolerance();

struct FrameDifference {
    /// Pixels of either picture that find no pixel close enough in the other, in patches of two by two or more.
    int unmatched = 0;
    /// Those that lie alone or on lines one pixel thin: edges painted otherwise.
    int edgePixels = 0;
    /// Around the patches; empty when there are none.
    PixelRect bounds;
    /// The first picture, faded, with the patches in red and the thin lines in yellow.
    Bitmap picture;

    bool Exceeds(const FrameTolerance& tolerance) const { return unmatched > tolerance.strayPixels; }
};

/// Compares what two pictures of the same size show (their colours, not their alpha).
FrameDifference CompareFrames(const Bitmap& first, const Bitmap& second, const FrameTolerance& tolerance);

} // namespace zentara::platform
