#pragma once

#include "arena/Side.h"

namespace zentara::assets {
struct Assets;
}

namespace zentara::platform {
class Canvas;
}

namespace zentara::rules {
class UnitState;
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

/// Asks ahead for the pixels of the figure in which a unit that may soon fight is drawn.
void FetchArenaUnitAhead(platform::Canvas& canvas, const assets::Assets& assets, const rules::UnitState& unit);

} // namespace zentara::arena
