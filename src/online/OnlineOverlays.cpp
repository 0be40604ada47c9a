/*
 * Lays the turn countdown, the agreed pause, the pause offer and the departure notice over an
 * online match, and turns presses on the pause buttons into calls on the turn clock. Turn and
 * pause seconds are worked out afresh at each draw from deadlines in the shared session state and
 * the UTC time, so no counter is kept here. An opponent's absence hides the countdown, and an
 * agreed pause replaces both the countdown and the pause buttons. Drawing and pressing share the
 * button rectangles and ask the turn clock the same questions, so a change to one side has to be
 * made on the other.
 */
#include "online/OnlineOverlays.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "online/Departure.h"
#include "online/MatchBridge.h"
#include "online/OnlineState.h"
#include "online/StateSync.h"
#include "online/TurnClock.h"
#include "ui/Gui.h"

namespace zentara::online {
namespace {

// The request button and the offer's two answers are drawn and hit-tested with these same
// rectangles. Both answers lie inside the panel of DrawPauseOffer, which spans x 360 to 920 and y
// 300 to 480.
constexpr Rect OnlinePauseButtonRect{1025, 666, 225, 36};
constexpr Rect OnlinePauseAcceptRect{450, 410, 180, 46};
constexpr Rect OnlinePauseDeclineRect{650, 410, 180, 46};

// Both styles are partly transparent, so the board stays visible through the very large text.
constexpr ui::Style CountdownStyle = ui::TitleStyle.WithSize(76).WithColor({1, 0.83f, 0.3f, 0.38f});
constexpr ui::Style WinStyle = ui::TitleStyle.WithSize(108).WithColor({0.2f, 0.95f, 1, 0.62f});

void DrawShade(ui::Gui& gui, Rect panel, float alpha) {
    gui.DrawSolidRect(panel, {0, 0, 0, alpha});
}

// The shade goes first, because the label and the buttons have to lie on top of it.
void DrawPauseOffer(ui::Gui& gui) {
    DrawShade(gui, {360, 300, 560, 180}, 0.88f);
    gui.Label({385, 318, 510, 46}, T("60 SEKUNDEN PAUSE?", "PAUSE FOR 60 SECONDS?"), ui::PopupTitleStyle);
    gui.Button(OnlinePauseAcceptRect, T("ANNEHMEN", "ACCEPT"), ui::DifficultySelectedStyle);
    gui.Button(OnlinePauseDeclineRect, T("ABLEHNEN", "DECLINE"), ui::DifficultyButtonStyle);
}

/// Where this player's own seat is away from the relay, shed by a busy server or lost, that is what the player needs to
/// hear: a game that is still away when the wait ends wins nothing.
std::string DepartureText(int seconds, bool serverBusy, bool awayFromRelay) {
    // The order of the tests decides which text wins. An expired wait comes before any reason for
    // it, and a busy server before a plain interruption: with 12 seconds left and both flags set,
    // the player reads the busy text, and at 0 the forfeit text.
    if (seconds <= 0)
        return T("Die Aufgabe wird gewertet …", "Processing the forfeit …");
    if (serverBusy)
        return T("Der Server ist ausgelastet und hat die Verbindung getrennt.\nNeuer Versuch in Kürze · noch {0} "
                 "Sekunden.",
                 "The server is busy and closed the connection.\nTrying again shortly · {0} seconds left.", seconds);
    if (awayFromRelay)
        return T("Deine Verbindung zum Server ist unterbrochen.\nNeuer Versuch läuft · noch {0} Sekunden.",
                 "Your connection to the server is interrupted.\nReconnecting · {0} seconds left.", seconds);
    return T("Die Gegenseite hat die Verbindung verloren.\nWiederverbindung möglich · Sieg in {0} Sekunden.",
             "The opponent lost connection.\nReconnection available · victory in {0} seconds.", seconds);
}

void DrawOnlineForfeitVictory(ui::Gui& gui) {
    gui.DrawVeil(0.45f);
    gui.Label(ui::DesignRect, T("SIEG", "WIN"), WinStyle);
}

} // namespace

void OnlineOverlays::DrawOnlineTurnClock(ui::Gui& gui, Rect boardArea) {
    // DrawDeparture covers the opponent's absence with its own panel, so neither a countdown nor
    // pause controls appear beneath it.
    if (!state_.session.matchStarted || IsOpponentAway() || game_.IsMatchOver())
        return;
    if (IsPaused())
        return DrawAgreedPause(gui);

    const int seconds = state_.session.times.TurnSecondsRemaining(clock_.UtcNow());
    // Tells the canvas when the number will next change. A deadline of 0 means that no turn is
    // timed, so there is no tick to announce.
    if (state_.session.times.turnDeadline != 0)
        gui.GetCanvas().ChangesIn(SecondsUntilTick(state_.session.times.turnDeadline, clock_.UtcNow()));
    // A remaining time equal to the limit is still shown, while a larger one hides the number. The
    // pause controls follow in both cases.
    if (seconds <= MatchTimes::TurnTimeLimitSeconds)
        gui.Label(boardArea, std::to_string(seconds), CountdownStyle);
    DrawPauseControls(gui);
}

// Returns true when the press is used up. During an agreed pause that holds for a press anywhere.
// A press beside the two answers of an offer returns false outside a pause, and BlocksBoardInput
// is what keeps the board closed then.
bool OnlineOverlays::HandleOnlineClockPress(Vec2 point) {
    if (turnClock_.OpponentOfferedPause() && OnlinePauseAcceptRect.Contains(point))
        turnClock_.AcceptPause();
    else if (turnClock_.OpponentOfferedPause() && OnlinePauseDeclineRect.Contains(point))
        turnClock_.DeclinePause();
    else if (turnClock_.CanRequestPause() && OnlinePauseButtonRect.Contains(point))
        turnClock_.RequestPause();
    else
        return IsPaused();
    return true;
}

// Only the opponent's offer demands an answer first; an offer made by this player does not block
// the board.
bool OnlineOverlays::BlocksBoardInput() const {
    return turnClock_.OpponentOfferedPause() || IsPaused();
}

bool OnlineOverlays::CanLocalAct(rules::Player sideToMove) const {
    return sync_.CanLocalAct(sideToMove);
}

bool OnlineOverlays::IsOpponentAway() const {
    return game_.IsOnlineMatch() && state_.session.opponentDeparturePending;
}

// The two checks are independent. If both hold, the victory veil and text are drawn over the
// disconnect panel.
void OnlineOverlays::DrawDeparture(ui::Gui& gui) const {
    if (IsOpponentAway())
        DrawOnlineDisconnectOverlay(gui);
    if (game_.ShowsForfeitBanner())
        DrawOnlineForfeitVictory(gui);
}

bool OnlineOverlays::IsPaused() const {
    return state_.session.times.IsAgreedPauseActive(clock_.UtcNow());
}

// Expects a pause to be running, which DrawOnlineTurnClock checks before it calls this.
void OnlineOverlays::DrawAgreedPause(ui::Gui& gui) const {
    const int seconds = SecondsLeft(state_.session.times.pauseEnds, clock_.UtcNow());
    gui.GetCanvas().ChangesIn(SecondsUntilTick(state_.session.times.pauseEnds, clock_.UtcNow()));
    DrawShade(gui, {360, 275, 560, 150}, 0.82f);
    gui.Label({380, 292, 520, 52}, T("VEREINBARTE PAUSE", "AGREED PAUSE"), ui::PopupTitleStyle);
    gui.Label({380, 345, 520, 48}, T("Weiter in {0} Sekunden", "Resuming in {0} seconds", seconds), ui::SubtitleStyle);
}

// At most one of the three is drawn, and this player's own offer takes precedence. It reuses the
// place of the request button, so the button seems to change its label.
void OnlineOverlays::DrawPauseControls(ui::Gui& gui) const {
    if (turnClock_.LocalPlayerOfferedPause())
        gui.Button(OnlinePauseButtonRect, T("PAUSE ANGEFRAGT", "PAUSE REQUESTED"), ui::DifficultySelectedStyle);
    else if (turnClock_.OpponentOfferedPause())
        DrawPauseOffer(gui);
    else if (turnClock_.CanRequestPause())
        gui.Button(OnlinePauseButtonRect, T("PAUSE ANFRAGEN", "REQUEST PAUSE"), ui::DifficultyButtonStyle);
}

void OnlineOverlays::DrawOnlineDisconnectOverlay(ui::Gui& gui) const {
    const int seconds = departure_.ReconnectSecondsRemaining();
    // The wait is timed by the departure, not by the session's turn times, so the next tick comes
    // from there as well.
    gui.GetCanvas().ChangesIn(departure_.ReconnectSecondsUntilTick());
    const std::string text = DepartureText(seconds, state_.session.serverBusy, departure_.IsAwayFromRelay());
    DrawShade(gui, {315, 255, 650, 205}, 0.9f);
    gui.Label({345, 278, 590, 52}, T("VERBINDUNG UNTERBROCHEN", "CONNECTION LOST"), ui::PopupTitleStyle);
    gui.Label({345, 335, 590, 88}, text, ui::SubtitleStyle);
}

} // namespace zentara::online
