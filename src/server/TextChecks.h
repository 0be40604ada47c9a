#pragma once

#include "protocol/PlayerRules.h"

#include <span>
#include <string_view>

namespace zentara::server {

// Each refuses the call with a message that names the field as `what` and never quotes its text.
void CheckNotBlank(std::string_view what, std::string_view text);
void CheckLength(std::string_view what, std::string_view text, int maxLength);
void CheckOneOf(std::string_view what, std::string_view text, std::span<const std::string_view> allowed);
/// For a text that other players read.
void CheckPlayerText(std::string_view what, std::string_view text, protocol::PlayerTextRules::Lines lines);

} // namespace zentara::server
