#pragma once

#include "platform/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zentara::platform {

/// A rectangle of whole pixels; the right and bottom edges are outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(PixelRect, PixelRect) = default;
};

PixelRect Intersect(PixelRect first, PixelRect second);
/// Moves each edge to the nearest pixel boundary.
PixelRect Snap(Rect rect);

/// 0xAARRGGBB with the alpha multiplied into the colour: what renderers blend.
using Argb = std::uint32_t;

inline constexpr Argb OpaqueBlack = 0xFF000000;
inline constexpr Argb OpaqueWhite = 0xFFFFFFFF;

Argb Premultiply(Color color);

/// Pixels made ready for the screen: already at the size at which they are drawn.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize bitmapSize);

    Argb* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.width; }
    const Argb* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.width; }

    PixelSize size;
    std::vector<Argb> pixels;
    bool isOpaque = false;
    int offsetX = 0; ///< From the point it is drawn at to its top-left corner.
    int offsetY = 0;
    /// Tells the bitmaps of a `BitmapCache` apart for the whole run, since their pixels never change; 0 for any other.
    std::uint64_t serial = 0;
    /// Where a renderer keeps its own copy, which then goes when the bitmap does.
    mutable std::shared_ptr<void> uploaded;
};

Image ToImage(const Bitmap& bitmap);

} // namespace zentara::platform
