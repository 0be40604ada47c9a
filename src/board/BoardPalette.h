#pragma once

#include "ui/Palette.h"

namespace zentara::board {

inline constexpr Color Gold = Rgb(255, 211, 82); ///< Inspection, terrain cards and unit abilities.

// The boxes of the side panel.
inline constexpr Color BoxFill = Rgb(4, 24, 37);
inline constexpr Color BoxBorder = Rgb(18, 53, 72);

// An officer's button and the cells it marks share a colour.
inline constexpr Color LyraViolet = Rgb(181, 91, 255);
inline constexpr Color TaliaGreen = Rgb(72, 230, 186);
inline constexpr Color CassianRed = Rgb(255, 82, 52);
inline constexpr Color MaraCrimson = Rgb(224, 67, 104);

} // namespace zentara::board
