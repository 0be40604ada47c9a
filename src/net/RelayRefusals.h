#pragma once

#include "core/LocalizedFailure.h"

#include <string_view>

namespace zentara::net {

/// What the relay gave as its reason for turning a connection away, in both languages. A reason that the game does
/// not know stays in the relay's words.
core::TextPair RelayRefusalText(std::string_view reason);

} // namespace zentara::net
