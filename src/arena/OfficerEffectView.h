#pragma once

#include "arena/Side.h"

namespace zentara::assets {
class UnitArt;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct DuelState;

/// Lyra's gate, Talia's drones or Elara's soldiers, whichever the side has out.
void DrawOfficerEffects(ui::Gui& gui, const assets::UnitArt& art, const DuelState& duel, Side side);

} // namespace zentara::arena
