/*
 * Takes the host from the setup to the board, either against a connected guest or against the
 * fallback bot. A guest match needs both the host's start and the guest's ready signal, which may
 * come in either order: StartHostMatch remembers a start that came first, and ReceiveClientReady
 * carries it out. UpdateAutoStart ends in the same StartHostMatch, so CanStartMatch guards
 * automatic starts as well as pressed ones.
 */
#include "online/MatchLaunch.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "online/HostSetup.h"
#include "online/MatchBridge.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "online/PeerChannel.h"
#include "online/RankedReports.h"
#include "online/StateSync.h"

#include <utility>

namespace zentara::online {

bool MatchLaunch::CanStartMatch() const {
    const SessionState& session = state_.session;
    const OnlineMatchSetupState& setup = state_.matchSetup;
    const bool hasOpponent = (session.botFallbackSetup || channel_.IsPeerConnected()) && setup.GuestCheckedIn;
    // A quick match needs exactly two officers on both sides; a private match passes with any
    // number.
    const bool hasOfficers =
        !session.quickMatchSession || (CountBits(setup.HostOfficerMask) == QuickMatchOfficerCount &&
                                       CountBits(setup.GuestOfficerMask) == QuickMatchOfficerCount);
    return !state_.busy && session.isHost && !session.matchStarted && hasOpponent && hasOfficers;
}

void MatchLaunch::StartHostMatch() {
    if (!CanStartMatch()) {
        state_.status = core::TextPair("Zum Start müssen zwei Spieler verbunden und der Gast eingecheckt sein.",
                                       "Two players must be connected and the guest must be checked in.");
        return;
    }
    if (!game_.EnsureGameplayAvailable())
        return;

    state_.matchSetup.HostCheckedIn = true;
    if (state_.session.botFallbackSetup) {
        StartAgainstBot();
    } else if (clientReady_) {
        StartAgainstGuest();
    } else {
        hostStartRequested_ = true;
        state_.status = core::TextPair("Gegner wird synchronisiert …", "Synchronizing opponent …");
    }
}

void MatchLaunch::ReceiveClientReady() {
    clientReady_ = true;
    if (!channel_.Send(ReadyAckSignal()))
        return session_.FailMatchStart("Ready acknowledgement failed.");
    session_.CompleteMatchStartConnection();

    const bool started = state_.session.matchStarted;
    state_.status =
        started ? core::TextPair("Gegner synchronisiert.", "Opponent synchronized.") : OpponentConnectedMessage();
    // The exchange drops the request before acting on it, so a start that is refused now does not
    // come back with a later ready signal.
    if (std::exchange(hostStartRequested_, false))
        return StartHostMatch();

    Log::Info("[ONLINE] Client ready to receive match state");
    if (started)
        sync_.PublishInitialState();
    else
        setup_.PublishMatchSetup();
}

void MatchLaunch::UpdateAutoStart() {
    if ((!commandLineAutoStart_ && !setup_.WantsAutoStart()) || !CanStartMatch())
        return;
    // Cleared before the start: while the guest's ready signal is outstanding matchStarted stays
    // false, and a request left standing would call StartHostMatch again on the next update.
    commandLineAutoStart_ = false;
    setup_.ClearAutoStart();
    StartHostMatch();
}

void MatchLaunch::Reset() {
    clientReady_ = false;
    hostStartRequested_ = false;
    commandLineAutoStart_ = false;
}

// From here on it is an offline match, and online play is idle again.
void MatchLaunch::StartAgainstBot() {
    state_.status = core::TextPair("Bot-Match wird gestartet …", "Starting bot match …");
    game_.StartQuickMatchBotFallback();
    // Comes last, because the board is started from the setup held in this state.
    session_.ResetSessionState();
}

void MatchLaunch::StartAgainstGuest() {
    game_.StartOnlineHostMatch();
    state_.session.matchStarted = true;
    reports_.CaptureMatchIdentity(session_.Identity());
    reports_.BeginMatch();
    state_.status = core::TextPair("Match gestartet.", "Match started.");
    // The first state describes the board, so it goes out after the board has been started.
    sync_.PublishInitialState();
}

} // namespace zentara::online
