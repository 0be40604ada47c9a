#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Positions here are byte offsets into UTF-8 text. One beyond the text counts as its end, and every result lies at
// the start of a character.
namespace zentara::ui {

struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

/// The anchor is the selection's other end, if one was begun.
bool HasTextSelection(std::optional<std::size_t> anchor, std::size_t cursor);
/// Empty, at the cursor, without a selection.
TextRange TextSelectionRange(std::optional<std::size_t> anchor, std::size_t cursor);
std::string_view SelectedText(std::string_view value, std::optional<std::size_t> anchor, std::size_t cursor,
                              bool wholeTextWhenEmpty);

std::size_t PreviousCharacterBoundary(std::string_view value, std::size_t cursor);
std::size_t NextCharacterBoundary(std::string_view value, std::size_t cursor);

/// The start of the word before the cursor, and of the one after it.
std::size_t PreviousWordBoundary(std::string_view value, std::size_t cursor);
std::size_t NextWordBoundary(std::string_view value, std::size_t cursor);

/// Paragraphs are separated by two line feeds.
std::size_t PreviousParagraphBoundary(std::string_view value, std::size_t cursor);
std::size_t NextParagraphBoundary(std::string_view value, std::size_t cursor);

/// The same column one line feed up or down; the text's start or end where there is no such line.
std::size_t PositionInLineAbove(std::string_view value, std::size_t cursor);
std::size_t PositionInLineBelow(std::string_view value, std::size_t cursor);

} // namespace zentara::ui
