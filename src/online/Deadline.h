#pragma once

#include "core/Math.h"
#include "core/UtcTime.h"

#include <cstdint>
#include <limits>

namespace zentara::online {

/// An instant that both peers share, in Unix milliseconds; 0 means none.
using Deadline = std::int64_t;

inline Deadline DeadlineIn(int seconds, UtcTime now) {
    return now.AddSeconds(seconds).UnixMilliseconds();
}

/// Whole seconds, rounded up; 0 once it has passed, and without one.
inline int SecondsLeft(Deadline deadline, UtcTime now) {
    const double seconds = UtcTime::FromUnixMilliseconds(deadline).SecondsSince(now);
    return seconds > 0 ? core::CeilToInt(seconds) : 0;
}

/// Until a count of `seconds` left, rounded up, shows the next smaller number; infinite once it is at 0.
inline double SecondsUntilTick(double seconds) {
    return seconds > 0 ? seconds - (core::CeilToInt(seconds) - 1) : std::numeric_limits<double>::infinity();
}

/// Until `SecondsLeft` gives the next smaller number; infinite once it has passed, and without one.
inline double SecondsUntilTick(Deadline deadline, UtcTime now) {
    return SecondsUntilTick(UtcTime::FromUnixMilliseconds(deadline).SecondsSince(now));
}

} // namespace zentara::online
