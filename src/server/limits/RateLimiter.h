#pragma once

#include "core/UtcTime.h"
#include "protocol/RemoteCall.h"
#include "server/http/Http.h"
#include "server/limits/ServerLimits.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace zentara::server {

/// A refusal for coming too often, with the seconds after which the same request would pass.
class Throttled : public protocol::RemoteCallError {
public:
    Throttled(protocol::FailureReason reason, const std::string& message, double retryAfterSeconds)
        : RemoteCallError(reason, message), retryAfterSeconds_(retryAfterSeconds) {}

    double RetryAfterSeconds() const { return retryAfterSeconds_; }

private:
    double retryAfterSeconds_;
};

/// The failure as JSON, and when to try again if the refusal says.
HttpResponse ResponseTo(const protocol::RemoteCallError& refusal);

/// One token bucket per key, such as a client address or an account. Safe to use from any thread.
class RateLimiter {
public:
    /// Takes a token of the key's bucket. Answers 0 if there was one, else the seconds until there is.
    double Take(const std::string& key, const Rate& rate, UtcTime now);
    /// Like Take, but only looks.
    double WaitFor(const std::string& key, const Rate& rate, UtcTime now);

private:
    struct Bucket {
        double tokens = 0;
        UtcTime filledAt;
    };

    Bucket& Fill(const std::string& key, const Rate& rate, UtcTime now);
    void ForgetFullBuckets(const Rate& rate, UtcTime now);

    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    size_t forgetAtSize_ = 1024;
};

/// Takes a token or throws Throttled with the reason and message.
void Throttle(RateLimiter& limiter, const std::string& key, const Rate& rate, UtcTime now,
              protocol::FailureReason reason, const std::string& message);

/// Rate limiters of one server, in its memory.
struct RateLimiters {
    RateLimiter accountsByAddress;
    RateLimiter signInsByAddress;
    RateLimiter sessionsByAccount;
    RateLimiter sessionsByAddress;
    RateLimiter failedJoinsByAccount;
    RateLimiter failedJoinsByAddress;
};

} // namespace zentara::server
