#pragma once

#include "core/Json.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace zentara::server {

/// World chat as everyone sees it who has blocked none of its senders. Every open chat asks for it every two seconds,
/// so it is read and written as JSON only once per change, for all the server's threads.
class WorldChatCache {
public:
    struct Copy {
        int64_t revision = 0;
        core::RawJson messages;
        std::set<std::string> senderIds;
    };

    /// The copy of this revision, if one was made.
    std::shared_ptr<const Copy> Find(int64_t revision) const {
        const std::lock_guard lock(mutex_);
        return latest_ && latest_->revision == revision ? latest_ : nullptr;
    }

    /// Kept unless a newer one is.
    void Keep(std::shared_ptr<const Copy> copy) {
        const std::lock_guard lock(mutex_);
        if (!latest_ || copy->revision > latest_->revision)
            latest_ = std::move(copy);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Copy> latest_;
};

} // namespace zentara::server
