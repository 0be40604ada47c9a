/*
 * Turns bytes into Base64, hexadecimal and percent-escaped text, and Base64 back into bytes. Both
 * Base64 directions push their input into the low end of a 32-bit buffer and take finished groups
 * from above the bits still waiting. Old bits fall off the top unharmed, as at most 12 are ever
 * waiting.
 */
#include "core/Encoding.h"

#include <cstdint>

namespace zentara::core {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view HexDigits = "0123456789ABCDEF";
constexpr std::string_view Spaces = " \t\r\n";

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += Base64Digits[(bits >> (bitCount - 6)) & 63];
    }
    // One or two bytes over leave 2 or 4 bits, which are filled up with zeros on the right. The
    // single byte 0x4D gives the digits 19 and 16, and with the padding "TQ==".
    if (bitCount > 0)
        text += Base64Digits[(bits << (6 - bitCount)) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char character : text) {
        if (Spaces.find(character) != std::string_view::npos)
            continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = Base64Digits.find(character);
        // Padding may only end the text, so a digit after "=" is refused.
        if (value == std::string_view::npos || padding > 0)
            return std::nullopt;
        ++digits;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the low eight bits and drops those of bytes already written.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // A lone last digit holds only 6 bits and can't pass: it would need three "=". Empty text
    // passes and gives no bytes.
    if (padding > 2 || (digits + padding) % 4 != 0)
        return std::nullopt;
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that a byte from 128 up does not become a negative index.
    for (const unsigned char byte : bytes) {
        text += HexDigits[byte >> 4];
        text += HexDigits[byte & 15];
    }
    return text;
}

std::string EscapeUriData(std::string_view bytes) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : bytes) {
        if (Unreserved.find(byte) != std::string_view::npos)
            escaped += byte;
        else
            escaped += '%' + ToHex({&byte, 1});
    }
    return escaped;
}

} // namespace zentara::core
