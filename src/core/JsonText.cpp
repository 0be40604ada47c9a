/*
 * Reads JSON through Boost.JSON and writes it by appending to one string. A document parses its
 * text into a shared, constant tree, and views are bare pointers into that tree, whose typed
 * getters check the kind and report a mismatch as JsonError. The writer keeps no stack of open
 * brackets, only a depth and two flags, so callers must pair each Begin with its End and give a
 * name before each member's value.
 */
#include "core/JsonText.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <iterator>
#include <limits>

namespace zentara::core {
namespace {

template <class Kind>
const Kind& Expect(const Kind* value, std::string_view kind) {
    if (!value)
        throw JsonError(fmt::format("expected {}", kind));
    return *value;
}

template <class Number>
Number ExactNumber(const boost::json::value& value, std::string_view kind) {
    boost::json::error_code error;
    const auto number = value.to_number<Number>(error);
    if (error)
        throw JsonError(fmt::format("expected {}", kind));
    return number;
}

template <class Number>
Number Finite(Number number) {
    if (!std::isfinite(number))
        throw JsonError("number is not finite");
    return number;
}

// Bytes of multi-byte UTF-8 characters fail this test whether char is signed or not: they are
// either negative or above '~'.
constexpr auto IsPlain = [](char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; };

void AppendEscaped(std::string& text, char32_t character) {
    switch (character) {
    case '"': text += "\\\""; break;
    case '\\': text += "\\\\"; break;
    case '\n': text += "\\n"; break;
    case '\r': text += "\\r"; break;
    case '\t': text += "\\t"; break;
    default:
        if (character < ' ')
            text += fmt::format("\\u{:04x}", static_cast<int>(character));
        else
            AppendCharacter(text, character);
    }
}

} // namespace

bool JsonView::IsNull() const {
    return value_->is_null();
}

bool JsonView::IsObject() const {
    return value_->is_object();
}

bool JsonView::IsArray() const {
    return value_->is_array();
}

bool JsonView::AsBool() const {
    return Expect(value_->if_bool(), "true or false");
}

std::int64_t JsonView::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    constexpr double LargestExact = 1LL << 53;
    // Above 2^53 a double no longer holds every whole number, so 1e16 is refused although
    // 10000000000000000, parsed as an integer, passes. The negated comparison refuses NaN too.
    if (value_->is_double() && !(std::abs(value_->get_double()) <= LargestExact))
        throw JsonError("number is out of range");
    const auto number = ExactNumber<std::int64_t>(*value_, "a whole number");
    if (number < lowest || number > highest)
        throw JsonError("number is out of range");
    return number;
}

std::uint64_t JsonView::AsUnsigned() const {
    // Boost's parser keeps an integer as uint64 only when it is too large for int64, so smaller
    // ones take the signed path, where the lower bound of 0 refuses negatives.
    if (value_->is_uint64())
        return value_->get_uint64();
    return static_cast<std::uint64_t>(AsInteger(0, std::numeric_limits<std::int64_t>::max()));
}

float JsonView::AsFloat() const {
    const double number = AsDouble();
    // Checked while still a double, since casting a value beyond float's range is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw JsonError("number is out of range");
    return static_cast<float>(number);
}

double JsonView::AsDouble() const {
    return Finite(ExactNumber<double>(*value_, "a number"));
}

std::string_view JsonView::AsString() const {
    const auto& text = Expect(value_->if_string(), "a text");
    return {text.data(), text.size()};
}

std::size_t JsonView::ElementCount() const {
    return Expect(value_->if_array(), "a list").size();
}

JsonView JsonView::Element(std::size_t index) const {
    return JsonView(Expect(value_->if_array(), "a list").at(index));
}

std::size_t JsonView::MemberCount() const {
    return Expect(value_->if_object(), "an object").size();
}

std::string_view JsonView::MemberName(std::size_t index) const {
    // The index is not checked here and must be below MemberCount().
    const auto name = Expect(value_->if_object(), "an object").begin()[index].key();
    return {name.data(), name.size()};
}

std::optional<JsonView> JsonView::Member(std::string_view name) const {
    if (const auto* member = Expect(value_->if_object(), "an object").if_contains({name.data(), name.size()}))
        return JsonView(*member);
    return std::nullopt;
}

std::string JsonView::Text() const {
    return boost::json::serialize(*value_);
}

JsonDocument::JsonDocument(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::error_code error;
    // The tree is constant once parsed, so an arena that frees everything at once suits it; the
    // value shares ownership of the arena.
    auto memory = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    auto root = boost::json::parse({text.data(), text.size()}, error, std::move(memory), options);
    if (error)
        throw JsonError("invalid JSON: " + error.message());
    root_ = std::make_shared<const boost::json::value>(std::move(root));
}

void JsonWriter::Name(std::string_view name) {
    // String() goes through BeginValue(), which places the comma and clears afterName_, so the
    // flag can only be set afterwards.
    String(name);
    text_ += style_ == JsonStyle::Indented ? ": " : ":";
    afterName_ = true;
}

void JsonWriter::Integer(std::int64_t value) {
    char digits[24];
    Raw({digits, static_cast<std::size_t>(std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits)});
}

void JsonWriter::Unsigned(std::uint64_t value) {
    char digits[24];
    Raw({digits, static_cast<std::size_t>(std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits)});
}

void JsonWriter::Float(float value) {
    Raw(FormatShortest(Finite(value)));
}

void JsonWriter::Double(double value) {
    Raw(FormatShortest(Finite(value)));
}

void JsonWriter::String(std::string_view value) {
    BeginValue();
    text_ += '"';
    // The plain start is copied in one piece. From the first other byte on, characters are decoded
    // one by one: in "Tür" only the T is copied directly.
    auto offset = static_cast<std::size_t>(std::find_if_not(value.begin(), value.end(), IsPlain) - value.begin());
    text_ += value.substr(0, offset);
    while (offset < value.size())
        AppendEscaped(text_, NextCharacter(value, offset));
    text_ += '"';
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text_ += bracket;
    ++depth_;
    hasSibling_ = false;
}

void JsonWriter::Close(char bracket) {
    --depth_;
    // An empty container closes on the same line, as {} or [].
    if (hasSibling_)
        BreakLine();
    text_ += bracket;
    // The closed container is itself a value of the level around it: in [[1],2] this brings the
    // comma before the 2.
    hasSibling_ = true;
}

void JsonWriter::BreakLine() {
    if (style_ == JsonStyle::Indented)
        text_.append("\n").append(static_cast<std::size_t>(depth_) * 2, ' ');
}

} // namespace zentara::core
