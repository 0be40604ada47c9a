#pragma once

#include "platform/Image.h"

// Turns a flat terrain pattern into a tile that can lie beside the rendered ones.
namespace zentara::assets {

inline constexpr int ReliefSide = 256;

/// The pattern, enlarged, with the light and dark of `surface` but none of its colour. `surface` may be empty.
platform::Image WithGrain(const platform::Image& pattern, const platform::Image& surface);

/// Raises the stronghold's walls, towers and keep from its enlarged pattern, and lights them from the upper left.
platform::Image WithFortress(platform::Image ground);

} // namespace zentara::assets
