/*
 * Tests text arguments for the handlers, each function holding one rule and passing a failure to
 * RefuseArgument, so that with several checks in a row the first broken rule decides the message.
 */
#include "server/TextChecks.h"

#include "core/Text.h"
#include "server/Call.h"

#include <fmt/format.h>

#include <algorithm>

namespace zentara::server {

void CheckNotBlank(std::string_view what, std::string_view text) {
    if (core::IsBlank(text))
        RefuseArgument(fmt::format("The {} is required.", what));
}

// Counts UTF-16 units, not bytes: an emoji usually takes two or more. A text of exactly maxLength
// passes.
void CheckLength(std::string_view what, std::string_view text, int maxLength) {
    if (core::Utf16Length(text) > maxLength)
        RefuseArgument(fmt::format("The {} may contain at most {} characters.", what, maxLength));
}

// The comparison is exact, case included.
void CheckOneOf(std::string_view what, std::string_view text, std::span<const std::string_view> allowed) {
    if (std::find(allowed.begin(), allowed.end(), text) == allowed.end())
        RefuseArgument(fmt::format("The {} must be one of: {}.", what, fmt::join(allowed, ", ")));
}

void CheckPlayerText(std::string_view what, std::string_view text, protocol::PlayerTextRules::Lines lines) {
    if (!protocol::PlayerTextRules::IsValidText(text, lines))
        RefuseArgument(fmt::format("The {} must not contain control characters or text direction overrides.", what));
}

} // namespace zentara::server
