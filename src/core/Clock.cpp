/*
 * Advances game time by capped frames and unscaled time by full ones, so a long stall can't make
 * the game leap.
 */
#include "core/Clock.h"

#include <algorithm>
#include <chrono>

namespace zentara::core {

void Clock::BeginFrame(double elapsedSeconds) {
    const double gameSeconds = std::min(elapsedSeconds, LongestGameFrame);
    previousGameTime_ = gameTime_;
    gameTime_ += gameSeconds;
    unscaledTime_ += elapsedSeconds;
    deltaTime_ = static_cast<float>(gameSeconds);
    unscaledDeltaTime_ = static_cast<float>(elapsedSeconds);
    ++frameCount_;
}

SystemClock::SystemClock() : lastTick_(MonotonicSeconds()) {}

void SystemClock::Tick() {
    const double now = MonotonicSeconds();
    // Uses the same reading as the next line, so no time is lost between frames.
    BeginFrame(now - lastTick_);
    lastTick_ = now;
}

double MonotonicSeconds() {
    // A steady clock never runs backwards; only differences between readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace zentara::core
