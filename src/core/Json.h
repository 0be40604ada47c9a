#pragma once

#include "core/JsonText.h"
#include "core/Record.h"
#include "core/UtcTime.h"

#include <boost/describe/members.hpp>
#include <limits>
#include <type_traits>
#include <utility>

// Records to and from JSON.
//
// A value is a bool, a number, an enumeration (as its number), a std::string, a UtcTime (as ISO text), a RawJson,
// a ZENTARA_RECORD, or a std::vector, std::optional, std::shared_ptr or string-keyed std::map of values.
// Reading is lenient where that loses nothing: a missing member keeps its default and an unknown one is ignored; null
// makes an optional absent and a text or list empty, and leaves anything else alone. All else throws JsonError.
namespace zentara::core {

/// JSON text that is passed through as it is.
struct RawJson {
    std::string text = "null";
};

namespace detail {

template <class Value>
concept JsonNullable = requires(Value value) {
    *value;
    value.reset();
};

template <class Value>
concept JsonMap = requires {
    typename Value::mapped_type;
};

template <class Value>
concept JsonList = requires(Value value) {
    value.resize(0);
};

template <class Value>
using RecordMembers =
    boost::describe::describe_members<Value, boost::describe::mod_public | boost::describe::mod_inherited>;

[[noreturn]] void ThrowInMember(std::string_view name, const JsonError& error);
UtcTime ReadTime(JsonView json);

} // namespace detail

template <class Value>
void WriteJson(JsonWriter& writer, const Value& value);

template <class Value>
void ReadJson(JsonView json, Value& value);

/// Reads one member of an object, if it is there.
template <class Value>
void ReadMember(JsonView object, std::string_view name, Value& value) {
    if (const auto member = object.Member(name)) {
        try {
            ReadJson(*member, value);
        } catch (const JsonError& error) {
            detail::ThrowInMember(name, error);
        }
    }
}

namespace detail {

/// `"name":`, made once: a large record writes thousands of names.
template <class Member>
std::string_view QuotedName() {
    static const std::string quoted = std::string("\"") + Member::name + "\":";
    return quoted;
}

template <class Record, template <class...> class List, class... Members>
void WriteMembers(JsonWriter& writer, const Record& record, List<Members...>) {
    ((writer.QuotedName(QuotedName<Members>()), WriteJson(writer, record.*Members::pointer)), ...);
}

template <class Record, template <class...> class List, class... Members>
void ReadMembers(JsonView json, Record& record, List<Members...>) {
    (ReadMember(json, Members::name, record.*Members::pointer), ...);
}

} // namespace detail

template <class Value>
void WriteJson(JsonWriter& writer, const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_same_v<Value, std::uint64_t>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<Value, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<Value, double>) {
        writer.Double(value);
    } else if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<Value, UtcTime>) {
        writer.String(value.ToIso());
    } else if constexpr (std::is_same_v<Value, RawJson>) {
        writer.Raw(value.text);
    } else if constexpr (detail::JsonNullable<Value>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (detail::JsonMap<Value>) {
        writer.BeginObject();
        for (const auto& [name, member] : value) {
            writer.Name(name);
            WriteJson(writer, member);
        }
        writer.EndObject();
    } else if constexpr (detail::JsonList<Value>) {
        writer.BeginArray();
        for (const typename Value::value_type& element : value)
            WriteJson(writer, element);
        writer.EndArray();
    } else {
        writer.BeginObject();
        detail::WriteMembers(writer, value, detail::RecordMembers<Value>());
        writer.EndObject();
    }
}

template <class Value>
void ReadJson(JsonView json, Value& value) {
    if constexpr (std::is_same_v<Value, RawJson>) {
        value.text = json.Text();
    } else if (json.IsNull()) {
        if constexpr (detail::JsonNullable<Value> || detail::JsonList<Value> || detail::JsonMap<Value>)
            value = Value();
    } else if constexpr (std::is_same_v<Value, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_same_v<Value, std::uint64_t>) {
        value = json.AsUnsigned();
    } else if constexpr (std::is_integral_v<Value>) {
        value =
            static_cast<Value>(json.AsInteger(std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()));
    } else if constexpr (std::is_enum_v<Value>) {
        std::underlying_type_t<Value> number{};
        ReadJson(json, number);
        value = static_cast<Value>(number);
    } else if constexpr (std::is_same_v<Value, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<Value, double>) {
        value = json.AsDouble();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_same_v<Value, UtcTime>) {
        value = detail::ReadTime(json);
    } else if constexpr (requires { typename Value::element_type; }) {
        value = std::make_shared<typename Value::element_type>();
        ReadJson(json, *value);
    } else if constexpr (detail::JsonNullable<Value>) {
        ReadJson(json, value.emplace());
    } else if constexpr (detail::JsonMap<Value>) {
        value.clear();
        for (std::size_t index = 0; index < json.MemberCount(); ++index)
            ReadMember(json, json.MemberName(index), value[std::string(json.MemberName(index))]);
    } else if constexpr (detail::JsonList<Value>) {
        value.clear();
        for (std::size_t index = 0; index < json.ElementCount(); ++index) {
            typename Value::value_type element{};
            ReadJson(json.Element(index), element);
            value.push_back(std::move(element));
        }
    } else {
        detail::ReadMembers(json, value, detail::RecordMembers<Value>());
    }
}

template <class Value>
std::string ToJson(const Value& value, JsonStyle style = JsonStyle::Compact) {
    JsonWriter writer(style);
    WriteJson(writer, value);
    return writer.Take();
}

/// Throws JsonError.
template <class Value>
Value FromJson(std::string_view text) {
    Value value{};
    ReadJson(JsonDocument(text).Root(), value);
    return value;
}

/// None for text that cannot be read, and for "null".
template <class Value>
std::optional<Value> TryFromJson(std::string_view text) {
    try {
        return FromJson<std::optional<Value>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// An object put together member by member, where a record would serve only once: JsonObject().With("page", 2).
class JsonObject {
public:
    template <class Value>
    JsonObject& With(std::string_view name, const Value& value) {
        members_ += (members_.empty() ? "" : ",") + ToJson(name) + ":" + ToJson(value);
        return *this;
    }

    std::string Text() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

} // namespace zentara::core
