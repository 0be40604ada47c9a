/*
 * The parts of reading records that need no template; nested members each add their name in front,
 * as in "outer: inner: reason".
 */
#include "core/Json.h"

namespace zentara::core::detail {

void ThrowInMember(std::string_view name, const JsonError& error) {
    throw JsonError(std::string(name) + ": " + error.what());
}

UtcTime ReadTime(JsonView json) {
    const auto time = UtcTime::ParseIso(json.AsString());
    if (!time)
        throw JsonError("expected a date and time");
    return *time;
}

} // namespace zentara::core::detail
