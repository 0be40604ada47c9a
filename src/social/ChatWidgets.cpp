/*
 * Holds the drawing and text helpers for chat: smileys the fonts can show, the right language for
 * a message, and a button with its states.
 */
#include "social/ChatWidgets.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "ui/Gui.h"

namespace zentara::social {

std::string ChatSmileyDisplay(const ui::Gui& gui, std::string_view text) {
    std::string shown(text);
    for (const ChatSmiley& smiley : ChatSmileys) {
        // Tests the first character alone; for ";)" that is harmless, as text and fallback are
        // equal.
        if (!gui.HasGlyph(core::ToUtf32(smiley.text).front()))
            shown = core::ReplaceAll(shown, smiley.text, smiley.fallback);
    }
    return shown;
}

std::string ChatMessageDisplayText(const protocol::ChatMessage& message) {
    // One filled translation is enough; a system message with neither falls back to its plain
    // text.
    const bool isTranslated =
        message.IsSystem && !(core::IsBlank(message.TextGerman) && core::IsBlank(message.TextEnglish));
    return isTranslated ? T(message.TextGerman, message.TextEnglish) : message.Text;
}

void DrawChatButton(ui::Gui& gui, Rect rect, std::string_view label, bool selected, bool enabled) {
    constexpr Color DisabledText = Rgb(92, 116, 128);
    // Disabled outranks selected for the text colour, though the underline below still appears.
    const Color color = !enabled ? DisabledText : selected ? ui::Orange : ui::ActionText;
    gui.Label(rect, {}, ui::PvpPopupButtonStyle);
    // Clear of the frame's inner line: a longer label is set smaller instead.
    constexpr float SidePadding = 16;
    gui.Label(rect, label, ui::PopupActionStyle.WithColor(color).Wrapped(false).Padded(SidePadding, SidePadding, 0, 0));
    if (selected)
        gui.DrawSolidRect({rect.x + 14, rect.Bottom() - 3, rect.width - 28, 2}, ui::Orange);
}

} // namespace zentara::social
