#pragma once

#include "game/MenuParts.h"
#include "ui/Clicks.h"
#include "ui/Screen.h"

namespace zentara::game {

/// The first screen. Its layout follows the window's shape and the backdrops that exist.
class MainMenu final : public ui::Screen {
public:
    /// A plain menu does without the backdrops even if they exist.
    MainMenu(MenuParts parts, bool plain);

    MenuLinks& Links() { return parts_.links; }

    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;
    void OnEscape() override { parts_.Quit(); }

private:
    enum class Layout { Landscape, Upright, Fallback };

    Layout ChooseLayout(const ui::Input& input) const;
    std::vector<MenuArea> AreasOf(Layout layout);

    MenuParts parts_;
    bool plain_;
    ui::Clicks clicks_;
    platform::Texture menuParticleTexture_;
};

} // namespace zentara::game
