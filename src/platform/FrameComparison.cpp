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

/// How far `pixel` at (x, y) of one picture is from what `other` shows around the same place, in channel steps: 0
/// when each of its channels lies between the least and the most that the other's pixels within the reach have. An
/// edge that lands a fraction of a pixel apart blends shades that lie between those of its two sides. Stops early once
/// it is known to be at most `enough`.
int Mismatch(Argb pixel, const Bitmap& other, int x, int y, int reach, int enough) {
    const int direct = ChannelDistance(pixel, other.Row(y)[x]);
    if (direct <= enough) {
        return direct;
    }
    const int top = std::max(0, y - reach);
    const int bottom = std::min(other.size.height - 1, y + reach);
    const int left = std::max(0, x - reach);
    const int right = std::min(other.size.width - 1, x + reach);
    int outside = 0;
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
        outside = std::max({outside, least - value, value - most});
    }
    return std::min(direct, outside);
}

Argb Faded(Argb pixel) {
    constexpr Argb HalfOfEachChannel = 0x7F7F7F;
    return OpaqueBlack | (pixel >> 1 & HalfOfEachChannel);
}

} // namespace

FrameTolerance BackEndTolerance() {
    return {.colour = 24, .reach = 1, .strayPixels = 4, .faintColour = 8, .faintPixels = 64};
}

FrameDifference CompareFrames(const Bitmap& first, const Bitmap& second, const FrameTolerance& tolerance) {
    if (first.size != second.size) {
        throw std::invalid_argument("Only pictures of one size can be compared.");
    }
    constexpr Argb Red = 0xFFFF0000;
    constexpr Argb Orange = 0xFFFF9900;
    FrameDifference difference{.picture = Bitmap(first.size)};
    difference.picture.isOpaque = true;
    PixelRect& bounds = difference.bounds;
    bounds = {first.size.width, first.size.height, 0, 0};
    for (int y = 0; y < first.size.height; ++y) {
        Argb* shown = difference.picture.Row(y);
        for (int x = 0; x < first.size.width; ++x) {
            const int mismatch =
                std::max(Mismatch(first.Row(y)[x], second, x, y, tolerance.reach, tolerance.faintColour),
                         Mismatch(second.Row(y)[x], first, x, y, tolerance.reach, tolerance.faintColour));
            if (mismatch <= tolerance.faintColour) {
                shown[x] = Faded(first.Row(y)[x]);
                continue;
            }
            ++difference.faintlyUnmatched;
            shown[x] = Orange;
            if (mismatch > tolerance.colour) {
                ++difference.unmatched;
                shown[x] = Red;
            }
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
        }
    }
    if (difference.faintlyUnmatched == 0) {
        bounds = {};
    }
    return difference;
}

} // namespace zentara::platform
