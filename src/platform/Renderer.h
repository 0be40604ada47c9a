#pragma once

#include "platform/Bitmap.h"
#include "platform/Transform.h"

namespace zentara::platform {

/// A rectangle of `size` with round corners, centred on the origin of its own coordinates, in screen pixels.
struct RoundedShape {
    Vec2 size;
    float radius = 0;
    Transform placement; ///< Turns and moves it, but does not scale.
};

/// The screen pixels that a shape or a placed bitmap may touch, edges and anti-aliasing included.
PixelRect ReachOf(const RoundedShape& shape);
PixelRect ReachOf(const Bitmap& bitmap, const Transform& placement);

/// The few operations that the canvas reduces all drawing to. Coordinates are screen pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Fill(PixelRect area, Argb color) = 0;
    /// With anti-aliased edges.
    virtual void FillShape(const RoundedShape& shape, Argb color, PixelRect clip) = 0;
    /// Pixel for pixel.
    virtual void Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) = 0;
    /// Bilinear; `placement` maps the bitmap's pixels to the screen.
    virtual void DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) = 0;
};

} // namespace zentara::platform
