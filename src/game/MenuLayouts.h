#pragma once

#include "game/MenuParts.h"

// The three forms of the main menu. Of the areas, the first that holds a press acts.
namespace zentara::game {

/// Buttons over a backdrop that fills the canvas.
namespace LandscapeMenu {
std::vector<MenuArea> Areas(MenuParts& menu);
void Draw(ui::Gui& gui, const MenuParts& menu, const platform::Texture& particle);
} // namespace LandscapeMenu

/// For a window that is higher than wide; most of its buttons are painted into the backdrop.
namespace UprightMenu {
std::vector<MenuArea> Areas(MenuParts& menu);
void Draw(ui::Gui& gui, MenuParts& menu);
} // namespace UprightMenu

/// Ordinary buttons, for a game without backdrops.
namespace FallbackMenu {
std::vector<MenuArea> Areas(MenuParts& menu);
void Draw(ui::Gui& gui, const MenuParts& menu);
} // namespace FallbackMenu

} // namespace zentara::game
