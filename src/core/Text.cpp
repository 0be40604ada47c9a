/*
 * Reads and writes UTF-8 one character at a time with the help of utf8proc. Most functions decode
 * through NextCharacter, which turns malformed bytes into ReplacementCharacter, and encode through
 * AppendCharacter, which does the same with numbers that are no character. Text is stored in
 * bytes, but the lengths and positions of Utf16Length, ByteOffset and Truncate count UTF-16 units.
 * Functions that ignore case compare upper-case copies.
 */
#include "core/Text.h"

#include <utf8proc.h>

namespace zentara::core {
namespace {

constexpr char32_t FirstNonAscii = 0x80;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr char32_t SharpS = 0xDF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= FirstHighSurrogate && unit < FirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= FirstLowSurrogate && unit <= LastSurrogate;
}

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

/// The length in bytes of the character at the offset, or a negative number when it is malformed.
utf8proc_ssize_t Decode(std::string_view text, std::size_t offset, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                            static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
}

// The reserved size is only a first guess, as a mapped character can take more or fewer bytes than
// the one it replaces.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        AppendCharacter(result, map(NextCharacter(text, offset)));
    return result;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // Remembered because NextCharacter moves the offset past the character that is to be kept.
        const std::size_t start = offset;
        if (!IsWhiteSpace(NextCharacter(text, offset)))
            return text.substr(start);
    }
    return {};
}

} // namespace

// The offset must lie inside the text; it is moved to the next character.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    if (const auto byte = static_cast<unsigned char>(text[offset]); byte < FirstNonAscii) {
        ++offset;
        return byte;
    }
    utf8proc_int32_t character = 0;
    const auto length = Decode(text, offset, character);
    // A malformed character skips one byte only, so that loops always advance and a good character
    // right after it survives: the bytes C3 41 read as ReplacementCharacter and then "A".
    offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

void AppendCharacter(std::string& text, char32_t character) {
    // Surrogates are halves of UTF-16 pairs and have no valid UTF-8 form of their own.
    if (character > LastCharacter || IsHighSurrogate(character) || IsLowSurrogate(character))
        character = ReplacementCharacter;
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::string ToUtf8(char32_t character) {
    std::string result;
    AppendCharacter(result, character);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t character = text[index];
        if (character < FirstNonAscii) {
            result.push_back(static_cast<char>(character));
            continue;
        }
        // Joins a pair and steps over its second half: D83D DE00 gives 10000 + (3D << 10) + 200 =
        // 1F600, all in hexadecimal. A half without its partner goes on alone and is replaced by
        // AppendCharacter.
        if (IsHighSurrogate(character) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]))
            character =
                FirstSupplementary + ((character - FirstHighSurrogate) << 10) + (text[++index] - FirstLowSurrogate);
        AppendCharacter(result, character);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text)
        AppendCharacter(result, character);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        if (character < FirstSupplementary) {
            result.push_back(static_cast<char16_t>(character));
        } else {
            // The reverse of the joining in ToUtf8: 1F600 less 10000 is F600, whose upper bits 3D
            // give D83D. The lower ten bits, 200, give DE00; they need no subtraction, since 10000
            // has none of them set.
            result.push_back(static_cast<char16_t>(FirstHighSurrogate + ((character - FirstSupplementary) >> 10)));
            result.push_back(static_cast<char16_t>(FirstLowSurrogate + (character & 0x3FF)));
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();)
        result.push_back(NextCharacter(text, offset));
    return result;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t character = 0;
        // Not NextCharacter, whose answer for malformed bytes looks the same as a
        // ReplacementCharacter properly written in the text.
        const auto length = Decode(text, offset, character);
        if (length <= 0)
            return false;
        offset += static_cast<std::size_t>(length);
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text) {
    // The mapping changes nothing; decoding and encoding again is what replaces the malformed
    // bytes.
    return MapCharacters(text, [](char32_t character) { return character; });
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += Utf16Length(NextCharacter(text, offset));
    return length;
}

