#pragma once

#include "core/Localization.h"
#include "core/LocalizedFailure.h"

#include <exception>
#include <string>
#include <string_view>

// What the messaging forms check before they send: the server's rules for what reaches world chat, so that the
// administrator hears in their own language what the server would refuse.
namespace zentara::liveops {

inline constexpr Bilingual GermanMessageName{"Die deutsche Nachricht", "The German message"};
inline constexpr Bilingual EnglishMessageName{"Die englische Nachricht", "The English message"};
inline constexpr Bilingual GermanTemplateName{"Die deutsche Vorlage", "The German template"};
inline constexpr Bilingual EnglishTemplateName{"Die englische Vorlage", "The English template"};

/// Empty when the server takes the text, trimmed as it takes it, for a system message; otherwise why it would not,
/// naming the field, in both languages.
core::TextPair SystemMessageRefusal(std::string_view text, const Bilingual& field);
/// The same for a template of the online notice, which counts as the notice that the longest name makes of it.
core::TextPair TemplateRefusal(std::string_view text, const Bilingual& field);

/// For a status line that shows the error's message: the server's refusal under these rules in both languages, else
/// the message itself.
core::TextPair MessagingFailureText(const std::exception& error);

} // namespace zentara::liveops
