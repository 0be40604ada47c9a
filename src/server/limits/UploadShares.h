#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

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

    /// What an answer that waits has taken of its address's share. Unless it is kept, which the answer does as it
    /// goes, the bytes are given back when this ends: an answer whose connection closes meanwhile sends nothing.
    class Taken {
    public:
        Taken() = default;
        Taken(UploadShares* shares, std::string address, size_t bytes)
            : shares_(shares), address_(std::move(address)), bytes_(bytes) {}
        Taken(Taken&& other) noexcept
            : shares_(std::exchange(other.shares_, nullptr)), address_(std::move(other.address_)),
              bytes_(other.bytes_) {}
        Taken& operator=(Taken&& other) noexcept;
        ~Taken();

        void Keep() { shares_ = nullptr; }

    private:
        UploadShares* shares_ = nullptr;
        std::string address_;
        size_t bytes_ = 0;
    };

    /// Takes the answer's bytes of the address's share, and answers how long the answer waits before it goes.
    Clock::duration Take(const std::string& address, size_t bytes, Clock::time_point now = Clock::now());
    /// The bytes of an answer that took them and never went, for the answers after it.
    void GiveBack(const std::string& address, size_t bytes);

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
