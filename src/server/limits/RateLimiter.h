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

/// Every rate that the server keeps per client address or per account. Each thread that takes some keeps its own in its
/// memory: the writing thread those of accounts, sign-ins, chat, foundings and bug reports, the relay's thread those of
/// sessions and join codes.
struct RateLimiters {
    RateLimiter accountsByAddress;
    RateLimiter signInsByAddress;
    RateLimiter sessionsByAccount;
    RateLimiter sessionsByAddress;
    RateLimiter failedJoinsByAccount;
    RateLimiter failedJoinsByAddress;
    RateLimiter chatMessagesByAddress;
    RateLimiter alliancesFoundedByAccount;
    RateLimiter alliancesFoundedByAddress;
    RateLimiter bugReportsByAccount;
    RateLimiter bugReportsByAddress;
};

/// An account's bucket beside its address's, taken from both or from neither.
struct AccountAndAddressRates {
    RateLimiter& byAccount;
    RateLimiter& byAddress;
    const Rate& perAccount;
    const Rate& perAddress;

    /// The longer of the two waits; 0 when both have a token.
    double WaitFor(const std::string& account, const std::string& address, UtcTime now) const;
    void Take(const std::string& account, const std::string& address, UtcTime now) const;
};

/// Alliances founded (ServerLimits::alliancesFoundedPerAccount and ...PerAddress).
AccountAndAddressRates FoundingRates(RateLimiters& limiters, const ServerLimits& limits);
/// Join codes that match no session (ServerLimits::failedJoinsPerAccount and ...PerAddress): each makes the account and
/// the address wait, so that guessing a code takes longer than it lives.
AccountAndAddressRates WrongJoinCodeRates(RateLimiters& limiters, const ServerLimits& limits);
/// Bug reports sent (ServerLimits::bugReportsPerAccount and ...PerAddress).
AccountAndAddressRates BugReportRates(RateLimiters& limiters, const ServerLimits& limits);

} // namespace zentara::server
