/*
 * Breaks a text into positioned letters and lines, measured with the typefaces but independent of
 * where the box lies. LayOutText first reads all letters, taking out the tags of rich text, and
 * then repeatedly asks CountFitting how many go on the next line and lets AddLine place them. The
 * layout's height grows with each line and serves as the top of the next, so lines must be added
 * in order. AlignIn and LineRect later move the finished lines into a box.
 */
#include "platform/TextLayout.h"

#include "core/Text.h"
#include "platform/Typefaces.h"

#include <algorithm>
#include <charconv>

namespace zentara::platform {
namespace {

constexpr float MaxTaggedSize = 256;
// A tab has this fixed width wherever it stands; there are no tab stops.
constexpr float BlanksPerTab = 4;
/// A text must fit a box that was given the width measured for it.
constexpr float WidthTolerance = 0.01f;

// The no-break space is not among them, so CountFitting does not break a line there.
bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t';
}

/// The tags that are open at a point of a rich text. Anything that is not a known tag in its place is plain text.
class Markup {
public:
    // A bold or italic format counts as one tag already open, so a lone closing tag in the text
    // can switch it off. The size differs: CloseSize never removes the format's own.
    explicit Markup(const TextFormat& format) : boldDepth_(format.bold), italicDepth_(format.italic) {
        sizes_.push_back(format.size);
    }

    Letter Style(char32_t character, std::size_t index) const {
        return {character, index, sizes_.back(), boldDepth_ > 0, italicDepth_ > 0};
    }

    /// The length of the tag that `text` starts with, or 0.
    std::size_t ReadTag(std::string_view text) {
        constexpr std::size_t LongestTag = 12;
        // For "<b>" close is 2, the tag is "b" and the length is 3. The bracket must close within
        // the first 12 bytes, so a stray one costs only a short search.
        const std::size_t close = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : text.npos;
        return close != text.npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
    }

private:
    bool Apply(std::string_view tag) {
        // Stops at the first reader that accepts the tag, and one that refuses it changes nothing.
        // Bold, italic and size are counted apart, so their tags may overlap without being
        // properly nested.
        return Nest(tag, "b", boldDepth_) || Nest(tag, "i", italicDepth_) || OpenSize(tag) || CloseSize(tag);
    }

    static bool Nest(std::string_view tag, std::string_view name, int& depth) {
        const bool opens = tag == name;
        const bool closes = depth > 0 && tag.starts_with('/') && tag.substr(1) == name;
        depth += int{opens} - int{closes};
        return opens || closes;
    }

    bool OpenSize(std::string_view tag) {
        constexpr std::string_view Prefix = "size=";
        if (!tag.starts_with(Prefix)) {
            return false;
        }
        int size = 0;
        const char* end = tag.data() + tag.size();
        // The number must reach to the end of the tag, so "size=24px" stays plain text. An empty
        // "size=" passes that test but leaves size at 0, which the second one catches.
        if (std::from_chars(tag.data() + Prefix.size(), end, size).ptr != end || size <= 0) {
            return false;
        }
        sizes_.push_back(std::min(static_cast<float>(size), MaxTaggedSize));
        return true;
    }

    bool CloseSize(std::string_view tag) {
        if (tag != "/size" || sizes_.size() == 1) {
            return false;
        }
        sizes_.pop_back();
        return true;
    }

    int boldDepth_;
    int italicDepth_;
    std::vector<float> sizes_;
};

float AdvanceOf(Typefaces& typefaces, const Letter& letter) {
    if (letter.character == U'\t') {
        return BlanksPerTab * typefaces.Advance(U' ', letter.bold) * letter.size;
    }
    // Line breaks, joiners and other letters without ink are kept in the layout but take no width.
    const bool takesRoom = HasInk(letter.character) || letter.character == U' ';
    return takesRoom ? typefaces.Advance(letter.character, letter.bold) * letter.size : 0;
}

void ReadLetters(Typefaces& typefaces, std::string_view text, const TextFormat& format, TextLayout& layout) {
    Markup markup(format);
    // An upper bound, as a character takes at least one byte.
    layout.letters.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        if (const std::size_t tagLength = format.richText ? markup.ReadTag(text.substr(index)) : 0) {
            index += tagLength;
            continue;
        }
        // NextCharacter moves index on, so the letter's own position has to be saved first. It
        // counts bytes in the original text, tags included, while plainText leaves the tags out.
        const std::size_t start = index;
        Letter letter = markup.Style(core::NextCharacter(text, index), start);
        letter.advance = AdvanceOf(typefaces, letter);
        layout.letters.push_back(letter);
        layout.plainText += text.substr(start, index - start);
    }
}

