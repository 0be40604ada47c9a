#include "liveops/WorldChatChecks.h"

#include "core/LocalizedFailure.h"
#include "core/Text.h"
#include "protocol/Chat.h"
#include "protocol/Messaging.h"
#include "protocol/PlayerRules.h"
#include "protocol/RemoteCall.h"

namespace zentara::liveops {

std::string SystemMessageFault(std::string_view text, const Bilingual& field) {
    const std::string trimmed = core::Trim(text);
    if (trimmed.empty())
        return T("{} fehlt.", "{} is required.", field.Text());
    if (core::Utf16Length(trimmed) > protocol::MaxChatMessageLength) {
        return T("{} darf höchstens {} Zeichen haben.", "{} may have at most {} characters.", field.Text(),
                 protocol::MaxChatMessageLength);
    }
    if (!protocol::ChatMessageRules::IsValid(trimmed)) {
        return T("{} muss eine Zeile ohne Steuer- und Schreibrichtungszeichen sein.",
                 "{} must be one line without control or text direction characters.", field.Text());
    }
    return {};
}

std::string TemplateFault(std::string_view text, const Bilingual& field) {
    if (std::string fault = SystemMessageFault(text, field); !fault.empty())
        return fault;
    if (!protocol::IsValidOnlineTemplate(core::Trim(text))) {
        return T("{0} darf mit einem Namen von {1} Zeichen höchstens {2} Zeichen haben.",
                 "{0} may have at most {2} characters with a name of {1} characters filled in.", field.Text(),
                 protocol::PlayerDisplayNameRules::MaxLength, protocol::MaxChatMessageLength);
    }
    return {};
}

core::TextPair MessagingFailureText(const std::exception& error) {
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
