/*
 * Turns the relay's English reason into a pair of German and English text. A reason that contains
 * a waiting time is recognised first, then the fixed sentences are looked up in a table, and
 * whatever is left passes through untranslated.
 */
#include "net/RelayRefusals.h"

#include "protocol/Relay.h"

#include <algorithm>
#include <iterator>

namespace zentara::net {
namespace {

// One row of the table. The English sentence is both the key and the English text shown, so it
// must match the relay's wording to the letter.
struct KnownRefusal {
    std::string_view reason;
    std::string_view german;
};

/// The reasons that a player may meet in play; those that only a faulty client sees are left as they come.
constexpr KnownRefusal KnownRefusals[] = {
    {"You are opening or joining sessions too fast. Please wait a moment.",
     "Du eröffnest oder betrittst zu schnell Sessions. Bitte warte einen Moment."},
    {"Too many wrong join codes. Please wait a moment.", "Zu viele falsche Join-Codes. Bitte warte einen Moment."},
    {"No session has this join code.", "Keine Session hat diesen Join-Code."},
    {"You cannot join your own session.", "Du kannst deiner eigenen Session nicht beitreten."},
    {"The session is full.", "Die Session ist voll."},
    {"The session's host is not connected.", "Der Host der Session ist nicht verbunden."},
    {"This account is banned.", "Dieses Konto ist gesperrt."},
    {"You have no seat in this session.", "Du hast keinen Platz in dieser Session."},
    {"You have joined this session on another connection.",
     "Du bist dieser Session über eine andere Verbindung beigetreten."},
    {"You are searching on another connection.", "Du suchst bereits über eine andere Verbindung."},
    {"No session was asked for in time.", "Es wurde nicht rechtzeitig nach einer Session gefragt."},
    {"This session has ended: a newer one of yours took its place.",
     "Diese Session ist beendet: Eine neuere von dir hat ihren Platz eingenommen."},
    {"This session has ended: the other player has taken a newer one.",
     "Diese Session ist beendet: Der andere Spieler hat eine neuere begonnen."},
};

} // namespace

core::TextPair RelayRefusalText(std::string_view reason) {
    // This sentence changes with its number, so no fixed row could match it. With 30 seconds left,
    // both languages are built anew around the 30.
    if (const std::optional<int> seconds = protocol::LeftMatchRefusalSeconds(reason)) {
        return core::TextPair::Format(
            "Du hast ein für dich gefundenes Match vor seinem Beginn verlassen. Du kannst in {0} Sekunden wieder suchen.",
            "You left a match found for you before it began. You may search again in {0} seconds.", *seconds);
    }
    // The comparison is exact: a reason that lacks only its final full stop is not found and loses
    // its German text.
    const auto known = std::ranges::find(KnownRefusals, reason, &KnownRefusal::reason);
    if (known == std::end(KnownRefusals))
        return core::TextPair::Untranslated(std::string(reason));
    // Both views are copied into strings, so the result outlives the caller's reason.
    return {std::string(known->german), std::string(reason)};
}

} // namespace zentara::net
