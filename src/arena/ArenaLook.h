#pragma once

#include "arena/Side.h"
#include "ui/Gui.h"

#include <string>

// What the drawing of the arena's parts has in common.
namespace zentara::arena {

inline constexpr ui::Style CaptionStyle = ui::SmallStyle.Aligned(ui::Align::MiddleCenter).Wrapped(false);

/// Bars and trails tell attacker from defender; bullets and claims tell the players apart.
constexpr Color FighterColor(Side side) {
    return side == Side::Attacker ? ui::Cyan : ui::Orange;
}

/// A sine that stays smooth however large the game time in its argument has grown.
float Wave(double radians);

/// To one decimal.
std::string Tenths(float value);

/// The left part of the rectangle.
Rect Filled(Rect bar, float fraction);

/// A text on a dark plate of its own size, which can be read on any ground. It is kept within the field's width.
void DrawFieldLabel(ui::Gui& gui, Vec2 centre, std::string_view text);

/// The picture fitted into the box, mirrored if need be.
void DrawFigure(ui::Gui& gui, Rect box, const platform::Texture& texture, bool mirrored);

} // namespace zentara::arena
