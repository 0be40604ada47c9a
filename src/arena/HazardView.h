#pragma once

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct Bombardment;

/// The announced strip, and the missiles that fall on it.
void DrawArenaHazard(ui::Gui& gui, const Bombardment& hazard);

} // namespace zentara::arena
