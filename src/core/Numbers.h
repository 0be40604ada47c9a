#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every system locale.
namespace zentara::core {

/// These accept surrounding white space and a sign; anything else, an overflow or a non-finite number gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// 1234567 as "1,234,567".
std::string FormatGrouped(std::int64_t value, char separator = ',');

/// Exactly so many decimals; halves round away from zero, as people expect of a shown number.
std::string FormatFixed(double value, int decimals);

/// At most so many decimals, without trailing zeros: 2.50 as "2.5", 3.00 as "3".
std::string FormatUpTo(double value, int decimals);

/// The shortest decimal text without an exponent that reads back as the same number.
std::string FormatShortest(float value);
std::string FormatShortest(double value);

} // namespace zentara::core
