/*
 * Stores a count and a last time per key in one map and works out the wait from them on demand, so
 * the map shrinks only through Forget and ForgetOld.
 */
#include "server/limits/SignInFailures.h"

#include <algorithm>
#include <cmath>

namespace zentara::server {
namespace {

constexpr double LongestWaitSeconds = 5 * 60;
// Must stay above LongestWaitSeconds, or ForgetOld would drop entries whose wait still runs.
constexpr double ForgetFailuresAfterSeconds = 60 * 60;

} // namespace

double SignInFailures::WaitSeconds(const Key& key, UtcTime now, int freeAttempts) const {
    const auto found = attempts_.find(key);
    if (found == attempts_.end() || found->second.count < freeAttempts)
        return 0;
    const Attempts& attempts = found->second;
    // With 5 free attempts, a count of 5 waits 1 second, 8 waits 8, and 14 is cut from 512 to 300.
    const double waitSeconds = std::min(std::exp2(attempts.count - freeAttempts), LongestWaitSeconds);
    return std::max(0.0, attempts.lastAt.AddSeconds(waitSeconds).SecondsSince(now));
}

void SignInFailures::Count(const Key& key, UtcTime now) {
    // A new key starts here with a count of 0.
    Attempts& attempts = attempts_[key];
    ++attempts.count;
    attempts.lastAt = now;
}

void SignInFailures::Forget(const Key& key) {
    attempts_.erase(key);
}

void SignInFailures::ForgetOld(UtcTime now) {
    std::erase_if(attempts_, [&](const auto& entry) {
        return now.SecondsSince(entry.second.lastAt) > ForgetFailuresAfterSeconds;
    });
}

} // namespace zentara::server
