/*
 * Shows the rules page and returns to the menu through its back button or Escape; the Navigation
 * passed in must outlive the screen.
 */
#pragma once

#include "ui/Clicks.h"
#include "ui/Navigation.h"
#include "ui/Screen.h"

namespace zentara::game {

/// The rules in brief.
class HelpScreen final : public ui::Screen {
public:
    explicit HelpScreen(ui::Navigation& navigation) : navigation_(navigation) {}

    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;
    void OnEscape() override { navigation_.Show(ui::ScreenMode::Menu); }

private:
    ui::Navigation& navigation_;
    ui::Clicks clicks_;
};

} // namespace zentara::game
