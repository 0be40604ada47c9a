#pragma once

#include "core/Math.h"
#include "core/UtcTime.h"

#include <cstdint>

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

} // namespace zentara::online
