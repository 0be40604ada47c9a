/*
 * Finds where a caret lands in UTF-8 text and which part is selected, without holding any state.
 * Character steps are the base: the word functions repeat them while the kind of character stays
 * the same. Paragraph and line moves search for line feeds instead, and line moves carry a column
 * counted in 16-bit units. Callers pass the text and caret and store the result themselves.
 */
#include "ui/TextEditing.h"

#include "core/Text.h"

#include <algorithm>

namespace zentara::ui {
namespace {

constexpr std::string_view ParagraphBreak = "\n\n";
constexpr std::size_t NotFound = std::string_view::npos;

// Bytes after the first of a character have the form 10xxxxxx. In é, stored as C3 A9, A9 passes
// this test and C3 does not.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Reading a character advances the position, which here is a copy, so the caller's stays put. The
// position must lie before the end of the text.
bool IsWhiteSpaceAt(std::string_view value, std::size_t position) {
    return core::IsWhiteSpace(core::NextCharacter(value, position));
}

// Tests the character before the position, and stops at the first one of the other kind or at 0.
std::size_t SkipBackwards(std::string_view value, std::size_t position, bool whiteSpace) {
    while (position > 0 && IsWhiteSpaceAt(value, PreviousCharacterBoundary(value, position)) == whiteSpace)
        position = PreviousCharacterBoundary(value, position);
    return position;
}

std::size_t SkipForwards(std::string_view value, std::size_t position, bool whiteSpace) {
    while (position < value.size() && IsWhiteSpaceAt(value, position) == whiteSpace)
        position = NextCharacterBoundary(value, position);
    return position;
}

/// Just after the last separator that lies wholly before `end`, or 0.
std::size_t AfterLast(std::string_view value, std::string_view separator, std::size_t end) {
    // Cutting the text first keeps out a separator that straddles the end: in "a\nb" an end of 1
    // gives 0 and an end of 2 gives 2.
    const std::size_t found = value.substr(0, end).rfind(separator);
    return found == NotFound ? 0 : found + separator.size();
}

int ColumnOf(std::string_view value, std::size_t cursor) {
    return core::Utf16Length(value.substr(0, cursor).substr(AfterLast(value, "\n", cursor)));
}

// On the last line no line feed is found, and the cut then takes all the rest. A column beyond a
// shorter line gives that line's end.
std::size_t PositionInLine(std::string_view value, std::size_t lineStart, int column) {
    const std::string_view rest = value.substr(lineStart);
    return lineStart + core::ByteOffset(rest.substr(0, rest.find('\n')), column);
}

} // namespace

bool HasTextSelection(std::optional<std::size_t> anchor, std::size_t cursor) {
    return anchor && *anchor != cursor;
}

// Orders the two ends, since the caret may stand before the anchor: anchor 7 and cursor 3 give 3
// to 7.
TextRange TextSelectionRange(std::optional<std::size_t> anchor, std::size_t cursor) {
    const std::size_t other = anchor.value_or(cursor);
    return {std::min(other, cursor), std::max(other, cursor)};
}

std::string_view SelectedText(std::string_view value, std::optional<std::size_t> anchor, std::size_t cursor,
                              bool wholeTextWhenEmpty) {
    if (!HasTextSelection(anchor, cursor))
        return wholeTextWhenEmpty ? value : std::string_view();
    const TextRange range = TextSelectionRange(anchor, cursor);
    // The start is clamped because substr throws beyond the end; a length that is too great is
    // merely cut. The result points into the given text and lasts no longer than it.
    return value.substr(std::min(range.start, value.size()), range.end - range.start);
}

// Goes back one byte at least, then on to a character's first byte: from 3 in "aé" over 2 to 1.
std::size_t PreviousCharacterBoundary(std::string_view value, std::size_t cursor) {
    std::size_t position = std::min(cursor, value.size());
    while (position > 0) {
        --position;
        if (!IsContinuationByte(value[position]))
            break;
    }
    return position;
}

std::size_t NextCharacterBoundary(std::string_view value, std::size_t cursor) {
    if (cursor >= value.size())
        return value.size();
    core::NextCharacter(value, cursor);
    return cursor;
}

// White space goes first, then the word: from the end of "one two  ", 9, to 7 and then to 4.
std::size_t PreviousWordBoundary(std::string_view value, std::size_t cursor) {
    const std::size_t wordEnd = SkipBackwards(value, std::min(cursor, value.size()), true);
    return SkipBackwards(value, wordEnd, false);
}

std::size_t NextWordBoundary(std::string_view value, std::size_t cursor) {
    const std::size_t wordEnd = SkipForwards(value, std::min(cursor, value.size()), false);
    return SkipForwards(value, wordEnd, true);
}

std::size_t PreviousParagraphBoundary(std::string_view value, std::size_t cursor) {
    const std::size_t start = AfterLast(value, ParagraphBreak, cursor);
    // A caret inside a paragraph goes to its start. One already there goes on to the paragraph
    // before, and the size test keeps the subtraction below from wrapping under zero.
    if (start != cursor || start <= ParagraphBreak.size())
        return start;
    return AfterLast(value, ParagraphBreak, start - ParagraphBreak.size());
}

std::size_t NextParagraphBoundary(std::string_view value, std::size_t cursor) {
    const std::size_t found = value.find(ParagraphBreak, cursor);
    return found == NotFound ? value.size() : found + ParagraphBreak.size();
}

std::size_t PositionInLineAbove(std::string_view value, std::size_t cursor) {
    const std::size_t lineStart = AfterLast(value, "\n", cursor);
    if (lineStart == 0)
        return 0;
    // One less than the line's start is the line feed that ends the line above, so the search
    // finds where that line begins. In "abc\nde" the caret at 6 has column 2 and lands at 2.
    return PositionInLine(value, AfterLast(value, "\n", lineStart - 1), ColumnOf(value, cursor));
}

std::size_t PositionInLineBelow(std::string_view value, std::size_t cursor) {
    const std::size_t lineEnd = value.find('\n', cursor);
    return lineEnd == NotFound ? value.size() : PositionInLine(value, lineEnd + 1, ColumnOf(value, cursor));
}

} // namespace zentara::ui
