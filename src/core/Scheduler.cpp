/*
 * Keeps the waiting timers sorted by due time, so that whatever is due stands at the front. Delay
 * inserts behind timers of the same time, which keeps their order of arrival.
 */
#include "core/Scheduler.h"

#include "core/Clock.h"

#include <algorithm>
#include <limits>

namespace zentara::core {
namespace {

template <class Timers>
auto FirstDueAfter(Timers& timers, double time) {
    return std::find_if(timers.begin(), timers.end(), [time](const auto& timer) { return timer.dueAt > time; });
}

} // namespace

Task<> Scheduler::Delay(double seconds) {
    const double dueAt = clock_.UnscaledTime() + seconds;
    return timers_.insert(FirstDueAfter(timers_, dueAt), Timer{dueAt, {}})->promise.GetTask();
}

void Scheduler::Update() {
    const auto firstLater = FirstDueAfter(timers_, clock_.UnscaledTime());
    // Taken out before the first is resolved, because a resumed coroutine may call Delay and
    // change timers_. A NextFrame asked for there waits for the next Update.
    const std::vector<Timer> due(timers_.begin(), firstLater);
    timers_.erase(timers_.begin(), firstLater);
    for (const Timer& timer : due)
        timer.promise.Resolve();
}

double Scheduler::SecondsUntilDue() const {
    if (timers_.empty())
        return std::numeric_limits<double>::infinity();
    return std::max(0.0, timers_.front().dueAt - clock_.UnscaledTime());
}

} // namespace zentara::core
