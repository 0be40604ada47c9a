#pragma once

#include "core/Task.h"

#include <vector>

namespace zentara::core {

class Clock;

/// Lets coroutines wait for time to pass on a Clock.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Done in the first later Update by which so much unscaled time has passed.
    Task<> Delay(double seconds);
    Task<> NextFrame() { return Delay(0); }

    /// Once a frame: continues whoever is due, the earliest first.
    void Update();
    /// Until the first waiting coroutine is due; infinite when none waits.
    double SecondsUntilDue() const;

private:
    struct Timer {
        double dueAt;
        Promise<> promise;
    };

    const Clock& clock_;
    std::vector<Timer> timers_;
};

} // namespace zentara::core
