#include "game/SystemNotices.h"

#include "core/Localization.h"
#include "net/DeviceSecrets.h"
#include "protocol/RemoteCall.h"

namespace zentara::game {
namespace {

/// A file error starts with the path of the file or of the one written beside it, which the notice gives apart.
std::string ReasonOf(const core::FileWriter::Outcome& outcome) {
    const std::string& error = outcome.error;
    const size_t end = error.find(": ", outcome.path.string().size());
    return error.starts_with(outcome.path.string()) && end != std::string::npos ? error.substr(end + 2) : error;
}

/// A server out of reach is said in the player's language, with the system's own words as the reason; a refusal comes
/// in the words the server chose.
std::string SignInReason(const std::exception& failure) {
    const auto* call = dynamic_cast<const protocol::RemoteCallError*>(&failure);
    if (!call || call->Reason() != protocol::FailureReason::NoInternetConnection)
        return failure.what();
    constexpr std::string_view Unreachable = "The server cannot be reached: ";
    std::string_view cause = failure.what();
    if (cause.starts_with(Unreachable))
        cause.remove_prefix(Unreachable.size());
    return T("Der Server ist nicht erreichbar.\nGrund: {0}", "The server cannot be reached.\nReason: {0}", cause);
}

} // namespace

ui::Notice::Content SavingNotice(const core::FileWriter::Outcome& outcome) {
    if (outcome.Succeeded()) {
        return {T("WIRD WIEDER GESPEICHERT", "SAVING AGAIN"),
                T("Das Spiel kann seine Dateien wieder schreiben: dein Fortschritt wird gespeichert.",
                  "The game can write its files again: your progress is being saved."),
                ui::Notice::Tone::Good};
    }
    return {T("FORTSCHRITT WIRD NICHT GESPEICHERT", "PROGRESS NOT SAVED"),
            T("Das Spiel kann seine Dateien nicht schreiben, darum wird dein Fortschritt nicht gespeichert. Was schon "
              "gespeichert war, bleibt erhalten.\nGrund: {0}\nOrdner: {1}",
              "The game cannot write its files, so your progress is not being saved. What was saved before is "
              "kept.\nReason: {0}\nFolder: {1}",
              ReasonOf(outcome), outcome.path.parent_path().string())};
}

ui::Notice::Content SignInNotice(const std::exception& failure) {
    if (const auto* device = dynamic_cast<const net::DeviceIdUnreadable*>(&failure)) {
        return {T("ONLINE-SPIEL IST AUS", "ONLINE PLAY IS OFF"),
                T("Die Identitätsdatei dieses Geräts lässt sich nicht lesen, darum ist das Online-Spiel aus. Die "
                  "Datei bleibt, wie sie ist, und es wird keine neue angelegt.\n{0}",
                  "This device's identity file cannot be read, so online play is off. The file is left as it is, "
                  "and no new one is made.\n{0}",
                  device->File())};
    }
    return {T("NICHT ANGEMELDET", "NOT SIGNED IN"),
            T("Die Anmeldung ist gescheitert, darum ist das Online-Spiel vorerst aus. Das Spiel versucht es von "
              "selbst wieder.\n{0}",
              "Signing in failed, so online play is off for now. The game tries again by itself.\n{0}",
              SignInReason(failure))};
}

} // namespace zentara::game
