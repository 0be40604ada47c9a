/*
 * Builds each status text as a German and English pair and leaves the choice of language to
 * whoever shows it. Nothing here keeps state: a text is built anew on each call, and three of them
 * take a detail from the caller, namely an error, a reason or a number.
 */
#include "online/OnlineTexts.h"

#include "core/Localization.h"
#include "core/LocalizedFailure.h"
#include "core/Text.h"

namespace zentara::online {

// Puts the prefix before the error's own message, separately for each language. The colon and
// space are added here, so a prefix comes without them: "Connection failed" and an error without
// words give "Connection failed: Unknown network error."
core::TextPair FriendlyError(const core::TextPair& prefix, const std::exception& error) {
    const core::TextPair message = core::MessageOf(error);
    // The English half alone decides. If it is blank, both halves are replaced, so the two
    // languages never give different reasons.
    const core::TextPair reason = core::IsBlank(message.english)
                                      ? core::TextPair{"Unbekannter Netzwerkfehler.", "Unknown network error."}
                                      : message;
    const std::string germanStart = prefix.german + ": ";
    const std::string englishStart = prefix.english + ": ";
    return core::Prefixed({germanStart, englishStart}, reason);
}

core::TextPair ActionRejectedMessage(const std::string& reason) {
    // The reason has no translation, so the German line also ends in the words as they came; only
    // the start differs between the languages.
    return core::Prefixed({"Aktion abgewiesen: ", "Action rejected: "}, core::TextPair::Untranslated(reason));
}

core::TextPair ClientDisconnectMessage() {
    return core::TextPair{"Die Verbindung zum Host wurde unterbrochen. Die Online-Partie wurde beendet.",
                          "The connection to the host was interrupted. The online match has ended."};
}

core::TextPair HostDisconnectMessage() {
    return core::TextPair{"Der andere Spieler hat die Verbindung verlassen. Die Online-Partie wurde beendet.",
                          "The other player left the connection. The online match has ended."};
}

core::TextPair MatchStartFailureMessage() {
    return core::TextPair{"Der andere Spieler konnte keine Verbindung herstellen. Das Online-Match wurde abgebrochen.",
                          "The other player could not establish a connection. The online match was canceled."};
}

core::TextPair ServerBusyMessage() {
    return core::TextPair{"Der Server ist ausgelastet und hat die Verbindung getrennt. Neuer Versuch in Kürze …",
                          "The server is busy and closed the connection. Trying again shortly …"};
}

core::TextPair ServerBusyEndMessage() {
    return core::TextPair{
        "Der Server ist ausgelastet und hat die Verbindung getrennt. Die Online-Partie wurde beendet.",
        "The server is busy and closed the connection. The online match has ended."};
}

core::TextPair OwnConnectionLostMessage() {
    return core::TextPair{"Deine Verbindung zum Server ist abgebrochen. Die Online-Partie wurde beendet.",
                          "Your connection to the server was lost. The online match has ended."};
}

core::TextPair SeatLostMessage() {
    return core::TextPair{"Der Server hält deinen Platz in dieser Sitzung nicht mehr. Die Online-Partie wurde beendet.",
                          "The server no longer holds your seat in this session. The online match has ended."};
}

core::TextPair OpponentConnectedMessage() {
    return core::TextPair{"Gegner verbunden. Match kann gestartet werden.",
                          "Opponent connected. Match can be started."};
}

core::TextPair TwoOfficersMessage() {
    return core::TextPair{"Bitte genau zwei Offiziere auswählen.", "Please select exactly two officers."};
}

// The number goes into both languages as it is, without a range check: 2 gives "2 of 3 ranked
// matches against this player remaining today." The 3 is fixed text, so another daily limit means
// changing both sentences.
core::TextPair RankedMatchesRemainingMessage(int remaining) {
    return core::TextPair::Format("Heute noch {0} von 3 gewerteten Kämpfen gegen diesen Spieler.",
                                  "{0} of 3 ranked matches against this player remaining today.", remaining);
}

core::TextPair NameNeededMessage() {
    return core::TextPair{"Gib deinem Kommandanten zuerst einen Namen, dann versuche es noch einmal.",
                          "Give your commander a name first, then try again."};
}

} // namespace zentara::online
