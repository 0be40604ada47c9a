#pragma once

#include "core/Color.h"

namespace zentara::ui {

inline constexpr Color Background = Rgb(8, 14, 24);
inline constexpr Color Cyan = Rgb(45, 225, 255);   ///< The Alliance, and accents.
inline constexpr Color Orange = Rgb(255, 141, 55); ///< The Didurizi.
inline constexpr Color MenuText = Rgb(255, 238, 188);
inline constexpr Color MenuYellow = Rgb(255, 202, 72);
inline constexpr Color MenuRed = Rgb(255, 92, 64);

using core::Black;
using core::Transparent;
using core::White;

inline constexpr Color ActionText = Rgb(255, 235, 185); ///< Dialog buttons and the board's panels.
inline constexpr Color PopupFill = Rgb(3, 15, 26, 252); ///< The inside of most popup windows.

} // namespace zentara::ui
