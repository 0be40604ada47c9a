#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere, but lengths and limits count 16-bit units, as the state hash and the wire do.
// Nothing here splits a character, and a malformed byte reads as U+FFFD.
namespace zentara::core {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The character at the byte offset, which is moved past it. The offset must be inside the text.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);

std::string ToUtf8(char32_t character);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);

bool IsValidUtf8(std::string_view text);
std::string SanitizeUtf8(std::string_view text);

constexpr int Utf16Length(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}
int Utf16Length(std::string_view text);

/// The byte offset of a position in 16-bit units, clamped to the text and moved back to the start of a character.
std::size_t ByteOffset(std::string_view text, int position);

/// The longest start of the text that has at most so many 16-bit units.
std::string Truncate(std::string_view text, int maxLength);
std::string WithoutLastCharacter(std::string_view text);

bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
/// Unicode's format characters: invisible, yet they change how their neighbours show, as joiners and direction marks
/// do.
bool IsFormat(char32_t character);
/// Leaves a mark of its own: a letter, number, punctuation or symbol that is not one of those ignored by default.
bool IsVisible(char32_t character);

/// Case mappings go character by character and know no language: "ß" stays "ß".
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimEnd(std::string_view text);

bool Contains(std::string_view text, std::string_view wanted);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool ContainsIgnoreCase(std::string_view text, std::string_view wanted);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

/// Negative, zero or positive, ordering by 16-bit units.
int CompareOrdinal(std::string_view left, std::string_view right);
int CompareIgnoreCase(std::string_view left, std::string_view right);

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement);

} // namespace zentara::core
