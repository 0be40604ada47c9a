#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace zentara::server {

/// Tells the log of connections that the server closed to protect the others: at most a line a second, with how
/// many were closed since the line before, and the reason, address and bytes of the latest. Safe to use from any
/// thread.
class CloseLog {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection of `address` that held `bytes` was closed, for `reason`.
    void Note(std::string_view reason, std::string_view address, size_t bytes, Clock::time_point now = Clock::now());
    /// Writes what was noted since the last line once a second has passed, so that the end of a burst shows too.
    void Flush(Clock::time_point now = Clock::now());

    /// How many closes were noted in all.
    uint64_t NotedCount() const;

private:
    static constexpr Clock::duration Interval = std::chrono::seconds(1);

    /// With the mutex held.
    void WriteIfDue(Clock::time_point now);

    mutable std::mutex mutex_;
    /// Clock::time_point{} before the first line, so that the first close shows at once.
    Clock::time_point lastLine_{};
    bool wroteLine_ = false;
    uint64_t sinceLastLine_ = 0;
    uint64_t noted_ = 0;
    std::string reason_;
    std::string address_;
    size_t bytes_ = 0;
};

} // namespace zentara::server
