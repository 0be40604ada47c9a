#pragma once

#include "protocol/Chat.h"
#include "ui/Styles.h"

#include <array>
#include <string>
#include <string_view>

namespace zentara::ui {
class Gui;
}

// What the chat's window and its list have in common.
namespace zentara::social {

inline constexpr ui::Style ChatBodyStyle = ui::ControlHintStyle.WithSize(19).Wrapped().Aligned(ui::Align::UpperLeft);
inline constexpr ui::Style ChatNameStyle = ChatBodyStyle.WithSize(17).Bold().Wrapped(false).WithColor(ui::Cyan);

struct ChatSmiley {
    std::string_view text;
    std::string_view fallback; ///< Shown where the fonts lack it; what is sent is always the text.
};

inline constexpr std::array<ChatSmiley, 6> ChatSmileys{
    {{"☺", ":)"}, {";)", ";)"}, {":D", ":D"}, {"♥", "<3"}, {"★", "*"}, {"♫", "~music~"}}};

std::string ChatSmileyDisplay(const ui::Gui& gui, std::string_view text);
/// A system message comes in both languages.
std::string ChatMessageDisplayText(const protocol::ChatMessage& message);

void DrawChatButton(ui::Gui& gui, Rect rect, std::string_view label, bool selected, bool enabled);

} // namespace zentara::social
