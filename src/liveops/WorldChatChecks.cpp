/*
 * Judges a text before it is sent and words the refusal in German and English, with an empty pair
 * for acceptance. A template must pass the checks for a system message before it is measured with
 * a name filled in. MessagingFailureText does the matching job after sending, when the refusal
 * comes back as an exception.
 */
#include "liveops/WorldChatChecks.h"

#include "core/LocalizedFailure.h"
#include "core/Text.h"
#include "protocol/Chat.h"
#include "protocol/Messaging.h"
#include "protocol/PlayerRules.h"
#include "protocol/RemoteCall.h"

namespace zentara::liveops {

core::TextPair SystemMessageRefusal(std::string_view text, const Bilingual& field) {
    const std::string trimmed = core::Trim(text);
    if (trimmed.empty())
        return {fmt::format("{} fehlt.", field.german), fmt::format("{} is required.", field.english)};
    // Counts UTF-16 units, not bytes or visible characters: "ä" counts as one, an emoji such as 😀
    // as two. Tested before the character rules, so a text that breaks both hears about its
    // length.
    if (core::Utf16Length(trimmed) > protocol::MaxChatMessageLength) {
        return {fmt::format("{} darf höchstens {} Zeichen haben.", field.german, protocol::MaxChatMessageLength),
                fmt::format("{} may have at most {} characters.", field.english, protocol::MaxChatMessageLength)};
    }
    if (!protocol::ChatMessageRules::IsValid(trimmed)) {
        return {fmt::format("{} muss eine Zeile ohne Steuer- und Schreibrichtungszeichen sein.", field.german),
                fmt::format("{} must be one line without control or text direction characters.", field.english)};
    }
    return {};
}

core::TextPair TemplateRefusal(std::string_view text, const Bilingual& field) {
    // The English text alone tells a refusal from acceptance, which works because each refusal
    // fills both languages.
    if (core::TextPair refusal = SystemMessageRefusal(text, field); !refusal.english.empty())
        return refusal;
    if (!protocol::IsValidOnlineTemplate(core::Trim(text))) {
        constexpr auto longestName = protocol::PlayerDisplayNameRules::MaxLength;
        return {fmt::format("{} darf mit einem Namen von {} Zeichen höchstens {} Zeichen haben.", field.german,
                            longestName, protocol::MaxChatMessageLength),
                fmt::format("{} may have at most {} characters with a name of {} characters filled in.", field.english,
                            protocol::MaxChatMessageLength, longestName)};
    }
    return {};
}

core::TextPair MessagingFailureText(const std::exception& error) {
    // A pointer cast gives null for other exception types instead of throwing, so they end at the
    // general message, as do remote errors with another code.
    const auto* refusal = dynamic_cast<const protocol::RemoteCallError*>(&error);
    if (refusal && refusal->Code() == protocol::MessagingErrors::NotForWorldChat) {
        return core::TextPair::Format(
            "Der Weltchat nimmt den Text nicht: eine Zeile, 1–{} Zeichen, ohne Steuer- und "
            "Schreibrichtungszeichen.",
            "World chat does not take the text: one line, 1–{} characters, no control or text direction "
            "characters.",
            protocol::MaxChatMessageLength);
    }
    return core::MessageOf(error);
}

} // namespace zentara::liveops
