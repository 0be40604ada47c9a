#pragma once

#include "core/UtcTime.h"

#include <cstdint>

namespace zentara::core {

/// The times of the frame loop, in seconds since the start. They stand still during a frame.
class Clock {
public:
    /// Game time skips whatever a stalled frame took beyond this, so that a hitch does not decide a duel.
    static constexpr double LongestGameFrame = 1.0 / 3;

    virtual ~Clock() = default;

    double GameTime() const { return gameTime_; }
    /// The game time of the frame before this one.
    double PreviousGameTime() const { return previousGameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    virtual UtcTime UtcNow() const = 0;

protected:
    void BeginFrame(double elapsedSeconds);

private:
    double gameTime_ = 0;
    double previousGameTime_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::int64_t frameCount_ = 0;
};

/// Follows real time.
class SystemClock final : public Clock {
public:
    SystemClock();

    /// Begins a frame.
    void Tick();
    UtcTime UtcNow() const override { return UtcTime::SystemNow(); }

private:
    double lastTick_;
};

/// Moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UtcTime start = UtcTime::FromCalendar({2026, 6, 15, 12})) : start_(start) {}

    /// Begins a frame so many seconds after the last one.
    void Advance(double seconds) { BeginFrame(seconds); }
    UtcTime UtcNow() const override { return start_.AddSeconds(UnscaledTime()); }

private:
    UtcTime start_;
};

/// Seconds of real time since some fixed moment; never goes backwards.
double MonotonicSeconds();

} // namespace zentara::core
