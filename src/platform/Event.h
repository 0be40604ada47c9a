#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>

namespace zentara::platform {

// clang-format off
enum class Key : std::int32_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, KeypadEnter, Escape, Tab, Backspace, Delete,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta,
};
// clang-format on
inline constexpr int KeyCount = static_cast<int>(Key::RightMeta) + 1;

enum class MouseButton : std::int32_t { Left, Right };

enum class TouchPhase : std::int32_t { None, Began, Moved, Stationary, Ended, Cancelled };

// Positions are screen pixels from the top-left corner.

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = false;
    Vec2 position;
};

struct WheelEvent {
    float notches = 0; ///< Positive is up, away from the user.
};

struct TouchEvent {
    std::int64_t finger = 0; ///< Any number that stays the same while the finger is down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// A `down` for a key that is already held is the keyboard's auto-repeat.
struct KeyEvent {
    Key key = Key::Space;
    bool down = false;
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool focused = true;
};

/// Something the user did. The window makes these from the system's events; tests make them directly.
using Event = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent, FocusEvent>;

} // namespace zentara::platform
