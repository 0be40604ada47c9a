/*
 * Checks what players write about themselves or to each other: names, chat lines, bios, tags,
 * portraits and birth dates. The plain checks only answer yes or no; the TryValidate functions
 * wrap them and add the localised refusal, while PlayerProfileRules::Validate throws. A chat
 * message must pass its own limits and then PlayerTextRules::IsValidText. The current time comes
 * in as an argument, and nothing is kept between calls.
 */
#include "protocol/PlayerRules.h"

#include "core/Localization.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "protocol/Chat.h"

#include <algorithm>
#include <stdexcept>

namespace zentara::protocol {
namespace {

struct PortraitFamily {
    std::string_view name;
    int count;
};

// Numbers run from 1 to the count, so "vanguard-8" is the last of its family and "vanguard-9" is
// refused.
constexpr PortraitFamily PortraitFamilies[] = {{"vudedu", 20}, {"didurizi", 20}, {"vanguard", 8}};

constexpr int OldestAge = 120;
constexpr int ChatAge = 16;

bool IsMonth(int month) {
    return month >= 1 && month <= 12;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordCharacterAt(std::string_view text, size_t index) {
    return index < text.size() && IsAsciiLetterOrDigit(text[index]);
}

bool HasMailAddress(std::string_view text) {
    // Starts at 1 so that text[at - 1] exists; an @ at the very front has no name before it.
    for (size_t at = text.find('@', 1); at != text.npos; at = text.find('@', at + 1)) {
        const size_t end = text.find_first_of(". ", at);
        if (text[at - 1] != ' ' && end != text.npos && text[end] == '.' && IsWordCharacterAt(text, end + 1))
            return true;
    }
    return false;
}

/// Only well-known endings count, so that a missing blank after a full stop is no link.
bool HasLink(std::string_view lowerText) {
    constexpr std::string_view Endings[] = {".com", ".net", ".org", ".info", ".de", ".eu", ".ch",
                                            ".uk",  ".io",  ".gg",  ".tv",   ".ly", ".ru", ".xyz"};
    for (const std::string_view ending : Endings) {
        for (size_t dot = lowerText.find(ending, 1); dot != lowerText.npos; dot = lowerText.find(ending, dot + 1)) {
            // "site.de" matches, but in "end.dear" the ending is followed by another letter and
            // the search goes on. Starting the search at 1 keeps dot - 1 within the text.
            if (IsWordCharacterAt(lowerText, dot - 1) && !IsWordCharacterAt(lowerText, dot + ending.size()))
                return true;
        }
    }
    return core::Contains(lowerText, "://") || core::Contains(lowerText, "www.");
}

bool HasPhoneNumber(std::string_view text) {
    constexpr int FewestDigits = 9; // one more than a date or a span of years has
    constexpr std::string_view Separators = " -/().";
    int digits = 0;
    for (const char c : text) {
        // Separators leave the count standing and any other character resets it: "030/123 456"
        // reaches 9 digits and is found, "12.05.2024" stops at 8.
        if (IsAsciiDigit(c))
            ++digits;
        else if (Separators.find(c) == Separators.npos)
            digits = 0;
        if (digits == FewestDigits)
            return true;
    }
    return false;
}

/// The embeddings and overrides U+202A to U+202E, and the isolates U+2066 to U+2069.
bool IsDirectionOverride(char32_t character) {
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

} // namespace

bool PlayerTextRules::IsValidText(std::string_view text, Lines lines) {
    const auto isAllowed = [lines](char32_t character) {
        // Decided first because both are control characters, which the general test below would
        // refuse even on several lines.
        if (character == '\n' || character == '\t')
            return lines == Lines::Several;
        return !core::IsControl(character) && !IsDirectionOverride(character);
    };
    if (!core::IsValidUtf8(text))
        return false;
    const std::u32string characters = core::ToUtf32(text);
    // An empty text passes, since all_of holds for no characters; a field that needs content must
    // ask for it itself, as ChatMessageRules::IsValid does.
    return std::all_of(characters.begin(), characters.end(), isAllowed);
}

bool PlayerTextRules::IsValidName(std::string_view name) {
    const auto isHidden = [](char32_t character) { return core::IsControl(character) || core::IsFormat(character); };
    if (!core::IsValidUtf8(name))
        return false;
    const std::u32string characters = core::ToUtf32(name);
    // The second condition also refuses an empty name, which the first would let through.
    return std::none_of(characters.begin(), characters.end(), isHidden) &&
           std::any_of(characters.begin(), characters.end(), core::IsVisible);
}

bool ChatMessageRules::IsValid(std::string_view text) {
    // Length is in UTF-16 units, so a character beyond U+FFFF, such as most emoji, counts as two.
    return !core::IsBlank(text) && core::Utf16Length(text) <= MaxChatMessageLength &&
           PlayerTextRules::IsValidText(text, PlayerTextRules::Lines::One);
}

bool PlayerDisplayNameRules::IsValid(std::string_view name) {
    const auto isAllowed = [](char c) { return IsAsciiLetterOrDigit(c) || c == '_' || c == '-'; };
    // size() counts bytes, which equals characters here because only ASCII is allowed.
    return name.size() >= MinLength && name.size() <= MaxLength && std::all_of(name.begin(), name.end(), isAllowed);
}

bool PlayerDisplayNameRules::TryValidate(std::string_view value, std::string& normalized, std::string& error) {
    normalized = core::Trim(value);
    error = IsValid(normalized) ? "" : Refusal.Text();
    // The result is read off the error text, so Refusal must never be empty in either language, or
    // a refused name would pass.
    return error.empty();
}

bool PlayerProfileRules::IsAllowedTag(std::string_view tag) {
    return std::find(AllowedTags.begin(), AllowedTags.end(), tag) != AllowedTags.end();
}

bool PlayerProfileRules::IsValidCommanderProfileId(std::string_view value) {
    if (value.empty())
        return true;
    const std::vector<std::string> pieces = core::Split(value, '-');
    if (pieces.size() != 2)
        return false;
    // A piece that yields no number becomes 0, which the lower bound of 1 then refuses.
    const int number = core::ParseInt(pieces[1]).value_or(0);
    return std::any_of(std::begin(PortraitFamilies), std::end(PortraitFamilies), [&](const PortraitFamily& family) {
        return family.name == pieces[0] && number >= 1 && number <= family.count;
    });
}

void PlayerProfileRules::Validate(std::string_view commanderProfileId, std::string_view bio,
                                  const std::vector<std::string>& tags) {
    if (!IsValidCommanderProfileId(commanderProfileId))
        throw std::invalid_argument("Invalid commander profile.");
    // Blanks at the ends are not counted, and the trimmed text is not handed back, so trimming
    // what is kept is up to the caller.
    if (core::Utf16Length(core::Trim(bio)) > MaxBioLength)
        throw std::invalid_argument(fmt::format("Bio may contain at most {0} characters.", MaxBioLength));
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        // The search covers only the tags before this one; finding an equal one there means a
        // duplicate, as for the second "pvp" in "pvp", "arena", "pvp".
        if (!IsAllowedTag(*tag) || std::find(tags.begin(), tag, *tag) != tag)
            throw std::invalid_argument("Invalid profile tag.");
    }
}

bool PlayerProfileRules::HasContactDetails(std::string_view text) {
    // HasLink compares with lower-case endings, so "SITE.DE" is found only because the text is
    // lowered here.
    return HasMailAddress(text) || HasLink(core::ToLower(text)) || HasPhoneNumber(text);
}

bool PlayerAgeRules::IsValid(int birthMonth, int birthYear, UtcTime utcNow) {
    const int year = utcNow.Calendar().year;
    return IsMonth(birthMonth) && birthYear >= year - OldestAge && birthYear <= year;
}

bool PlayerAgeRules::TryValidate(int birthMonth, int birthYear, UtcTime utcNow, std::string& error) {
    error = IsValid(birthMonth, birthYear, utcNow) ? "" : Refusal.Text();
    return error.empty();
}

bool PlayerAgeRules::IsAtLeast16(int birthMonth, int birthYear, UtcTime utcNow) {
    // Birth dates that were not given are 0; without this test, year 0 would come out as an age of
    // some two thousand years and pass.
    if (!IsMonth(birthMonth) || birthYear <= 0)
        return false;
    const core::CalendarTime today = utcNow.Calendar();
    // Without a day, the whole birth month counts as reached: for May 2010, April 2026 gives 15
    // and May 2026 gives 16.
    const int age = today.year - birthYear - (today.month < birthMonth ? 1 : 0);
    return age >= ChatAge;
}

} // namespace zentara::protocol
