#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Bytes are held in std::string throughout.
namespace zentara::core {

std::string ToBase64(std::string_view bytes);

/// White space is skipped; anything else that is not padded Base64 gives none.
std::optional<std::string> FromBase64(std::string_view text);

/// Two upper-case hexadecimal digits a byte.
std::string ToHex(std::string_view bytes);

/// For a value inside a link: every byte but letters, digits and "-._~" as "%" and two hexadecimal digits.
std::string EscapeUriData(std::string_view bytes);

} // namespace zentara::core
