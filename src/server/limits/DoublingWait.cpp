/*
 * Keeps each key's last wait, its end and its longest wait under one mutex. Earn starts or doubles
 * a wait, WaitFor reads what remains, and Forgive drops the key so that doubling starts afresh.
 */
#include "server/limits/DoublingWait.h"

#include <algorithm>

namespace zentara::server {

bool DoublingWait::IsOver(const Entry& entry, UtcTime now) {
    return now.SecondsSince(entry.until) >= entry.longestSeconds;
}

void DoublingWait::ForgetOver(UtcTime now) {
    std::erase_if(entries_, [&](const auto& entry) { return IsOver(entry.second, now); });
}

double DoublingWait::WaitFor(const std::string& key, UtcTime now) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    return found == entries_.end() ? 0 : std::max(0.0, found->second.until.SecondsSince(now));
}

double DoublingWait::Earn(const std::string& key, const Span& span, UtcTime now) {
    const std::lock_guard lock(mutex_);
    if (entries_.size() >= forgetAtSize_) {
        ForgetOver(now);
        // Growing the threshold keeps sweeps rare: with 3000 keys left, the next comes at 6000.
        forgetAtSize_ = std::max<size_t>(1024, entries_.size() * 2);
    }
    Entry& entry = entries_[key];
    if (entry.lastSeconds > 0 && IsOver(entry, now))
        entry = {};
    const double longest = std::max(span.firstSeconds, span.longestSeconds);
    const double wait = entry.lastSeconds > 0 ? std::min(longest, entry.lastSeconds * 2) : span.firstSeconds;
    // A wait earned while another runs starts where that one ends.
    const UtcTime from = std::max(now, entry.until);
    // With a span of 10 and 60 seconds, two calls at the same moment answer 10 and then 30, as the
    // second wait of 20 follows the first.
    entry = {wait, from.AddSeconds(wait), longest};
    return entry.until.SecondsSince(now);
}

void DoublingWait::Forgive(const std::string& key) {
    const std::lock_guard lock(mutex_);
    entries_.erase(key);
}

} // namespace zentara::server
