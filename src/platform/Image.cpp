/*
 * Converts between eight-bit pixels and float colours, and holds the parts of an image that need
 * computing. Sample blends four neighbouring pixels as floats, so nothing is rounded until a
 * caller goes through ToPixel. Resized hands the whole picture to the resampler. An empty image is
 * a normal value here and is answered before any pixel is read.
 */
#include "platform/Image.h"

#include "platform/PixelMemory.h"
#include "platform/Resample.h"

#include <algorithm>
#include <cmath>

namespace zentara::platform {
namespace {

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Not-a-number fails the comparison and
// gives 0.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every pixel.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : std::uint8_t{0};
}

float ToFraction(std::uint8_t channel) {
    return static_cast<float>(channel) / 255;
}

/// The two pixels on either side of a texture coordinate, and how far it lies towards the second.
struct Neighbours {
    Neighbours(float coordinate, int length) {
        const auto extent = static_cast<float>(length);
        // Pixel centres lie at half steps: with 4 pixels, coordinate 0.5 gives 1.5, midway between
        // pixels 1 and 2.
        const float position = std::fmin(std::fmax(coordinate * extent - 0.5f, 0.0f), extent - 1);
        first = static_cast<int>(position);
        // On the last pixel both neighbours are the same one, so no read passes the edge.
        second = std::min(first + 1, length - 1);
        amount = position - static_cast<float>(first);
    }

    int first;
    int second;
    float amount;
};

} // namespace

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
    return {ToFraction(pixel.r), ToFraction(pixel.g), ToFraction(pixel.b), ToFraction(pixel.a)};
}

// IndexOf(0, height) is the pixel count. It reads size_, which must therefore stay declared before
// pixels_.
Image::Image(int width, int height, Pixel fill)
    : size_{std::max(width, 0), std::max(height, 0)}, pixels_(AllocatePixels(IndexOf(0, size_.height), fill)) {}

Color Image::Sample(float u, float v) const {
    if (IsEmpty()) {
        return ToColor({});
    }
    const Neighbours columns(u, Width());
    const Neighbours rows(v, Height());
    const auto across = [&](int y) {
        return core::Lerp(ToColor(At(columns.first, y)), ToColor(At(columns.second, y)), columns.amount);
    };
    return core::Lerp(across(rows.first), across(rows.second), rows.amount);
}

Image Image::Resized(int width, int height) const {
    // An empty source still gives the requested size, filled with transparent pixels.
    if (IsEmpty() || width <= 0 || height <= 0) {
        return {width, height};
    }
    return ToImage(Resample(*this, {0, 0, Width(), Height()}, {width, height}, Filter::Bilinear));
}

} // namespace zentara::platform
