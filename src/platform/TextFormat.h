#pragma once

#include <cstdint>

namespace zentara::platform {

// clang-format off
enum class TextAnchor : std::int32_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// How a text is set into its box.
struct TextFormat {
    float size = 16; ///< The em size, in the units of the box.
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false; ///< Breaks at blanks and hyphens, and inside a word that is wider than the box.
    bool richText = false; ///< Reads <b>, <i> and <size=N>. Never for text that a player wrote.
    bool clip = false;     ///< Cuts off what does not fit the box.

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace zentara::platform
