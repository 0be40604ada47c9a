/*
 * Turns requests into checkpoints in one background loop. Request raises a flag under the mutex
 * and wakes Work, which clears it and calls TakeTurn; the answer decides whether the next wait is
 * open-ended or ends after a second. The mutex guards just the two flags: once the loop runs, only
 * its thread uses the connection and warnedAt_.
 */
#include "server/storage/Checkpoints.h"

#include "core/Log.h"
#include "server/storage/Database.h"

#include <filesystem>
#include <system_error>

namespace zentara::server {

constexpr std::chrono::seconds RetryInterval{1};
/// While the log stays large, so that the warning does not fill the log.
constexpr std::chrono::minutes OversizedLogWarningInterval{1};

// The thread starts last because thread_ is the last member declared: Work uses the mutex, the
// flags and the connection at once.
Checkpoints::Checkpoints(const std::string& file)
    : logFile_(file + "-wal"), database_(std::make_unique<Database>(file)), thread_([this] { Work(); }) {}

Checkpoints::~Checkpoints() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Checkpoints::Request() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_one();
}

void Checkpoints::Work() {
    std::unique_lock lock(mutex_);
    bool done = true;
    for (;;) {
        const auto due = [this] { return requested_ || stopping_; };
        // What was put off is looked at again without a commit asking, as none may follow.
        if (done)
            changed_.wait(lock, due);
        else if (!changed_.wait_for(lock, RetryInterval, due))
            requested_ = true;
        // A request still open at the stop gets its turn first; a checkpoint merely put off does
        // not.
        if (stopping_ && !requested_)
            return;
        requested_ = false;
        // Released during the copying, so that Request never waits for the disk. A request made
        // meanwhile raises the flag again and gets a turn of its own.
        lock.unlock();
        done = TakeTurn();
        lock.lock();
    }
}

bool Checkpoints::TakeTurn() {
    try {
        if (database_->Checkpoint()) {
            warnedAt_.reset();
            return true;
        }
        ++putOff_;
        WarnOfOversizedLog();
        return false;
    } catch (...) {
        // Not a busy case: the next commit that asks tries again.
        Log::Unhandled("checkpoint", std::current_exception());
        return true;
    }
}

void Checkpoints::WarnOfOversizedLog() {
    std::error_code error;
    const auto logBytes = static_cast<int64_t>(std::filesystem::file_size(logFile_, error));
    if (error || logBytes <= database_->OversizedLogBytes())
        return;
    const Clock::time_point now = Clock::now();
    if (warnedAt_ && now - *warnedAt_ < OversizedLogWarningInterval)
        return;
    warnedAt_ = now;
    constexpr double Mebibyte = 1 << 20;
    Log::Warning("[SERVER] The database's log has stayed at {:.1f} MiB, past the {:.1f} MiB at which it is cut: a long "
                 "read or a flood of writes keeps it from being copied back.",
                 static_cast<double>(logBytes) / Mebibyte,
                 static_cast<double>(database_->OversizedLogBytes()) / Mebibyte);
}

} // namespace zentara::server
