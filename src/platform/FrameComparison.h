#pragma once

#include "platform/Bitmap.h"

namespace zentara::platform {

/// How far two paintings of one frame may differ before one of them is wrong. The graphics card and the processor
/// filter, round and blend a little differently: the soft edges of shapes and of turned or scaled pictures land a
/// fraction of a pixel apart, so that a pixel there may show any shade between those of its neighbours, and blended
/// shades differ by a few steps, here and there by up to twenty. Beyond that every pixel must match: a missing line
/// one pixel wide, a missing word or an edge two pixels off differs along a line, and that is enough to fail. And
/// only here and there may they differ by more than a few steps: a picture missing under a dark veil differs little,
/// but all over its area.
struct FrameTolerance {
    /// By how much a colour channel may differ, in 8-bit steps.
    int colour = 0;
    /// How far off, in pixels, a matching pixel may be.
    int reach = 0;
    /// How many pixels may find no match.
    int strayPixels = 0;
    /// A smaller difference of a colour channel, which more pixels may have.
    int faintColour = 0;
    /// How many pixels may differ by more than `faintColour`.
    int faintPixels = 0;
};

/// What the two back ends may differ by, measured over every screen of the game: on all of them every pixel finds its
/// match, while a colour tolerance of 16 would leave a few pixels unmatched on some, and more than 8 steps apart lie
/// at most 20 pixels of one screen.
FrameTolerance BackEndTolerance();

struct FrameDifference {
    /// Pixels where either picture finds nothing close enough in the other.
    int unmatched = 0;
    /// Pixels where they differ by more than the faint colour tolerance, those above among them.
    int faintlyUnmatched = 0;
    /// Around these; empty when there are none.
    PixelRect bounds;
    /// The first picture, faded, with the unmatched pixels in red and the faintly unmatched others in orange.
    Bitmap picture;

    bool Exceeds(const FrameTolerance& tolerance) const {
        return unmatched > tolerance.strayPixels || faintlyUnmatched > tolerance.faintPixels;
    }
};

/// Compares what two pictures of the same size show (their colours, not their alpha).
FrameDifference CompareFrames(const Bitmap& first, const Bitmap& second, const FrameTolerance& tolerance);

} // namespace zentara::platform
