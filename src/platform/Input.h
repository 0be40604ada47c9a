#pragma once

#include "core/Geometry.h"
#include "platform/Event.h"

#include <array>
#include <cstddef>
#include <string>

namespace zentara::platform {

/// A button, key or finger in one frame.
struct ButtonState {
    bool pressed = false;  ///< Went down in this frame.
    bool held = false;     ///< Is down, the frame in which it went down included.
    bool released = false; ///< Went up in this frame.
    bool repeated = false; ///< Keys only: the keyboard's auto-repeat struck in this frame.
};

struct Mouse {
    Vec2 position;
    ButtonState left;
    ButtonState right;
    float wheel = 0; ///< Notches turned in this frame; positive is up.
};

/// One finger slot. A finger keeps its slot from the frame it lands to the frame it lifts.
struct Touch {
    int id = 0; ///< Positive, and new for every touch.
    TouchPhase phase = TouchPhase::None;
    Vec2 position;
    ButtonState press; ///< A cancelled touch stops being held without being released.
};

inline constexpr std::size_t TouchSlotCount = 10;

/// What the user is doing in this frame, as plain data. Positions are screen pixels from the top-left corner.
/// A frame brings at most one key stroke or click; `InputQueue` keeps faster ones for the next frames.
struct Input {
    Mouse mouse;
    std::array<Touch, TouchSlotCount> touches;
    std::array<ButtonState, KeyCount> keys;
    std::string typedText; ///< UTF-8.

    bool hasMouse = true;
    bool hasKeyboard = true;
    bool hasTouchscreen = false;
    bool hasFocus = true;

    const ButtonState& State(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    bool Pressed(Key key) const { return State(key).pressed; }
    bool Held(Key key) const { return State(key).held; }
    bool Released(Key key) const { return State(key).released; }
    bool PressedOrRepeated(Key key) const { return State(key).pressed || State(key).repeated; }
    bool EnterPressed() const { return Pressed(Key::Enter) || Pressed(Key::KeypadEnter); }

    bool Shift() const { return Held(Key::LeftShift) || Held(Key::RightShift); }
    bool Ctrl() const { return Held(Key::LeftCtrl) || Held(Key::RightCtrl); }
    bool Alt() const { return Held(Key::LeftAlt) || Held(Key::RightAlt); }
    bool Meta() const { return Held(Key::LeftMeta) || Held(Key::RightMeta); }

    /// The first slot; a finger that lands on an untouched screen always gets it.
    const Touch& PrimaryTouch() const { return touches.front(); }
};

} // namespace zentara::platform
