#pragma once

#include "core/Clock.h"
#include "core/Geometry.h"
#include "platform/Input.h"
#include "ui/DesignCanvas.h"

#include <array>
#include <optional>
#include <string>

namespace zentara::platform {
class Clipboard;
class Fonts;
class OnScreenKeyboard;
class Platform;
} // namespace zentara::platform

namespace zentara::ui {

using platform::Key;

/// What the player does in this frame, in design coordinates. Asking changes nothing, so any number of
/// handlers may ask the same. "The pointer" is the left mouse button or else the first finger that qualifies.
class Input {
public:
    /// A live view of both: one Input serves for the whole run.
    Input(platform::Platform& device, const core::Clock& clock) : device_(&device), clock_(&clock) {}

    // The pointer.

    std::optional<Vec2> PointerPress() const;
    std::optional<Vec2> HeldPointer() const;
    std::optional<Vec2> PointerRelease() const;
    /// True when the pointer went down inside the rectangle in this frame.
    bool Pressed(Rect rect) const;

    /// The held pointer, else the mouse; none on a touch screen that is not being touched.
    std::optional<Vec2> HoverPoint() const;
    bool Hovers(Rect rect) const;
    std::optional<Vec2> RightPress() const;
    /// Notches turned in this frame; positive is up.
    float Wheel() const;
    /// Every finger slot; an unused one has the phase None.
    std::array<platform::Touch, platform::TouchSlotCount> Touches() const;

    // The keyboard.

    bool Pressed(Key key) const { return Raw().Pressed(key); }
    bool Held(Key key) const { return Raw().Held(key); }
    bool PressedOrRepeated(Key key) const { return Raw().PressedOrRepeated(key); }
    bool EnterPressed() const { return Raw().EnterPressed(); }
    bool Shift() const { return Raw().Shift(); }
    /// Ctrl or Command, but not the Ctrl and Alt pair with which some layouts type characters.
    bool Ctrl() const;
    /// The characters typed in this frame, without control characters and shortcuts.
    std::u32string TypedText() const;

    // The frame and the device.

    const core::Clock& GetClock() const { return *clock_; }
    DesignCanvas GetDesignCanvas() const;
    /// The screen is at least as wide as high.
    bool IsLandscape() const;
    /// In screen pixels.
    Rect SafeArea() const;
    /// The devices as the platform reports them, in screen pixels.
    const platform::Input& Raw() const;
    platform::Clipboard& GetClipboard() const;
    platform::OnScreenKeyboard& GetKeyboard() const;
    platform::Fonts& GetFonts() const;

    /// The same input for controls that are drawn under `gui.Transformed(transform)`.
    Input Transformed(const platform::Transform& transform) const;

private:
    std::optional<Vec2> FindPointer(bool platform::ButtonState::*state) const;
    Vec2 ToLocal(Vec2 screenPoint) const;

    platform::Platform* device_;
    const core::Clock* clock_;
    platform::Transform designToLocal_;
};

} // namespace zentara::ui
