#pragma once

#include "core/Geometry.h"

namespace zentara::assets {
class Pictures;
}
namespace zentara::ui {
class Gui;
}

// The side panel's icons: a cell of an atlas, or a few bars where that picture is missing.
namespace zentara::board {

// Both are in the order of their atlas.
enum class BoardButtonIcon { Swords, Castle, Speaker, Count };
enum class BoardStatIcon { Heart, Sword, Shield, Boot, Count };

void DrawBoardButtonIcon(ui::Gui& gui, Rect box, const assets::Pictures& pictures, BoardButtonIcon icon);
void DrawBoardStatIcon(ui::Gui& gui, Rect box, const assets::Pictures& pictures, BoardStatIcon icon);

/// Always made of bars, 32 high.
void DrawSpeakerIcon(ui::Gui& gui, Vec2 corner, bool loud);

} // namespace zentara::board
