#pragma once

#include "core/LocalizedFailure.h"

#include <optional>
#include <system_error>

namespace zentara::core {

/// Causes that a network library names in its own way, in the game's words.
inline constexpr Bilingual BrokenConnectionCause{"die Verbindung ist abgebrochen", "the connection broke off"};
inline constexpr Bilingual UnknownServerNameCause{"der Name des Servers ist im Netz unbekannt",
                                                  "the network does not know the server's name"};
inline constexpr Bilingual NoAnswerInTimeCause{"es kam keine Antwort in der Zeit", "no answer came in time"};

/// The game's own words, in both languages and starting in lower case, for the causes of failure that the system
/// gives most often (a disk that is full or may not be written, a connection that is refused or times out); none for
/// the rest, whose words stay the system's.
std::optional<TextPair> CommonCauseOf(std::error_code cause);

/// The common cause in the game's words, else the system's own words.
TextPair CauseWordsOf(std::error_code cause);

} // namespace zentara::core
