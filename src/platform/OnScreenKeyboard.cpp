/*
 * Turns the events of a touch device into edits of one shared session. `Open` starts a session and
 * keeps a weak pointer to it, `Consume` feeds it text and key presses, and `Strike` decides what a
 * key does. A session takes input while its status is Visible and its holder keeps it, which
 * `VisibleSession` checks for the other methods.
 */
#include "platform/OnScreenKeyboard.h"

#include "core/Text.h"

#include <utility>

namespace zentara::platform {
namespace {

void Strike(KeyboardSession& session, Key key) {
    const bool isEnter = key == Key::Enter || key == Key::KeypadEnter;
    if (key == Key::Backspace) {
        session.text = core::WithoutLastCharacter(session.text);
    } else if (key == Key::Escape) {
        session.status = KeyboardStatus::Cancelled;
    } else if (isEnter && session.multiline) {
        session.text += '\n';
    } else if (isEnter) {
        session.status = KeyboardStatus::Done;
    }
}

} // namespace

std::shared_ptr<KeyboardSession> OnScreenKeyboard::Open(std::string text, KeyboardLayout layout, bool multiline) {
    if (!supported_) {
        return nullptr;
    }
    // Must come before `session_` is replaced: the earlier holder would otherwise see Visible for
    // ever.
    Close(KeyboardStatus::LostFocus);
    auto session = std::make_shared<KeyboardSession>(KeyboardSession{std::move(text), layout, multiline});
    session_ = session;
    return session;
}

std::shared_ptr<KeyboardSession> OnScreenKeyboard::VisibleSession() const {
    const std::shared_ptr<KeyboardSession> session = session_.lock();
    return session && session->status == KeyboardStatus::Visible ? session : nullptr;
}

void OnScreenKeyboard::Close(KeyboardStatus status) {
    if (const auto session = VisibleSession()) {
        session->status = status;
    }
}

bool OnScreenKeyboard::Consume(const Event& event) {
    const auto session = VisibleSession();
    if (!session) {
        return false;
    }
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        session->text += typed->text;
        return true;
    }
    // A press is used up even if `Strike` does nothing with it. Releases pass on, so a key held
    // since before the keyboard opened can still come up in the input.
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
        Strike(*session, key->key);
        return true;
    }
    if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
        // Falls through to false, because the rest of the program needs to hear of the lost focus
        // too.
        Close(KeyboardStatus::LostFocus);
    }
    return false;
}

} // namespace zentara::platform
