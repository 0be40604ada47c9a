#pragma once

#include "support/screen/Driver.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Screen.h"

namespace zentara::support {

/// A Driver for one screen, popup or control on the design canvas, without the game around it.
class ScreenDriver : public Driver {
public:
    using Driver::Driver;

    /// Hands the screen its typed text, input and Escape as the game does. It must outlive its frames.
    void Show(ui::Screen& screen);
    /// `update` may be empty.
    void Show(std::function<void(ui::Input&)> update, std::function<void(ui::Gui&)> draw);

    ui::Input& GetInput() { return input_; }
    ui::Gui& GetGui() { return gui_; }

private:
    ui::Input input_{GetPlatform(), GetClock()};
    ui::Gui gui_{GetPlatform(), input_};
};

} // namespace zentara::support
