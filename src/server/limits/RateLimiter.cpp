/*
 * Limits how often a key may do something, with a token bucket that is refilled only when it is
 * looked at. Take and WaitFor both bring the bucket up to date through Fill and answer the seconds
 * to wait; Throttle turns a wait into an exception, and ResponseTo turns that into the retry time
 * of an HTTP response. The functions at the end pair an account's limiter with its address's,
 * holding references to the limiters and limits, which must outlive the pair.
 */
#include "server/limits/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace zentara::server {

namespace {

constexpr int BusyRetryAfterSeconds = 1;

} // namespace

HttpResponse ResponseTo(const protocol::RemoteCallError& refusal) {
    HttpResponse response = FailureResponse(refusal);
    // Rounded up, so that a client does not return too early: 0.001 becomes 1 and 59.2 becomes 60.
    if (const auto* const throttled = dynamic_cast<const Throttled*>(&refusal))
        response.retryAfterSeconds = std::max(1, static_cast<int>(std::ceil(throttled->RetryAfterSeconds())));
    else if (refusal.Reason() == protocol::FailureReason::ServiceUnavailable)
        response.retryAfterSeconds = BusyRetryAfterSeconds;
    return response;
}

RateLimiter::Bucket& RateLimiter::Fill(const std::string& key, const Rate& rate, UtcTime now) {
    // A sweep visits every bucket, so the next waits until the map has doubled: with 1500 left it
    // comes at 3000. It runs before the key is looked up, so it cannot erase the bucket that is
    // returned.
    if (buckets_.size() >= forgetAtSize_) {
        ForgetFullBuckets(rate, now);
        forgetAtSize_ = std::max<size_t>(1024, buckets_.size() * 2);
    }
    const auto [found, isNew] = buckets_.try_emplace(key, Bucket{rate.burst, now});
    Bucket& bucket = found->second;
    if (!isNew) {
        // A clock that goes back fills nothing.
        const double elapsed = std::max(0.0, now.SecondsSince(bucket.filledAt));
        // A rate of 0 seconds per token fills the bucket at once and must not reach the division.
        const double refill = rate.secondsPerToken > 0 ? elapsed / rate.secondsPerToken : rate.burst;
        bucket.tokens = std::min(rate.burst, bucket.tokens + refill);
        bucket.filledAt = now;
    }
    return bucket;
}

void RateLimiter::ForgetFullBuckets(const Rate& rate, UtcTime now) {
    // A full bucket is the same as none. The keys of one limiter share a rate.
    const double fullAfterSeconds = rate.burst * rate.secondsPerToken;
    // At a burst of 10 and 60 seconds per token an empty bucket is full after 600 seconds, so one
    // untouched for that long can go whatever it held.
    std::erase_if(buckets_,
                  [&](const auto& entry) { return now.SecondsSince(entry.second.filledAt) >= fullAfterSeconds; });
}

double RateLimiter::Take(const std::string& key, const Rate& rate, UtcTime now) {
    const std::lock_guard lock(mutex_);
    Bucket& bucket = Fill(key, rate, now);
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // With 0.25 tokens and 60 seconds per token the wait is 45 seconds. The floor keeps a refusal
    // from rounding to 0, which would mean that a token was taken.
    return std::max(0.001, (1 - bucket.tokens) * rate.secondsPerToken);
}

double RateLimiter::WaitFor(const std::string& key, const Rate& rate, UtcTime now) {
    const std::lock_guard lock(mutex_);
    const Bucket& bucket = Fill(key, rate, now);
    return bucket.tokens >= 1 ? 0 : std::max(0.001, (1 - bucket.tokens) * rate.secondsPerToken);
}

void Throttle(RateLimiter& limiter, const std::string& key, const Rate& rate, UtcTime now,
              protocol::FailureReason reason, const std::string& message) {
    const double wait = limiter.Take(key, rate, now);
    if (wait > 0)
        throw Throttled(reason, message, wait);
}

double AccountAndAddressRates::WaitFor(const std::string& account, const std::string& address, UtcTime now) const {
    return std::max(byAccount.WaitFor(account, perAccount, now), byAddress.WaitFor(address, perAddress, now));
}

// The answers are dropped, so an empty bucket goes unnoticed here: a token comes from both only if
// WaitFor answered 0 beforehand.
void AccountAndAddressRates::Take(const std::string& account, const std::string& address, UtcTime now) const {
    byAccount.Take(account, perAccount, now);
    byAddress.Take(address, perAddress, now);
}

AccountAndAddressRates FoundingRates(RateLimiters& limiters, const ServerLimits& limits) {
    return {limiters.alliancesFoundedByAccount, limiters.alliancesFoundedByAddress, limits.alliancesFoundedPerAccount,
            limits.alliancesFoundedPerAddress};
}

AccountAndAddressRates WrongJoinCodeRates(RateLimiters& limiters, const ServerLimits& limits) {
    return {limiters.failedJoinsByAccount, limiters.failedJoinsByAddress, limits.failedJoinsPerAccount,
            limits.failedJoinsPerAddress};
}

AccountAndAddressRates BugReportRates(RateLimiters& limiters, const ServerLimits& limits) {
    return {limiters.bugReportsByAccount, limiters.bugReportsByAddress, limits.bugReportsPerAccount,
            limits.bugReportsPerAddress};
}

} // namespace zentara::server
