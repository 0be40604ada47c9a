#pragma once

#include "platform/Bitmap.h"
#include "platform/Texture.h"

namespace zentara::platform {

/// Scales the part `source` of an image (its edges in pixels; right before left or bottom above top mirrors).
/// Nothing from outside that part bleeds in, and transparent pixels lend no colour.
Bitmap Resample(const Image& image, PixelRect source, PixelSize size, Filter filter);

} // namespace zentara::platform
