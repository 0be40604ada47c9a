#pragma once

#include "core/Json.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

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

    /// The senders of world chat, each by a number.
    struct Senders {
        std::vector<std::string> ids;
        std::unordered_map<std::string, uint32_t> numbers;
    };

    /// Who wrote each world message that chat keeps, oldest first, so that a reader who blocks some can pass over
    /// theirs without reading them. It may still list some that have gone since.
    struct Order {
        int64_t revision = 0;
        std::vector<int64_t> sendOrders;
        std::vector<uint32_t> senders;
        std::shared_ptr<const Senders> names;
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

    /// The newest order made, of this revision or an older one.
    std::shared_ptr<const Order> LatestOrder() const {
        const std::lock_guard lock(mutex_);
        return order_;
    }

    /// Kept unless a newer one is, or one of the same revision that `replace` does not say is amiss.
    void KeepOrder(std::shared_ptr<const Order> order, bool replace = false) {
        const std::lock_guard lock(mutex_);
        if (!order_ || order->revision > order_->revision || (replace && order->revision == order_->revision))
            order_ = std::move(order);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Copy> latest_;
    std::shared_ptr<const Order> order_;
};

} // namespace zentara::server
