#pragma once

namespace zentara::ui {

class Gui;
class Input;

/// One screen of the game. Each frame, one screen or popup gets the input; then all that show are drawn.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// Acts on this frame's pointer and keys.
    virtual void UpdateInput(Input& /*input*/) {}

    /// Shows the present state. Never acts on input, and may be called while a popup has it.
    virtual void Draw(Gui& gui) = 0;

    /// Called after UpdateInput in a frame in which Escape was pressed.
    virtual void OnEscape() {}

    /// Called before UpdateInput for each character typed since the last frame.
    virtual void OnTextInput(char32_t /*character*/) {}
};

/// A window over the current screen that takes the input for as long as it is open.
class Popup : public Screen {
public:
    [[nodiscard]] virtual bool IsOpen() const = 0;
};

} // namespace zentara::ui
