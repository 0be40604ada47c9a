#pragma once

namespace zentara::core {
class Clock;
}

namespace zentara::online {

class MatchBridge;
struct OnlineState;
struct PauseControlMessage;
class PeerChannel;
class StateSync;

/// Ends turns that run out, and settles the match's one agreed pause. The host decides both; the guest only asks.
class TurnClock {
public:
    TurnClock(OnlineState& state, PeerChannel& channel, MatchBridge& game, StateSync& sync, const core::Clock& clock)
        : state_(state), channel_(channel), game_(game), sync_(sync), clock_(clock) {}

    void UpdateTurnClock();

    bool CanRequestPause() const;
    bool LocalPlayerOfferedPause() const;
    bool OpponentOfferedPause() const;

    void RequestPause();
    void AcceptPause();
    void DeclinePause();
    void ReceivePauseControl(const PauseControlMessage& message);

private:
    void StartFreshTurn();
    void EndTurnIfDue();
    void ControlPause(const PauseControlMessage& message);
    void ApplyPauseControl(const PauseControlMessage& message, bool fromHost);

    OnlineState& state_;
    PeerChannel& channel_;
    MatchBridge& game_;
    StateSync& sync_;
    const core::Clock& clock_;
};

} // namespace zentara::online
