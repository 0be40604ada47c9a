#pragma once

#include "arena/Side.h"

namespace zentara::assets {
struct Assets;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct Bout;
struct Fighter;

void DrawArenaDashTrail(ui::Gui& gui, const Fighter& fighter);
void DrawArenaShield(ui::Gui& gui, const Fighter& fighter);

/// The animated figure, turned towards its enemy, and its hit bar.
void DrawArenaUnit(ui::Gui& gui, const assets::Assets& assets, const Bout& bout, Side side);

} // namespace zentara::arena
