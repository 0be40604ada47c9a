#pragma once

#include "platform/Image.h"

#include <array>
#include <optional>
#include <string_view>

namespace zentara::protocol {
struct ArmyColorRegionData;
}

namespace zentara::assets {

/// "#RRGGBB", its forms with one digit a channel or with alpha, and the basic HTML colour names.
std::optional<Color> ParseColor(std::string_view text);

/// A colour that runs from one end of a region to the other.
struct Paint {
    Color from;
    Color to;
    Vec2 direction;

    /// A colour that cannot be read is white.
    static Paint Of(const protocol::ArmyColorRegionData& region);

    bool operator==(const Paint&) const = default;
};

/// The paints of a sprite's body, under-structure and accents.
using Livery = std::array<Paint, 3>;

/// Repaints the three colour families of a sprite (see art/README.md) and keeps its shading, outline and shadow.
platform::Image Recolor(const platform::Image& sprite, const Livery& livery);

} // namespace zentara::assets
