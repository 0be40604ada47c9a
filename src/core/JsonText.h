#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boost::json {
class value;
}

// JSON values without regard to records; core/Json.h builds on these.
namespace zentara::core {

/// Malformed or too deeply nested text, or a value of the wrong kind or out of range.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value inside a JsonDocument, which must outlive it. Asking for the wrong kind throws JsonError.
class JsonView {
public:
    explicit JsonView(const boost::json::value& value) : value_(&value) {}

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    std::uint64_t AsUnsigned() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string_view AsString() const;

    std::size_t ElementCount() const;
    JsonView Element(std::size_t index) const;

    std::size_t MemberCount() const;
    std::string_view MemberName(std::size_t index) const;
    std::optional<JsonView> Member(std::string_view name) const;

    /// The value as compact JSON.
    std::string Text() const;

private:
    const boost::json::value* value_;
};

/// Parsed JSON text.
class JsonDocument {
public:
    static constexpr int MaxDepth = 64;

    /// Throws JsonError.
    explicit JsonDocument(std::string_view text);

    JsonView Root() const { return JsonView(*root_); }

private:
    std::shared_ptr<const boost::json::value> root_;
};

enum class JsonStyle { Compact, Indented };

/// Writes JSON text value by value, and places the commas and line breaks.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Compact) : style_(style) {}
    /// Compact, into the memory of a text that has served its purpose.
    explicit JsonWriter(std::string spent) : text_(std::move(spent)), style_(JsonStyle::Compact) { text_.clear(); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Name(std::string_view name);
    /// A name that is plain and already quoted and followed by its colon, as the names of records are.
    void QuotedName(std::string_view quoted);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);

    /// A number that is not finite throws JsonError, since nothing could read it back.
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    /// A value that is JSON text already.
    void Raw(std::string_view json);

    std::string Take() { return std::move(text_); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();

    std::string text_;
    JsonStyle style_;
    int depth_ = 0;
    bool hasSibling_ = false;
    bool afterName_ = false;
};

// These run for every value of a save, so they are inline.

inline void JsonWriter::BeginValue() {
    if (!afterName_ && depth_ > 0) {
        if (hasSibling_)
            text_ += ',';
        BreakLine();
    }
    afterName_ = false;
    hasSibling_ = true;
}

inline void JsonWriter::QuotedName(std::string_view quoted) {
    BeginValue();
    text_ += quoted;
    if (style_ == JsonStyle::Indented)
        text_ += ' ';
    afterName_ = true;
}

inline void JsonWriter::Raw(std::string_view json) {
    BeginValue();
    text_ += json;
}

} // namespace zentara::core
