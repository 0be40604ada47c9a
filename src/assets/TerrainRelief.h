#pragma once

#include "platform/Image.h"

// Turns a flat terrain pattern into a tile that can lie beside the rendered ones.
namespace zentara::assets {

inline constexpr int ReliefSide = 256;

/// The pattern, enlarged, as if painted on `surface`, which may be empty.
platform::Image WithGrain(const platform::Image& pattern, const platform::Image& surface);

/// Raises the stronghold's walls, towers and keep from its enlarged pattern, and lights them from the upper left.
platform::Image WithFortress(platform::Image ground);

} // namespace zentara::assets
