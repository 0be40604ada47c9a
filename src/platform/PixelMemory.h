#pragma once

#include <cstddef>
#include <vector>

// Touching a large picture's memory for the first time costs more than decoding it, unless it comes in huge pages.
namespace zentara::platform {

/// Only advice to the system, and none for a block too small to hold such a page.
void PreferHugePages(void* block, std::size_t bytes);

/// Does the same for all that SDL allocates from now on, such as its decoders' surfaces.
void PreferHugePagesInSdl();

template <class PixelType>
std::vector<PixelType> AllocatePixels(std::size_t count, PixelType fill = {}) {
    std::vector<PixelType> pixels;
    pixels.reserve(count);
    PreferHugePages(pixels.data(), count * sizeof(PixelType));
    pixels.assign(count, fill);
    return pixels;
}

} // namespace zentara::platform
