/*
 * Chooses one of three layouts anew for each input update and each draw, and leaves the areas and
 * the drawing to that layout's functions. Because both go through ChooseLayout, what can be
 * pressed follows the same rule as what is seen.
 */
#include "game/MainMenu.h"

#include "game/MenuLayouts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::game {

MainMenu::MainMenu(MenuParts parts, bool plain)
    : parts_(std::move(parts)), plain_(plain), menuParticleTexture_(ui::MakeSoftParticleTexture()) {}

void MainMenu::UpdateInput(ui::Input& input) {
    clicks_.Update(input);
    const auto press = input.PointerPress();
    for (const MenuArea& area : AreasOf(ChooseLayout(input))) {
        const bool pressed = press && area.rect.Contains(*press);
        // The list's order decides where areas overlap. The loop ends at the first area that acts,
        // so an action that changes the menu cannot trigger a second one in the same update.
        if (area.actsOnClick ? clicks_.Clicked(area.rect) : pressed)
            return area.act();
        // A button that is pressed hides what lies beneath it, even before it acts.
        if (pressed)
            return;
    }
}

void MainMenu::Draw(ui::Gui& gui) {
    switch (ChooseLayout(gui.GetInput())) {
    case Layout::Landscape: return LandscapeMenu::Draw(gui, parts_, menuParticleTexture_);
    case Layout::Upright: return UprightMenu::Draw(gui, parts_);
    case Layout::Fallback: return FallbackMenu::Draw(gui, parts_);
    }
}

MainMenu::Layout MainMenu::ChooseLayout(const ui::Input& input) const {
    if (plain_)
        return Layout::Fallback;
    // A wide window without its own backdrop is not sent straight to the plain menu: it still gets
    // the upright layout if that backdrop exists.
    if (input.IsLandscape() && parts_.pictures.Get(assets::Picture::MenuLandscapeBackdrop))
        return Layout::Landscape;
    return parts_.pictures.Get(assets::Picture::MenuBackdrop) ? Layout::Upright : Layout::Fallback;
}

std::vector<MenuArea> MainMenu::AreasOf(Layout layout) {
    switch (layout) {
    case Layout::Landscape: return LandscapeMenu::Areas(parts_);
    case Layout::Upright: return UprightMenu::Areas(parts_);
    case Layout::Fallback: break;
    }
    return FallbackMenu::Areas(parts_);
}

} // namespace zentara::game
