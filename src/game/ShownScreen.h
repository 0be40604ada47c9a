#pragma once

#include "ui/Navigation.h"

#include <optional>

namespace zentara::core {
class Clock;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::game {

class ScreenRouter;

/// The screen that the player sees, which lags behind the navigation's while a new screen's pictures are made: the
/// new one shows from the first frame in which it has every picture that it draws, and the one before stays on
/// until then, drawn as it would be, but for `LongestWaitSeconds` at most, so that a picture that is slow or fails
/// never holds up play. A screen's state is live at once; only its drawing waits. Meanwhile neither screen takes
/// the input, since the player sees the one and the other is not there yet; popups take it as ever.
class ShownScreen {
public:
    ShownScreen(const ui::Navigation& navigation, const core::Clock& clock) : navigation_(navigation), clock_(clock) {}

    /// Draws the screen that shows in this frame, deciding first whether the new one may.
    void Draw(ui::Gui& gui, const ScreenRouter& router);

    /// Until the navigation's screen is drawn; never when no picture can be missing.
    bool IsWaiting() const { return shown_ && *shown_ != navigation_.Current() && mayWait_; }
    std::optional<ui::ScreenMode> Shown() const { return shown_; }

    static constexpr double LongestWaitSeconds = 0.5;

private:
    /// Draws the screen unseen, which asks for what it lacks.
    static bool HasAllPictures(ui::Gui& gui, const ScreenRouter& router, ui::ScreenMode screen);
    void Show(ui::ScreenMode screen);

    const ui::Navigation& navigation_;
    const core::Clock& clock_;
    std::optional<ui::ScreenMode> shown_; ///< None before the first frame.
    std::optional<double> waitingSince_;  ///< Unscaled time.
    bool mayWait_ = false;
};

} // namespace zentara::game
