/*
 * Finds the largest font size at which a label's text stays inside its area. FitText steps down
 * from the style's size, preferring a size that breaks no word, then the largest one that fits
 * with a broken word. If none fits, it stays at the smallest size and cuts a single line with an
 * ellipsis.
 */
#include "ui/TextFit.h"

#include "platform/Fonts.h"
#include "ui/TextEditing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zentara::ui {

using platform::Fonts;
using platform::TextFormat;

namespace {

constexpr float SmallestShare = 2.0f / 3;
constexpr float SmallestReadableSize = 9;
constexpr std::string_view Ellipsis = "…";

// Half a line of tolerance separates one line from two despite rounding in the measured height.
bool IsOneLine(Fonts& fonts, const TextFormat& format, float height) {
    return height < 1.5f * fonts.LineHeight(format);
}

/// One line always counts as low enough: many boxes are cut to the capitals, not to the font's line.
bool FitsArea(Fonts& fonts, std::string_view text, const TextFormat& format, Rect area) {
    constexpr float RoundingSlack = 1;
    const float height = fonts.MeasureHeight(text, format, area.width);
    const bool lowEnough = height <= area.height + RoundingSlack || IsOneLine(fonts, format, height);
    return lowEnough && (format.wordWrap || fonts.Measure(text, format).x <= area.width);
}

// Longest in bytes, not in drawn width; a space, line break or hyphen ends a word.
std::string_view LongestWord(std::string_view text) {
    std::string_view longest;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n-", start), text.size());
        if (end - start > longest.size())
            longest = text.substr(start, end - start);
        start = end + 1;
    }
    return longest;
}

bool BreaksAWord(Fonts& fonts, std::string_view text, const TextFormat& format, float width) {
    return format.wordWrap && !IsOneLine(fonts, format, fonts.MeasureHeight(text, format, width)) &&
           fonts.Measure(LongestWord(text), format).x > width;
}

std::string Shorten(Fonts& fonts, std::string_view text, TextFormat format, float width) {
    format.alignment = Align::UpperLeft;
    const float room = width - fonts.Measure(Ellipsis, format).x;
    std::size_t end = fonts.IndexAt(text, format, {0, 0, width, format.size}, {room, 0});
    // The index found may lie behind a character that only partly fits, so one step back keeps the
    // ellipsis inside the width.
    if (fonts.Measure(text.substr(0, end), format).x > room)
        end = PreviousCharacterBoundary(text, end);
    // Empty when not even one character fits beside the ellipsis.
    return end == 0 ? std::string() : std::string(text.substr(0, end)).append(Ellipsis);
}

} // namespace

TextFit FitText(Fonts& fonts, std::string_view text, const Style& style, Rect area) {
    TextFormat format = style.Format();
    if (!style.shrinkToFit || style.richText)
        return {format};

    // A style of size 20 may shrink to 14, one of 12 only to 9. A style already below 9, such as
    // 8, keeps its size and is tried once.
    const float smallest = std::min(style.size, std::max(SmallestReadableSize, std::ceil(style.size * SmallestShare)));
    std::optional<TextFormat> withBrokenWord;
    for (; format.size >= smallest; --format.size) {
        if (!FitsArea(fonts, text, format, area))
            continue;
        if (!BreaksAWord(fonts, text, format, area.width))
            return {format};
        // Keeps the first, and so largest, size found, while smaller ones are still tried for
        // whole words.
        withBrokenWord = withBrokenWord.value_or(format);
    }
    if (withBrokenWord)
        return {*withBrokenWord};

    // The loop has left the size below the limit.
    format.size = smallest;
    // Wrapped text or text with line breaks is not cut; it keeps all its words at the smallest
    // size.
    const bool isSingleLine = !format.wordWrap && text.find('\n') == std::string_view::npos;
    return {format, isSingleLine ? Shorten(fonts, text, format, area.width) : std::string()};
}

} // namespace zentara::ui
