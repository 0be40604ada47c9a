/*
 * Converts between the colours and coordinates of drawing and the whole, premultiplied pixels that
 * renderers blend.
 */
#include "platform/Bitmap.h"

#include "platform/PixelMemory.h"

#include <algorithm>
#include <cmath>

namespace zentara::platform {
namespace {

int SnapEdge(float edge) {
    constexpr float FarOffScreen = 1 << 24;
    // Two neighbours compute their shared edge with different rounding errors. Halves are common at fractional
    // scales, so the threshold lies a little beside them.
    constexpr float Threshold = 0.5f + 1.0f / 64;
    // The limits keep the cast within the range of int, even for an infinite edge. With the
    // threshold, 10.49 and 10.5 both become 11, while 10.48 becomes 10.
    return static_cast<int>(std::floor(std::fmin(std::fmax(edge, -FarOffScreen), FarOffScreen) + Threshold));
}

Pixel Unpremultiply(Argb color) {
    const Argb alpha = color >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64)
        // / 128 = 128. The minimum catches a channel greater than its alpha, which would not fit
        // into a byte.
        return static_cast<std::uint8_t>(std::min<Argb>(255, (((color >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

// Rectangles that do not meet give one whose edges are crossed, which IsEmpty reports; its width
// or height may be negative.
PixelRect Intersect(PixelRect first, PixelRect second) {
    return {std::max(first.left, second.left), std::max(first.top, second.top), std::min(first.right, second.right),
            std::min(first.bottom, second.bottom)};
}

PixelRect Snap(Rect rect) {
    return {SnapEdge(rect.x), SnapEdge(rect.y), SnapEdge(rect.Right()), SnapEdge(rect.Bottom())};
}

Argb Premultiply(Color color) {
    const Pixel pixel = ToPixel(color);
    const auto scaled = [&](Argb channel) { return (channel * pixel.a + 127) / 255; };
    return Argb{pixel.a} << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Bitmap::Bitmap(PixelSize bitmapSize)
    : size(bitmapSize),
      pixels(AllocatePixels<Argb>(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))) {}

Image ToImage(const Bitmap& bitmap) {
    Image image(bitmap.size.width, bitmap.size.height);
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), image.Pixels().begin(), Unpremultiply);
    return image;
}

} // namespace zentara::platform
