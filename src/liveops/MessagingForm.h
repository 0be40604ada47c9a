/*
 * Provides the window rectangles and the text field behaviour that the messaging forms have in
 * common.
 */
#pragma once

#include "protocol/Messaging.h"
#include "ui/TextEditor.h"

// What the forms for online notifications and system messages share.
namespace zentara::liveops {

inline constexpr Rect MessagingFormRect{120, 55, 1040, 580};
inline constexpr Rect MessagingFormTitleRect{300, 85, 680, 55};

// The argument decides only whether a field has several lines. Callers get their own copy and may
// change it, as the webhook field does with its limit.
inline ui::TextEditorOptions MessagingFieldOptions(bool wraps) {
    return {.limit = protocol::MaxMessagingTextLength,
            .multiLine = wraps,
            .selecting = ui::Selecting::All,
            .copying = ui::Copying::SelectionOrWhole,
            .enter = ui::EnterKey::Ignored,
            .pressSetsCaret = false,
            .caretBlinks = false,
            .selectAllKeepsCaret = true};
}

} // namespace zentara::liveops
