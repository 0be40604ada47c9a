/*
 * Parses and formats numbers by means that ignore the system locale. Parsing must use up the whole
 * trimmed text, and FormatUpTo() builds on the rounding of FormatFixed().
 */
#include "core/Numbers.h"

#include "core/Text.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace zentara::core {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes no plus sign, so one is skipped; "+-5" keeps its plus and fails, where
    // skipping it would read -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

template <class Number>
std::string Shortest(Number value) {
    char digits[400]; // the smallest double needs 326 characters
    return {digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr};
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatGrouped(std::int64_t value, char separator) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right: 1234567 becomes 1234,567 and then 1,234,567. The minus sign is not
    // counted as a digit, so -123456 does not become -,123,456.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, separator);
    return text;
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded before formatting, because fmt alone would write 2.5 without decimals as 2, not 3.
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals); // never "-0"
}

std::string FormatUpTo(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a point the zeros belong to the number: 100 must not shrink to 1.
    if (Contains(text, ".")) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text;
}

std::string FormatShortest(float value) {
    return Shortest(value);
}

std::string FormatShortest(double value) {
    return Shortest(value);
}

} // namespace zentara::core
