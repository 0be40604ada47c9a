#pragma once

namespace zentara::online {

class HostSetup;
class MatchBridge;
class OnlineSession;
struct OnlineState;
class PeerChannel;
class RankedReports;
class StateSync;

/// The host's step from the setup to the board, once the guest has checked in and has shown that it hears the host.
class MatchLaunch {
public:
    MatchLaunch(OnlineState& state, OnlineSession& session, PeerChannel& channel, MatchBridge& game, HostSetup& setup,
                StateSync& sync, RankedReports& reports)
        : state_(state), session_(session), channel_(channel), game_(game), setup_(setup), sync_(sync),
          reports_(reports) {}

    bool CanStartMatch() const;
    void StartHostMatch();
    void ReceiveClientReady();

    /// For the command line's host, whom nobody sits at.
    void StartWhenPossible() { commandLineAutoStart_ = true; }
    void UpdateAutoStart();

    void Reset();

private:
    void StartAgainstBot();
    void StartAgainstGuest();

    OnlineState& state_;
    OnlineSession& session_;
    PeerChannel& channel_;
    MatchBridge& game_;
    HostSetup& setup_;
    StateSync& sync_;
    RankedReports& reports_;

    bool clientReady_ = false;
    bool hostStartRequested_ = false;
    bool commandLineAutoStart_ = false;
};

} // namespace zentara::online