/// How many of the letters go on the next line. Blanks may hang over its end.
std::size_t CountFitting(std::span<const Letter> letters, const TextFormat& format, float width) {
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') {
            // A line break belongs to the line that it ends.
            return i + 1;
        }
        pen += letters[i].advance;
        // The test of i puts at least one letter on each line, however narrow the box, without
        // which LayOutText would never finish. Letters without width do not wrap, so an accent or
        // emoji modifier of that kind stays with its base.
        if (format.wordWrap && i > 0 && pen > width + WidthTolerance && letters[i].advance > 0 && !IsBlank(character)) {
            // With letters of width 1 and a box of 5, "ab cdef" overflows at the e; the last break
            // is 3, so "ab " stays and "cdef" moves down. Without a break the word is cut before
            // the letter that overflows.
            return lastBreak > 0 ? lastBreak : i;
        }
        // A hyphen at the start of a line or after a blank may be a minus sign, and "-5" must stay
        // together.
        const bool isHyphenInWord = character == U'-' && i > 0 && !IsBlank(letters[i - 1].character);
        if (IsBlank(character) || isHyphenInWord) {
            lastBreak = i + 1;
        }
    }
    return letters.size();
}

void AddLine(const Typefaces& typefaces, std::size_t first, std::size_t count, const TextFormat& format,
             TextLayout& layout) {
    float pen = 0;
    float inkEnd = 0;
    // A line without letters has no size of its own and takes the format's.
    float largest = count == 0 ? format.size : 0;
    for (Letter& letter : std::span(layout.letters).subspan(first, count)) {
        letter.x = pen;
        pen += letter.advance;
        inkEnd = HasInk(letter.character) ? pen : inkEnd;
        largest = std::max(largest, letter.size);
    }
    const float top = layout.size.y;
    // The largest letter sets the height and the baseline for the whole line: with sizes 16 and
    // 24, both are computed from 24. When wrapping, the width ends at the last ink, so that blanks
    // hanging over the end do not shift a centred or right-aligned line.
    const TextLine& line =
        layout.lines.emplace_back(TextLine{first, count, format.wordWrap ? inkEnd : pen, top,
                                           typefaces.LineHeight() * largest, top + typefaces.Ascent() * largest});
    layout.size = {std::max(layout.size.x, line.width), top + line.height};
}

} // namespace

// Blanks outside these ranges, such as the no-break space U+00A0, count as ink and so keep their
// width.
bool HasInk(char32_t character) {
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    const bool isControl = character <= U' ' || isIn(0x7F, 0x9F);
    const bool isZeroWidth = character == 0xAD || isIn(0x200B, 0x200F) || isIn(0x2028, 0x202E) ||
                             isIn(0x2060, 0x206F) || character == 0xFEFF;
    const bool isVariationSelector = isIn(0xFE00, 0xFE0F) || isIn(0xE0100, 0xE01EF);
    // The key cap, the skin tones and the tags of a flag only alter the emoji before them.
    const bool isEmojiModifier = character == 0x20E3 || isIn(0x1F3FB, 0x1F3FF) || isIn(0xE0020, 0xE007F);
    return !isControl && !isZeroWidth && !isVariationSelector && !isEmojiModifier;
}

TextLayout LayOutText(Typefaces& typefaces, std::string_view text, const TextFormat& format, float width) {
    TextLayout layout;
    ReadLetters(typefaces, text, format, layout);
    for (std::size_t first = 0; first < layout.letters.size();) {
        const std::size_t count = CountFitting(std::span(layout.letters).subspan(first), format, width);
        AddLine(typefaces, first, count, format, layout);
        first += count;
    }
    // An empty text still gets one line, and "a" followed by a line break gets two, which leaves a
    // place for a cursor.
    if (layout.letters.empty() || layout.letters.back().character == U'\n') {
        AddLine(typefaces, layout.letters.size(), 0, format, layout);
    }
    return layout;
}

Vec2 AlignIn(Rect box, Vec2 size, TextAnchor alignment) {
    constexpr int AnchorsPerRow = 3;
    // Relies on the order of TextAnchor: MiddleRight is 5, which gives column 2 and row 1. Columns
    // and rows 0, 1 and 2 put none, half or all of the spare room before the text. Where the text
    // is larger than the box the spare room is negative, and a centred text sticks out equally on
    // both sides.
    const int column = static_cast<int>(alignment) % AnchorsPerRow;
    const int row = static_cast<int>(alignment) / AnchorsPerRow;
    return {box.x + (box.width - size.x) * static_cast<float>(column) / 2,
            box.y + (box.height - size.y) * static_cast<float>(row) / 2};
}

Rect LineRect(const TextLayout& layout, const TextLine& line, Rect box, TextAnchor alignment) {
    // Each line is aligned across by its own width, but down by the height of the whole text, so
    // the lines stay together as one block.
    const Vec2 corner = AlignIn(box, {line.width, layout.size.y}, alignment);
    return {corner.x, corner.y + line.top, line.width, line.height};
}

} // namespace zentara::platform
