#pragma once

#include "platform/Bitmap.h"

#include <span>

namespace zentara::platform {

class Typefaces;
struct Letter;

/// Letters of one line in white, `scale` pixels to a unit. The bitmap's offset leads from the start of the line's
/// baseline to its top-left corner.
Bitmap RasteriseLetters(Typefaces& typefaces, std::span<const Letter> letters, float scale);

} // namespace zentara::platform
