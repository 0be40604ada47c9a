/*
 * Turns a screen, or a pair of update and draw functions, into the two frame callbacks that the
 * base driver runs, feeding them the driver's own input and gui.
 */
#include "support/screen/ScreenDriver.h"

namespace zentara::support {

void ScreenDriver::Show(ui::Screen& screen) {
    const auto update = [&screen](ui::Input& input) {
        for (const char32_t character : input.TypedText())
            screen.OnTextInput(character);
        screen.UpdateInput(input);
        if (input.Pressed(ui::Key::Escape))
            screen.OnEscape();
    };
    Show(update, [&screen](ui::Gui& gui) { screen.Draw(gui); });
}

void ScreenDriver::Show(std::function<void(ui::Input&)> update, std::function<void(ui::Gui&)> draw) {
    const auto updateFrame = [this, update = std::move(update)] {
        if (update)
            update(input_);
    };
    const auto drawFrame = [this, draw = std::move(draw)](platform::Canvas&) {
        // Nothing reads the frame, but it is named so that it lives until draw has returned.
        const auto frame = gui_.BeginFrame();
        draw(gui_);
    };
    Run(updateFrame, drawFrame);
}

} // namespace zentara::support
