#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zentara::server {

class Database;

/// Copies the log back into the database file on a thread and connection of its own, so that its disk flush
/// never holds up a commit. A checkpoint that meets another connection's, or a log too large to cut yet, is tried
/// again at the next turn, a second later, without a commit asking; only a log that stays past its usual size is
/// logged, as a warning with its size.
class Checkpoints {
public:
    explicit Checkpoints(const std::string& file);
    /// Makes a last checkpoint if one was asked for.
    ~Checkpoints();

    /// From any thread; asking again before it has run asks once.
    void Request();
    /// How many checkpoints were left for their next turn, because another was under way or the log stayed large.
    uint64_t PutOffCount() const { return putOff_; }

private:
    using Clock = std::chrono::steady_clock;

    void Work();
    /// One checkpoint; false when it is to be tried again.
    bool TakeTurn();
    void WarnOfOversizedLog();

    std::string logFile_;
    std::unique_ptr<Database> database_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool stopping_ = false;
    std::atomic<uint64_t> putOff_ = 0;
    std::optional<Clock::time_point> warnedAt_;
    std::thread thread_;
};

} // namespace zentara::server
