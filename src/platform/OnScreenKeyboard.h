#pragma once

#include "platform/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zentara::platform {

enum class KeyboardLayout : std::int32_t { Default, AsciiCapable, NumberPad, EmailAddress };

enum class KeyboardStatus : std::int32_t { Visible, Done, Cancelled, LostFocus };

/// One use of the on-screen keyboard. Its holder reads it every frame; letting go of it hides the keyboard.
struct KeyboardSession {
    std::string text; ///< What has been typed so far. The holder may replace it.
    KeyboardLayout layout = KeyboardLayout::Default;
    bool multiline = false;
    KeyboardStatus status = KeyboardStatus::Visible;
};

/// The keyboard of a touch device. While it is visible, typing edits its session and does not show in `Input`:
/// Enter is Done (a new line in a multi-line session) and Escape is Cancelled.
class OnScreenKeyboard {
public:
    bool IsSupported() const { return supported_; }
    void SetSupported(bool supported) { supported_ = supported; }

    /// Shows the keyboard; an earlier session loses the focus. Null where there is no such keyboard.
    [[nodiscard]] std::shared_ptr<KeyboardSession>
    Open(std::string text, KeyboardLayout layout = KeyboardLayout::Default, bool multiline = false);

    /// The session that is being typed into, or null.
    std::shared_ptr<KeyboardSession> VisibleSession() const;
    /// Ends the visible session, if there is one.
    void Close(KeyboardStatus status);

    /// True when the event was meant for the keyboard and has been used up.
    bool Consume(const Event& event);

private:
    bool supported_ = false;
    std::weak_ptr<KeyboardSession> session_;
};

} // namespace zentara::platform
