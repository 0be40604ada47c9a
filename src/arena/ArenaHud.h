#pragma once

#include <string_view>

namespace zentara::ui {
class Gui;
}

// All that the arena screen shows around and above the field.
namespace zentara::arena {

struct ArenaDashState;
struct Bout;
struct Fighter;
struct FighterInput;

/// One side's name and meters.
void DrawArenaHud(ui::Gui& gui, const Fighter& fighter, std::string_view name);

void DrawControlHint(ui::Gui& gui, bool twoPlayers);

/// The backdrops paint both buttons; this lights them up, or dims the retreat.
void DrawArenaButtons(ui::Gui& gui, bool mayRetreat);

void DrawTouchControls(ui::Gui& gui, const FighterInput& touch, const ArenaDashState& dash);
void DrawPauseOrCountdown(ui::Gui& gui, const Bout& bout);

} // namespace zentara::arena
