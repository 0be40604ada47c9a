#pragma once

#include "board/BoardHooks.h"

namespace zentara::core {
class Clock;
}

namespace zentara::online {

class Departure;
class MatchBridge;
struct OnlineState;
class StateSync;
class TurnClock;

/// What an online match lays over the board and the duel: the countdown, the pause and the opponent's departure.
class OnlineOverlays final : public board::OnlineBoard {
public:
    OnlineOverlays(const OnlineState& state, const MatchBridge& game, const StateSync& sync, TurnClock& turnClock,
                   const Departure& departure, const core::Clock& clock)
        : state_(state), game_(game), sync_(sync), turnClock_(turnClock), departure_(departure), clock_(clock) {}

    void DrawOnlineTurnClock(ui::Gui& gui, Rect boardArea) override;
    bool HandleOnlineClockPress(Vec2 point) override;
    bool BlocksBoardInput() const override;
    bool CanLocalAct(rules::Player sideToMove) const override;

    /// While this holds the screen under the overlay stands still and takes no input.
    bool IsOpponentAway() const;

    /// Over whichever screen is shown.
    void DrawDeparture(ui::Gui& gui) const;

private:
    bool IsPaused() const;
    void DrawAgreedPause(ui::Gui& gui) const;
    void DrawPauseControls(ui::Gui& gui) const;
    void DrawOnlineDisconnectOverlay(ui::Gui& gui) const;

    const OnlineState& state_;
    const MatchBridge& game_;
    const StateSync& sync_;
    TurnClock& turnClock_;
    const Departure& departure_;
    const core::Clock& clock_;
};

} // namespace zentara::online
