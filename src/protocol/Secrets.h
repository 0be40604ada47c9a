#pragma once

#include <string>
#include <string_view>

namespace zentara::protocol {

inline constexpr size_t SecretLength = 64;

/// 256 bits from the system's secure generator, as `SecretLength` lower-case hexadecimal digits.
std::string NewSecret();
bool IsSecret(std::string_view text);

/// The SHA-256 digest of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace zentara::protocol
