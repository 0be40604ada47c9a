#include "game/SystemNotices.h"

#include "core/Localization.h"
#include "core/LocalizedFailure.h"
#include "core/SystemCauses.h"
#include "net/CertificateRefusal.h"
#include "net/DeviceSecrets.h"
#include "net/RemoteFunctions.h"
#include "protocol/RemoteCall.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

namespace zentara::game {
namespace {

/// A file error starts with the path of the file or of the one written beside it, which the notice gives apart.
std::string ReasonOf(const core::FileWriter::Outcome& outcome) {
    const std::string& error = outcome.error;
    const size_t end = error.find(": ", outcome.path.string().size());
    return error.starts_with(outcome.path.string()) && end != std::string::npos ? error.substr(end + 2) : error;
}

/// What kept the file from the disk, said as the start of a sentence, for the causes a player can mend.
std::optional<Bilingual> MendableCauseOf(std::error_code cause) {
    if (cause == std::errc::no_space_on_device ||
        cause.default_error_condition() == std::error_condition(EDQUOT, std::generic_category()))
        return Bilingual{"Auf dem Datenträger ist kein Platz mehr", "There is no space left on the disk"};
    if (cause == std::errc::read_only_file_system)
        return Bilingual{"Der Datenträger lässt sich nur lesen", "The disk can only be read"};
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted)
        return Bilingual{"Das Spiel darf nicht in seinen Ordner schreiben",
                         "The game is not allowed to write to its folder"};
    if (cause == std::errc::not_a_directory)
        return Bilingual{"Wo ein Ordner sein sollte, liegt eine Datei", "A file stands where a folder should be"};
    if (cause == std::errc::is_a_directory)
        return Bilingual{"Wo eine Datei sein sollte, liegt ein Ordner", "A folder stands where a file should be"};
    return std::nullopt;
}

std::string CauseOf(std::error_code cause) {
    return MendableCauseOf(cause)
        .value_or(Bilingual{"Das Spiel kann seine Dateien nicht schreiben", "The game cannot write its files"})
        .Text();
}

constexpr Bilingual ReasonLabel{"Grund: ", "Reason: "};

/// The line that says why the file was not written, when the sentence before it does not say so already: the common
/// causes in the game's words, else the system's own words under a label in their language.
std::optional<core::TextPair> SavingReasonOf(const core::FileWriter::Outcome& outcome) {
    if (MendableCauseOf(outcome.cause))
        return std::nullopt;
    return core::Prefixed(ReasonLabel,
                          core::CommonCauseOf(outcome.cause).value_or(core::TextPair::Untranslated(ReasonOf(outcome))));
}

/// Why the sign-in failed: the first sentence of the notice, made in the current language, and the words of the
/// failure, which are the game's own in both languages or the system's.
struct SignInCause {
    std::function<std::string()> sentence;
    core::TextPair detail;
};

/// The words of a call that reached no server, without the start that the sentence says already.
core::TextPair UnreachableDetailOf(const std::exception& failure) {
    const auto without = [](const std::string& text) {
        for (const std::string_view start : {net::UnreachablePrefix.german, net::UnreachablePrefix.english}) {
            if (text.starts_with(start))
                return text.substr(start.size());
        }
        return text;
    };
    core::TextPair detail = core::MessageOf(failure);
    detail.german = without(detail.german);
    detail.english = without(detail.english);
    return detail;
}

/// The sentence for a cause after which the game is off line until a later try works.
std::function<std::string()> OfflineFor(std::function<std::string()> cause) {
    return [cause = std::move(cause)] {
        return T("{0}, darum ist das Online-Spiel vorerst aus.", "{0}, so online play is off for now.", cause());
    };
}

std::function<std::string()> OfflineFor(Bilingual cause) {
    return OfflineFor([cause] { return cause.Text(); });
}

SignInCause SignInCauseOf(const std::exception& failure) {
    if (const auto* refused = dynamic_cast<const net::UntrustedServerError*>(&failure)) {
        return {[] {
                    return T("Das Zertifikat des Servers lässt sich nicht bestätigen, darum meldet sich das Spiel dort "
                             "nicht an.",
                             "The server's certificate cannot be verified, so the game does not sign in there.");
                },
                core::TextPair::Untranslated(refused->Check())};
    }
    if (const auto* file = dynamic_cast<const core::FileError*>(&failure))
        return {OfflineFor([cause = file->Code()] { return CauseOf(cause); }), core::MessageOf(*file)};
    const auto* call = dynamic_cast<const protocol::RemoteCallError*>(&failure);
    switch (call ? call->Reason() : protocol::FailureReason::Unknown) {
    case protocol::FailureReason::NoInternetConnection:
        return {OfflineFor({"Der Server ist nicht erreichbar", "The server cannot be reached"}),
                UnreachableDetailOf(failure)};
    case protocol::FailureReason::TooManyRequests:
        return {OfflineFor({"Der Server nimmt keine weiteren Anfragen an", "The server takes no more requests"}),
                core::MessageOf(failure)};
    case protocol::FailureReason::ServiceUnavailable:
        return {OfflineFor({"Der Server ist außer Betrieb", "The server is out of service"}), core::MessageOf(failure)};
    default: return {OfflineFor({"Die Anmeldung ist gescheitert", "Signing in failed"}), core::MessageOf(failure)};
    }
}

} // namespace

ui::Notice::Content SavingNotice(const core::FileWriter::Outcome& outcome) {
    if (outcome.Succeeded()) {
        return {[] { return T("WIRD WIEDER GESPEICHERT", "SAVING AGAIN"); },
                [] {
                    return T("Das Spiel kann seine Dateien wieder schreiben: dein Fortschritt wird gespeichert.",
                             "The game can write its files again: your progress is being saved.");
                },
                ui::Notice::Tone::Good};
    }
    return {[] { return T("FORTSCHRITT WIRD NICHT GESPEICHERT", "PROGRESS NOT SAVED"); },
            [cause = outcome.cause, reason = SavingReasonOf(outcome), folder = outcome.path.parent_path().string()] {
                return T("{0}, darum wird dein Fortschritt nicht gespeichert. Was schon gespeichert war, bleibt "
                         "erhalten.\n{1}Ordner: {2}",
                         "{0}, so your progress is not being saved. What was saved before is kept.\n{1}Folder: {2}",
                         CauseOf(cause), reason ? reason->Text() + "\n" : "", folder);
            }};
}

ui::Notice::Content SignInNotice(const std::exception& failure) {
    if (const auto* device = dynamic_cast<const net::DeviceIdUnreadable*>(&failure)) {
        return {[] { return T("ONLINE-SPIEL IST AUS", "ONLINE PLAY IS OFF"); },
                [file = device->File()] {
                    return T("Die Identitätsdatei dieses Geräts lässt sich nicht lesen, darum ist das Online-Spiel "
                             "aus. Die Datei bleibt, wie sie ist, und es wird keine neue angelegt.\n{0}",
                             "This device's identity file cannot be read, so online play is off. The file is left as "
                             "it is, and no new one is made.\n{0}",
                             file);
                }};
    }
    return {[] { return T("NICHT ANGEMELDET", "NOT SIGNED IN"); },
            [cause = SignInCauseOf(failure)] {
                return T("{0} Das Spiel versucht es von selbst wieder.\n{1}",
                         "{0} The game tries again by itself.\n{1}", cause.sentence(),
                         core::Prefixed(ReasonLabel, cause.detail).Text());
            }};
}

} // namespace zentara::game
