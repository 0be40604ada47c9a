/*
 * Hands out permission to begin TLS handshakes so that addresses alternate and both a share per
 * address and a total are kept. Enter queues a callback, and TakeStarts picks under the mutex
 * which queued ones may begin; the callbacks run after the mutex is let go, and each is given a
 * Turn. When that Turn is destroyed or overwritten, Finish gives its place back and starts
 * whatever now has room, so the queue moves on without a thread of its own.
 */
#include "server/limits/HandshakeTurns.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace zentara::server {

HandshakeTurns::Turn& HandshakeTurns::Turn::operator=(Turn&& other) noexcept {
    if (this != &other) {
        if (turns_)
            turns_->Finish(address_);
        turns_ = std::exchange(other.turns_, nullptr);
        address_ = std::move(other.address_);
    }
    return *this;
}

HandshakeTurns::Turn::~Turn() {
    if (turns_)
        turns_->Finish(address_);
}

void HandshakeTurns::Enter(const std::string& address, Begin begin) {
    std::deque<Started> starts;
    {
        const std::lock_guard lock(mutex_);
        Address& entry = addresses_[address];
        entry.waiting.push_back(std::move(begin));
        ++waiting_;
        // An address stands in the round once, however many handshakes it has waiting, so a flood
        // gains no extra places.
        if (!entry.inRound) {
            entry.inRound = true;
            round_.push_back(address);
        }
        starts = TakeStarts();
    }
    // A callback that drops its Turn at once comes back through Finish, which locks the same
    // non-recursive mutex.
    for (auto& [start, turn] : starts)
        start(std::move(turn));
}

void HandshakeTurns::Clear() {
    std::vector<Begin> dropped;
    {
        const std::lock_guard lock(mutex_);
        for (auto& [address, entry] : addresses_) {
            std::move(entry.waiting.begin(), entry.waiting.end(), std::back_inserter(dropped));
            entry.waiting.clear();
            entry.inRound = false;
        }
        // Addresses with handshakes under way stay, as their Turns still count down through
        // Finish.
        std::erase_if(addresses_, [](const auto& entry) { return entry.second.underWay <= 0; });
        round_.clear();
        waiting_ = 0;
    }
    // Let go outside the lock: what a dropped handshake holds may end a turn of its own.
}

int HandshakeTurns::UnderWay() const {
    const std::lock_guard lock(mutex_);
    return underWay_;
}

size_t HandshakeTurns::Waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_;
}

void HandshakeTurns::Finish(const std::string& address) {
    std::deque<Started> starts;
    {
        const std::lock_guard lock(mutex_);
        --underWay_;
        const auto found = addresses_.find(address);
        if (found != addresses_.end()) {
            --found->second.underWay;
            Forget(address);
        }
        starts = TakeStarts();
    }
    for (auto& [start, turn] : starts)
        start(std::move(turn));
}

std::deque<HandshakeTurns::Started> HandshakeTurns::TakeStarts() {
    std::deque<Started> starts;
    // With a share of 1 and a total of 2, say A has one handshake under way and one waiting when B
    // enters. The round is A, B; A is passed over, B begins, and A stays first for when its own
    // handshake ends.
    while (underWay_ < total_) {
        // The first in the round that has room for one more; those at their share keep their place.
        const auto next = std::find_if(round_.begin(), round_.end(), [&](const std::string& address) {
            return addresses_.at(address).underWay < perAddress_;
        });
        if (next == round_.end())
            break;
        const std::string address = std::move(*next);
        round_.erase(next);
        Address& entry = addresses_.at(address);
        Begin begin = std::move(entry.waiting.front());
        entry.waiting.pop_front();
        --waiting_;
        ++entry.underWay;
        ++underWay_;
        if (entry.waiting.empty())
            entry.inRound = false;
        else
            round_.push_back(address);
        starts.emplace_back(std::move(begin), Turn(this, address));
    }
    return starts;
}

// Keeps the map from growing with each address ever seen; an address that still waits is kept for
// TakeStarts to look up.
void HandshakeTurns::Forget(const std::string& address) {
    const auto found = addresses_.find(address);
    if (found != addresses_.end() && found->second.underWay <= 0 && found->second.waiting.empty() &&
        !found->second.inRound)
        addresses_.erase(found);
}

} // namespace zentara::server
