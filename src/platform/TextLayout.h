#pragma once

#include "core/Geometry.h"
#include "platform/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::platform {

class Typefaces;

/// One character with its style and its place on its line.
struct Letter {
    char32_t character = 0;
    std::size_t index = 0; ///< Its byte offset in the text.
    float size = 0;
    bool bold = false;
    bool italic = false;
    float x = 0;
    float advance = 0;
};

struct TextLine {
    std::size_t firstLetter = 0;
    std::size_t letterCount = 0; ///< With the line feed or blanks that end the line.
    float width = 0;             ///< Without the blanks at which it was wrapped.
    float top = 0;
    float height = 0;
    float baseline = 0; ///< From the top of the text.
};

/// A text broken into lines; there is always at least one.
struct TextLayout {
    std::span<const Letter> LettersOf(const TextLine& line) const {
        return std::span(letters).subspan(line.firstLetter, line.letterCount);
    }

    std::uint64_t id = 0;
    std::string plainText; ///< Without markup.
    std::vector<Letter> letters;
    std::vector<TextLine> lines;
    Vec2 size;
};

TextLayout LayOutText(Typefaces& typefaces, std::string_view text, const TextFormat& format, float width);

/// The top-left corner of something of `size` that is aligned in `box`.
Vec2 AlignIn(Rect box, Vec2 size, TextAnchor alignment);

/// Where a line lies when its text is drawn into `box`.
Rect LineRect(const TextLayout& layout, const TextLine& line, Rect box, TextAnchor alignment);

/// False for blanks, control characters and other marks that have no look of their own.
bool HasInk(char32_t character);

} // namespace zentara::platform
