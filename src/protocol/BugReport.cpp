/*
 * Checks and cleans the text fields of a bug report, leaning on PlayerTextRules for which
 * characters are allowed.
 */
#include "protocol/BugReport.h"

#include "core/Text.h"

#include <algorithm>

namespace zentara::protocol::BugReportRules {

bool IsValidEmail(std::string_view address) {
    constexpr int minLength = 5;
    constexpr size_t absent = std::string_view::npos;

    const size_t at = address.find('@');
    if (core::Utf16Length(address) < minLength || at == absent || at == 0)
        return false;
    return address.find('@', at + 1) == absent && address.find('.', at + 2) != absent &&
           PlayerTextRules::IsValidText(address, PlayerTextRules::Lines::One);
}

bool IsFilledIn(std::string_view text) {
    // Broken UTF-8 is repaired before decoding. Empty text has no visible character and gives
    // false.
    const std::u32string characters = core::ToUtf32(core::SanitizeUtf8(text));
    return std::any_of(characters.begin(), characters.end(), core::IsVisible);
}

std::string WithoutForbiddenCharacters(std::string_view text, PlayerTextRules::Lines lines) {
    std::u32string characters = core::ToUtf32(core::SanitizeUtf8(text));
    // One character at a time, so that the rule stays the one that the server applies to the whole text.
    std::erase_if(characters, [lines](char32_t character) {
        return !PlayerTextRules::IsValidText(core::ToUtf8(character), lines);
    });
    return core::ToUtf8(characters);
}

} // namespace zentara::protocol::BugReportRules
