/*
 * Owns the shared state and the jobs of online play, which refer to one another by reference. C++
 * initializes members in the order of their declaration and destroys them in reverse, so that
 * order is part of the design: a job stands below those it uses. The private listener functions
 * receive the session's events and forward them, mostly in one line.
 */
#pragma once

#include "online/ArenaRelay.h"
#include "online/Departure.h"
#include "online/DirectChallenges.h"
#include "online/FallbackSetup.h"
#include "online/GuestSetup.h"
#include "online/HostSetup.h"
#include "online/IncomingChallengePopup.h"
#include "online/LocalPlayer.h"
#include "online/MatchBridge.h"
#include "online/MatchLaunch.h"
#include "online/Matchmaking.h"
#include "online/OnlineMatchSetup.h"
#include "online/OnlineOverlays.h"
#include "online/OnlinePopup.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/PeerChannel.h"
#include "online/RankedReports.h"
#include "online/StateSync.h"
#include "online/TurnClock.h"

namespace zentara::online {

struct OnlineNeeds;

/// The jobs of online play, put together; each uses only those above it. What the session hears comes back in here
/// and goes to the job that it concerns.
struct OnlineJobs final : private SessionListener {
    OnlineJobs(const OnlineNeeds& needs, const OnlineHooks& hooks);
    // A copied job would still refer to the members of the original, so copying is ruled out.
    OnlineJobs(const OnlineJobs&) = delete;
    OnlineJobs& operator=(const OnlineJobs&) = delete;

    // Stands first because the jobs below hold references to it; it is therefore also destroyed
    // after them.
    OnlineState state;
    LocalPlayer player;
    MatchBridge game;
    PeerChannel channel;
    // Receives this object as its listener while the members below do not exist yet, so it must
    // not call back during construction.
    OnlineSession session;
    RankedReports reports;

    // The running match.
    StateSync sync;
    TurnClock turnClock;
    ArenaRelay arenaRelay;
    Departure departure;

    // The way there.
    HostSetup hostSetup;
    GuestSetup guestSetup;
    MatchLaunch launch;
    FallbackSetup fallback;
    // Its coroutines use the session, the bridge, the host setup and the fallback, which are
    // declared above and so outlive it.
    Matchmaking matchmaking;
    DirectChallenges challenges;

    // What the player sees.
    OnlineMatchSetup setupPage;
    OnlinePopup popup;
    IncomingChallengePopup incomingChallenge;
    OnlineOverlays overlays;

private:
    void OnPeerMessage(const PeerMessage& message) override;
    void OnClientConnected() override { departure.OnClientConnected(); }
    void OnClientDisconnected() override { departure.OnClientDisconnected(); }
    void OnSessionReset() override;

    // std::visit has to find a fitting overload for each alternative of PeerMessage, so a new kind
    // of message needs a Receive here before the program compiles.
    void Receive(const rules::MatchAction& action) { sync.ReceiveAction(action); }
    void Receive(const OnlineStateEnvelope& envelope) { sync.ReceiveState(envelope); }
    // The two halves of the handshake: the host hears the ready signal, and the guest hears its
    // acknowledgement.
    void Receive(ReadySignal) { launch.ReceiveClientReady(); }
    void Receive(ReadyAckSignal) { guestSetup.ReceiveReadyAcknowledgement(); }
    void Receive(const OnlineMatchSetupState& setup) { guestSetup.ReceiveMatchSetup(setup); }
    void Receive(const GuestMatchSetupState& setup) { hostSetup.ReceiveGuestMatchSetup(setup); }
    void Receive(const PauseControlMessage& control) { turnClock.ReceivePauseControl(control); }
    void Receive(const arena::ArenaInputMessage& input);
    void Receive(const arena::ArenaStateMessage& duel) { arena_.ApplyOnlineArenaState(duel); }
    void Receive(ForfeitSignal) { departure.ReceiveForfeit(); }

    arena::ArenaPeerReceiver& arena_;
};

} // namespace zentara::online
