#pragma once

#include "core/LocalizedFailure.h"

#include <optional>
#include <system_error>

namespace zentara::core {

/// The game's own words, in both languages and starting in lower case, for the causes of failure that the system
/// gives most often (a disk that is full or may not be written, a connection that is refused or times out); none for
/// the rest, whose words stay the system's.
std::optional<TextPair> CommonCauseOf(std::error_code cause);

/// The common cause in the game's words, else the system's own words.
TextPair CauseWordsOf(std::error_code cause);

} // namespace zentara::core
