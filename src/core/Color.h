/*
 * Colours as four floats that can be built, tinted and blended in constant expressions. The last
 * lines offer Color and Rgb in the outer namespace too.
 */
#pragma once

#include "core/Math.h"

namespace zentara::core {

/// Red, green, blue and straight alpha, each in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // White leaves a colour as it is; a tint with alpha 0.5 halves the alpha.
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// A colour from components in 0..255.
constexpr Color Rgb(int red, int green, int blue, int alpha = 255) {
    // Nothing is clamped: 255 gives exactly 1, and 510 would give 2.
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

constexpr Color Lerp(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
// Black underneath, so a blend from here also passes through darker colours; WithAlpha(0) on the
// other colour keeps its hue.
inline constexpr Color Transparent{0, 0, 0, 0};

} // namespace zentara::core

namespace zentara {
using core::Color;
using core::Rgb;
} // namespace zentara
