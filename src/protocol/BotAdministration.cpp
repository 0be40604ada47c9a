/*
 * Checks the names of computer players, measuring length in UTF-16 units but judging whole
 * characters.
 */
#include "protocol/BotAdministration.h"

#include "core/Text.h"

#include <algorithm>

namespace zentara::protocol {

bool IsValidBotName(std::string_view name) {
    const auto isAllowed = [](char32_t character) {
        // Characters are compared as UTF-32, so a letter of several bytes is judged once and not
        // byte by byte.
        return core::IsLetterOrDigit(character) || std::u32string_view(U" -_'").find(character) != std::u32string::npos;
    };
    const int length = core::Utf16Length(name);
    const std::u32string characters = core::ToUtf32(name);
    return length >= MinBotNameLength && length <= MaxBotNameLength &&
           std::all_of(characters.begin(), characters.end(), isAllowed);
}

} // namespace zentara::protocol
