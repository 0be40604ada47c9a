#pragma once

#include "arena/ArenaPeer.h"

namespace zentara::core {
class Clock;
}

namespace zentara::online {

struct OnlineState;
class PeerChannel;

/// Sends what a duel offers in every frame, once the match has started, at a rate that the relay can bear.
class ArenaRelay final : public arena::ArenaPeerLink {
public:
    static constexpr double SendIntervalSeconds = 0.05;

    ArenaRelay(const OnlineState& state, PeerChannel& channel, const core::Clock& clock)
        : state_(state), channel_(channel), clock_(clock) {}

    bool IsOpponentDeparturePending() const override;
    void SendArenaInput(const arena::ArenaInputMessage& input) override;
    void PublishArenaState(const arena::ArenaStateMessage& state) override;

private:
    const OnlineState& state_;
    PeerChannel& channel_;
    const core::Clock& clock_;

    double nextArenaInputSendAt_ = 0;
    double nextArenaStateSendAt_ = 0;
};

} // namespace zentara::online
