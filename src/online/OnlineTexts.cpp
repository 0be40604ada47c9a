#include "online/OnlineTexts.h"

#include "core/Localization.h"
#include "core/LocalizedFailure.h"
#include "core/Text.h"

namespace zentara::online {

std::string FriendlyError(const std::string& prefix, const std::exception& error) {
    const std::string message = core::MessageTextOf(error);
    return prefix + ": " +
           (core::IsBlank(message) ? T("Unbekannter Netzwerkfehler.", "Unknown network error.") : message);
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

std::string OpponentConnectedMessage() {
    return T("Gegner verbunden. Match kann gestartet werden.", "Opponent connected. Match can be started.");
}

std::string TwoOfficersMessage() {
    return T("Bitte genau zwei Offiziere auswählen.", "Please select exactly two officers.");
}

std::string RankedMatchesRemainingMessage(int remaining) {
    return T("Heute noch {0} von 3 gewerteten Kämpfen gegen diesen Spieler.",
             "{0} of 3 ranked matches against this player remaining today.", remaining);
}

std::string NameNeededMessage() {
    return T("Gib deinem Kommandanten zuerst einen Namen, dann versuche es noch einmal.",
             "Give your commander a name first, then try again.");
}

} // namespace zentara::online
