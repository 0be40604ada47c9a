#pragma once

namespace zentara::assets {
class ArenaArt;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct DuelState;

/// The drop with its labels and claims, and what the last special one held.
void DrawArenaSupply(ui::Gui& gui, const assets::ArenaArt& art, const DuelState& duel);

} // namespace zentara::arena
