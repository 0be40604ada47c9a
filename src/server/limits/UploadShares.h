#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zentara::server {

/// What each client address may be sent in answers: so many bytes a second, with a burst that a quiet address has in
/// hand. An answer takes its bytes when it is ready, and waits until the address's rate has paid for them, so that
/// what one address is sent from any moment on stays within the burst and the rate since. An address within its rate
/// never waits. Safe to use from any thread.
class UploadShares {
public:
    using Clock = std::chrono::steady_clock;

    /// A rate of 0 sends every answer at once.
    UploadShares(int64_t bytesPerSecond, int64_t burstBytes) : bytesPerSecond_(bytesPerSecond), burst_(burstBytes) {}

    /// Takes the answer's bytes of the address's share, and answers how long the answer waits before it goes.
    Clock::duration Take(const std::string& address, size_t bytes, Clock::time_point now = Clock::now());

private:
    struct Share {
        /// Below 0 by what answers that still wait have taken beyond it.
        double bytes = 0;
        Clock::time_point filledAt;
    };

    /// With the mutex held.
    Share& Fill(const std::string& address, Clock::time_point now);
    void ForgetFullShares(Clock::time_point now);

    const int64_t bytesPerSecond_;
    const int64_t burst_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Share> shares_;
    size_t forgetAtSize_ = MinimumForgetSize;

    static constexpr size_t MinimumForgetSize = 1024;
};

} // namespace zentara::server
