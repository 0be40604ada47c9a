/*
 * Folds bursts of closes into few log lines: each close overwrites the pending details and raises
 * a count that starts again from zero once a line is written, all under one mutex.
 */
#include "server/limits/CloseLog.h"

#include "core/Log.h"

namespace zentara::server {

void CloseLog::Note(std::string_view reason, std::string_view address, size_t bytes, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    ++noted_;
    ++sinceLastLine_;
    reason_ = reason;
    address_ = address.empty() ? "an unknown address" : address;
    bytes_ = bytes;
    WriteIfDue(now);
}

void CloseLog::Flush(Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    if (sinceLastLine_ > 0)
        WriteIfDue(now);
}

uint64_t CloseLog::NotedCount() const {
    const std::lock_guard lock(mutex_);
    return noted_;
}

void CloseLog::WriteIfDue(Clock::time_point now) {
    // What is held back here stays pending until a later Note or Flush finds the interval over.
    if (wroteLine_ && now - lastLine_ < Interval)
        return;
    Log::Warning("[SERVER] Closed {} connection{} since the last such line; the latest, of {}, held {} bytes: {}.",
                 sinceLastLine_, sinceLastLine_ == 1 ? "" : "s", address_, bytes_, reason_);
    wroteLine_ = true;
    lastLine_ = now;
    sinceLastLine_ = 0;
}

} // namespace zentara::server
