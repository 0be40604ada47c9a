#include "online/OnlineTexts.h"

#include "core/Localization.h"
#include "core/LocalizedFailure.h"
#include "core/Text.h"

namespace zentara::online {

core::TextPair FriendlyError(Bilingual prefix, const std::exception& error) {
    core::TextPair message = core::MessageOf(error);
    if (core::IsBlank(message.german) || core::IsBlank(message.english))
        message = {"Unbekannter Netzwerkfehler.", "Unknown network error."};
    return {std::string(prefix.german) + ": " + message.german, std::string(prefix.english) + ": " + message.english};
}

std::string ClientDisconnectMessage() {
    return T("Die Verbindung zum Host wurde unterbrochen. Die Online-Partie wurde beendet.",
             "The connection to the host was interrupted. The online match has ended.");
}

std::string HostDisconnectMessage() {
    return T("Der andere Spieler hat die Verbindung verlassen. Die Online-Partie wurde beendet.",
             "The other player left the connection. The online match has ended.");
}

std::string MatchStartFailureMessage() {
    return T("Der andere Spieler konnte keine Verbindung herstellen. Das Online-Match wurde abgebrochen.",
             "The other player could not establish a connection. The online match was canceled.");
}

std::string ServerBusyMessage() {
    return T("Der Server ist ausgelastet und hat die Verbindung getrennt. Neuer Versuch in Kürze …",
             "The server is busy and closed the connection. Trying again shortly …");
}

std::string ServerBusyEndMessage() {
    return T("Der Server ist ausgelastet und hat die Verbindung getrennt. Die Online-Partie wurde beendet.",
             "The server is busy and closed the connection. The online match has ended.");
}

core::TextPair OpponentConnectedMessage() {
    return core::TextPair("Gegner verbunden. Match kann gestartet werden.",
                          "Opponent connected. Match can be started.");
}

core::TextPair TwoOfficersMessage() {
    return core::TextPair("Bitte genau zwei Offiziere auswählen.", "Please select exactly two officers.");
}

core::TextPair RankedMatchesRemainingMessage(int remaining) {
    return core::TextPair::Format("Heute noch {0} von 3 gewerteten Kämpfen gegen diesen Spieler.",
                                  "{0} of 3 ranked matches against this player remaining today.", remaining);
}

core::TextPair NameNeededMessage() {
    return core::TextPair("Gib deinem Kommandanten zuerst einen Namen, dann versuche es noch einmal.",
                          "Give your commander a name first, then try again.");
}

} // namespace zentara::online
