#pragma once

#include "core/Geometry.h"

#include <functional>

namespace zentara::ui {

class Gui;
class Input;

/// Touch buttons that are anchored to the device's safe area instead of the design canvas.
/// It starts with the language button alone.
class MobileActionOverlay {
public:
    MobileActionOverlay(std::function<void()> toggleLanguage, std::function<void()> retreat);

    /// Hides the language button, and shows the retreat button while a human attacks in the arena.
    void Refresh(bool arena, bool humanControlsAttacker);

    /// True when a button took this frame's press.
    bool UpdateInput(const Input& input);
    /// Draws in screen pixels, so it is called after the Gui's frame has ended.
    void Draw(Gui& gui) const;

private:
    std::function<void()> toggleLanguage_;
    std::function<void()> retreat_;
    bool showsLanguage_ = true;
    bool showsRetreat_ = false;
};

} // namespace zentara::ui
