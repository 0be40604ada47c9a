#pragma once

#include <limits>

namespace zentara::arena {

// Game times of what will not happen, and of what has not happened yet.
inline constexpr double Never = std::numeric_limits<double>::infinity();
inline constexpr double LongAgo = -1000;

inline constexpr float ArenaCountdownActionDelay = 3;
inline constexpr float ArenaCountdownFightDuration = 0.75f; ///< The fight already runs while "FIGHT!" shows.

/// The three clocks of one step of a duel.
struct DuelTime {
    double now = 0;  ///< Game time; it also runs while the duel is paused.
    float delta = 0; ///< The length of the step.
    float speedScale = 1;

    float ScaledDelta() const { return delta * speedScale; }
    float Since(double moment) const { return static_cast<float>(now - moment); }
};

/// Runs a timer down, but not below 0.
constexpr void RunDown(float& timer, float elapsed) {
    timer = timer > elapsed ? timer - elapsed : 0;
}

} // namespace zentara::arena
