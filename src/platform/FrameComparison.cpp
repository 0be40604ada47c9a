#include "platform/FrameComparison.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace zentara::platform {
namespace {

int Channel(Argb pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

int ChannelDistance(Argb first, Argb second) {
    int largest = 0;
    for (const int shift : {0, 8, 16}) {
        largest = std::max(largest, std::abs(Channel(first, shift) - Channel(second, shift)));
    }
    return largest;
}

/// Whether `pixel` at (x, y) of one picture could be what `other` shows around the same place: each of its channels
/// lies between the least and the most that the other's pixels within the reach have, give or take the tolerance. An
/// edge that lands a fraction of a pixel apart blends shades that lie between those of its two sides.
bool HasMatch(Argb pixel, const Bitmap& other, int x, int y, const FrameTolerance& tolerance) {
    if (ChannelDistance(pixel, other.Row(y)[x]) <= tolerance.colour) {
        return true;
    }
    const int top = std::max(0, y - tolerance.reach);
    const int bottom = std::min(other.size.height - 1, y + tolerance.reach);
    const int left = std::max(0, x - tolerance.reach);
    const int right = std::min(other.size.width - 1, x + tolerance.reach);
    for (const int shift : {0, 8, 16}) {
        int least = 255;
        int most = 0;
        for (int row = top; row <= bottom; ++row) {
            const Argb* pixels = other.Row(row);
            for (int column = left; column <= right; ++column) {
                least = std::min(least, Channel(pixels[column], shift));
                most = std::max(most, Channel(pixels[column], shift));
            }
        }
        const int value = Channel(pixel, shift);
        if (value < least - tolerance.colour || value > most + tolerance.colour) {
            return false;
        }
    }
    return true;
}

Argb Faded(Argb pixel) {
    constexpr Argb HalfOfEachChannel = 0x7F7F7F;
    return OpaqueBlack | (pixel >> 1 & HalfOfEachChannel);
}

} // namespace

FrameTolerance BackEndTolerance() {
    return {.colour = 24, .reach = 1, .strayPixels = 4};
}

FrameDifference CompareFrames(const Bitmap& first, const Bitmap& second, const FrameTolerance& tolerance) {
    if (first.size != second.size) {
        throw std::invalid_argument("Only pictures of one size can be compared.");
    }
    constexpr Argb Red = 0xFFFF0000;
    FrameDifference difference{.picture = Bitmap(first.size)};
    difference.picture.isOpaque = true;
    PixelRect& bounds = difference.bounds;
    bounds = {first.size.width, first.size.height, 0, 0};
    for (int y = 0; y < first.size.height; ++y) {
        Argb* shown = difference.picture.Row(y);
        for (int x = 0; x < first.size.width; ++x) {
            if (HasMatch(first.Row(y)[x], second, x, y, tolerance) &&
                HasMatch(second.Row(y)[x], first, x, y, tolerance)) {
                shown[x] = Faded(first.Row(y)[x]);
                continue;
            }
            ++difference.unmatched;
            shown[x] = Red;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
        }
    }
    if (difference.unmatched == 0) {
        bounds = {};
    }
    return difference;
}

} // namespace zentara::platform
