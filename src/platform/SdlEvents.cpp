/*
 * Turns an SDL event into the game's own Event, or into none when it is of no interest.
 * TranslateEvent is the way in: it picks a helper by the event's type, and the helper may still
 * refuse the event. Nothing is kept between calls, and what depends on the window comes in through
 * WindowMetrics. Positions leave here in pixels, whether SDL gave them in points or as fractions
 * of the window.
 */
#include "platform/SdlEvents.h"

#include <SDL.h>

#include <utility>

namespace zentara::platform {
namespace {

// Android's back button arrives as SDLK_AC_BACK and acts as Escape.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftMeta},
    {SDLK_RGUI, Key::RightMeta},
};

/// A letter key goes by its label, or by its place on a keyboard that has no Latin letters.
std::optional<Key> TranslateKey(const SDL_Keysym& key) {
    constexpr SDL_Keycode LastAscii = 0x7F;
    for (const auto& [code, named] : NamedKeys) {
        if (code == key.sym) {
            return named;
        }
    }
    // Relies on Key beginning with the 26 letters in alphabetical order: SDLK_c lies two after
    // SDLK_a and becomes the Key of value 2.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return static_cast<Key>(key.sym - SDLK_a);
    }
    // On a Cyrillic layout the key in the place of A gives U+0444, which is above ASCII, so its
    // place makes it the first letter. An ASCII label is left alone: the comma that a French
    // layout has in the place of M must not become M.
    if (key.sym > LastAscii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(key.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

// At 2 pixels per point, (100, 50) becomes (200, 100).
Vec2 ToPixels(int x, int y, const WindowMetrics& window) {
    return {static_cast<float>(x) * window.pixelsPerPoint, static_cast<float>(y) * window.pixelsPerPoint};
}

std::optional<Event> TranslateButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) {
        return std::nullopt;
    }
    return MouseButtonEvent{event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                            event.state == SDL_PRESSED, ToPixels(event.x, event.y, window)};
}

/// Fingers on a touch pad move the mouse; only those on the screen are touches.
std::optional<Event> TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const WindowMetrics& window) {
    // SDL numbers an invalid device -1 and a direct one 0, so a finger whose device is unknown
    // still passes as a touch.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
    }
    // Fingers are given from 0 to 1 across the window, so they are scaled by its pixel size and
    // not by pixelsPerPoint.
    return TouchEvent{event.fingerId, phase, {event.x * window.pixelSize.x, event.y * window.pixelSize.y}};
}

std::optional<Event> TranslateFocus(const SDL_WindowEvent& event) {
    if (event.event != SDL_WINDOWEVENT_FOCUS_GAINED && event.event != SDL_WINDOWEVENT_FOCUS_LOST) {
        return std::nullopt;
    }
    return FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
}

} // namespace

std::optional<Event> TranslateEvent(const SDL_Event& event, const WindowMetrics& window) {
    // SDL_Event is a union, so only the member that belongs to the type may be read.
    switch (event.type) {
    case SDL_MOUSEMOTION: return MouseMoveEvent{ToPixels(event.motion.x, event.motion.y, window)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, window);
    case SDL_MOUSEWHEEL:
        // Whole notches only: lists move one step for any wheel value, and a touch pad sends many small ones.
        return event.wheel.y == 0 ? std::nullopt : std::optional<Event>(WheelEvent{static_cast<float>(event.wheel.y)});
    case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began, window);
    case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved, window);
    case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is passed on as another
        // press.
        if (const std::optional<Key> key = TranslateKey(event.key.keysym)) {
            return KeyEvent{*key, event.type == SDL_KEYDOWN};
        }
        return std::nullopt;
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return TranslateFocus(event.window);
    default: return std::nullopt;
    }
}

} // namespace zentara::platform
