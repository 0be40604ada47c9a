#pragma once

#include "online/PeerMessages.h"

namespace zentara::core {
class Clock;
}

namespace zentara::online {

class MatchBridge;
class OnlineSession;
struct OnlineState;
class PeerChannel;
class RankedReports;

/// Keeps the two boards alike. Only the host's is changed by the rules: the guest sends its actions, gets the whole
/// state back after every change, and checks its copy against the host's hash.
class StateSync {
public:
    StateSync(OnlineState& state, OnlineSession& session, PeerChannel& channel, MatchBridge& game,
              RankedReports& reports, const core::Clock& clock)
        : state_(state), session_(session), channel_(channel), game_(game), reports_(reports), clock_(clock) {}

    bool CanLocalAct(rules::Player turn) const;

    // The guest.
    rules::MatchActionResult SubmitAction(const rules::MatchAction& action);
    void ReceiveState(const OnlineStateEnvelope& envelope);

    // The host.
    void ReceiveAction(const rules::MatchAction& action);
    void PublishAuthoritativeResult(rules::MatchActionResult& result);
    void PublishInitialState();

    /// For a change of the clock or the pause. Any state ends the guest's duel, so during one it is held back.
    void PublishState();
    void PublishHeldState();

    /// Makes up for whatever was lost with the connection.
    void Resynchronize();

    void Reset();

private:
    OnlineStateEnvelope CaptureEnvelope();
    void Send(OnlineStateEnvelope envelope);
    bool IsNewsOfRunningDuel(const OnlineStateEnvelope& envelope) const;
    void NoteChoice(const OnlineStateEnvelope& envelope);
    std::optional<rules::MatchActionResult> ChoiceOpenAt(std::string_view hash) const;
    std::optional<int> SettlePendingAction(const OnlineStateEnvelope& envelope);
    bool VerifyRestoredModel(const OnlineStateEnvelope& envelope);

    OnlineState& state_;
    OnlineSession& session_;
    PeerChannel& channel_;
    MatchBridge& game_;
    RankedReports& reports_;
    const core::Clock& clock_;

    bool stateIsHeld_ = false;
    std::optional<OnlineStateEnvelope> duelOpening_; ///< The state that began the latest duel.
    /// The result that asked for the latest aircraft drop or retreat.
    std::optional<rules::MatchActionResult> latestChoice_;
};

} // namespace zentara::online
