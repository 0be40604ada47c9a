#pragma once

namespace zentara::assets {
class UnitArt;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct DuelState;

/// Lyra's gate, Talia's drones and Elara's soldiers, as far as they are out.
void DrawOfficerEffects(ui::Gui& gui, const assets::UnitArt& art, const DuelState& duel);

} // namespace zentara::arena