// Finds the byte at which a UTF-16 position starts. A position inside a surrogate pair goes back
// to the start of its character: in "a😀b", 2 gives byte 1 and 3 gives byte 5. One past the end
// gives the text's size.
std::size_t ByteOffset(std::string_view text, int position) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        length += Utf16Length(NextCharacter(text, offset));
        if (length > position)
            return start;
    }
    return text.size();
}

// The result can be one unit shorter than maxLength, as a character is never cut in half.
std::string Truncate(std::string_view text, int maxLength) {
    return std::string(text.substr(0, ByteOffset(text, maxLength)));
}

std::string WithoutLastCharacter(std::string_view text) {
    // One unit less always falls before or inside the last character, so a pair goes as a whole:
    // "a😀" has 3 units, and cutting at 2 leaves "a". For an empty text the position is -1, and the
    // result is empty.
    return Truncate(text, Utf16Length(text) - 1);
}

bool IsWhiteSpace(char32_t character) {
    constexpr char32_t NextLine = 0x85;
    // Unicode files these under control characters, so the categories below would miss them.
    if ((character >= '\t' && character <= '\r') || character == NextLine)
        return true;
    const auto category = CategoryOf(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

bool IsLetter(char32_t character) {
    const auto category = CategoryOf(character);
    // Relies on utf8proc numbering the letter categories in one run, from LU to LO.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_ND;
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsFormat(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_CF;
}

bool IsVisible(char32_t character) {
    // A symbol drawn as nothing at all, which Unicode does not count among the ignorable.
    constexpr char32_t BlankBraillePattern = 0x2800;
    if (character == BlankBraillePattern)
        return false;
    const auto category = CategoryOf(character);
    // Letters, then numbers, punctuation and symbols. The combining marks lie between the two runs
    // and do not count, since they need a character to sit on.
    const bool shows = (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
                       (category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_SO);
    // Some characters of these categories, such as the Hangul filler, are still drawn as nothing.
    return shows && !utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->ignorable;
}

char32_t ToUpper(char32_t character) {
    // Keeps "Straße" at "STRAßE", so it does not equal "STRASSE" when case is ignored.
    if (character == SharpS)
        return character;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

bool IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // The offset already stands behind the character, so end covers the last visible one and
        // any space before it: "a b  " ends at 3. A text of white space alone leaves end at 0.
        if (!IsWhiteSpace(NextCharacter(text, offset)))
            end = offset;
    }
    return std::string(text.substr(0, end));
}

bool Contains(std::string_view text, std::string_view wanted) {
    return text.find(wanted) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return left == right || ToUpper(left) == ToUpper(right);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view wanted) {
    return Contains(ToUpper(text), ToUpper(wanted));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return ToUpper(text).starts_with(ToUpper(prefix));
}

int CompareOrdinal(std::string_view left, std::string_view right) {
    // The order of UTF-16 units differs from that of bytes: U+FF21 sorts after U+1F600 here,
    // because the latter starts with D83D, but before it in UTF-8.
    return ToUtf16(left).compare(ToUtf16(right));
}

int CompareIgnoreCase(std::string_view left, std::string_view right) {
    return CompareOrdinal(ToUpper(left), ToUpper(right));
}

// Gives one piece more than there are separators, empty ones included: "a,,b" makes "a", "" and
// "b", and an empty text makes one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not words, so a later piece that equals the first still gets its
        // separator.
        if (&piece != &pieces.front())
            result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement) {
    // An empty text is found at 0 every time and would keep the loop below from ever ending.
    if (wanted.empty())
        return std::string(text);
    std::string result;
    for (auto found = text.find(wanted); found != std::string_view::npos; found = text.find(wanted)) {
        result.append(text.substr(0, found)).append(replacement);
        // Searches only behind the match, so a replacement is not replaced again: "aaa" with "aa"
        // turned into "a" gives "aa".
        text.remove_prefix(found + wanted.size());
    }
    return result.append(text);
}

} // namespace zentara::core
