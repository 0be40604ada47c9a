#include "server/limits/MemoryBudget.h"

#include <algorithm>
#include <vector>

namespace zentara::server {

MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        if (budget_)
            budget_->Release(id_);
        budget_ = std::exchange(other.budget_, nullptr);
        id_ = other.id_;
        held_ = other.held_;
    }
    return *this;
}

MemoryBudget::Share::~Share() {
    if (budget_)
        budget_->Release(id_);
}

void MemoryBudget::Share::Hold(size_t bytes) {
    if (budget_ && std::exchange(held_, bytes) != bytes)
        budget_->Hold(id_, bytes);
}

MemoryBudget::Share MemoryBudget::Open(Closer close) {
    const std::lock_guard lock(mutex_);
    const uint64_t id = nextId_++;
    entries_.emplace(id, Entry{.close = std::move(close)});
    return Share(this, id);
}

size_t MemoryBudget::HeldBytes() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

size_t MemoryBudget::PeakBytes() const {
    const std::lock_guard lock(mutex_);
    return peak_;
}

uint64_t MemoryBudget::ClosedCount() const {
    const std::lock_guard lock(mutex_);
    return closed_;
}

void MemoryBudget::Hold(uint64_t id, size_t bytes) {
    std::vector<Closer> toClose;
    {
        const std::lock_guard lock(mutex_);
        Entry& entry = entries_.at(id);
        held_ = held_ - entry.bytes + bytes;
        if (entry.closing)
            closingBytes_ = closingBytes_ - entry.bytes + bytes;
        entry.bytes = bytes;
        peak_ = std::max(peak_, held_);
        if (held_ - closingBytes_ > limit_)
            toClose = ChooseToClose();
    }
    for (Closer& close : toClose)
        close();
}

void MemoryBudget::Release(uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    held_ -= found->second.bytes;
    if (found->second.closing)
        closingBytes_ -= found->second.bytes;
    entries_.erase(found);
}

std::vector<MemoryBudget::Closer> MemoryBudget::ChooseToClose() {
    std::vector<Entry*> candidates;
    for (auto& [id, entry] : entries_) {
        if (!entry.closing && entry.bytes > 0)
            candidates.push_back(&entry);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Entry* left, const Entry* right) { return left->bytes > right->bytes; });
    std::vector<Closer> toClose;
    for (Entry* entry : candidates) {
        if (held_ - closingBytes_ <= limit_)
            break;
        entry->closing = true;
        closingBytes_ += entry->bytes;
        ++closed_;
        toClose.push_back(std::move(entry->close));
    }
    return toClose;
}

} // namespace zentara::server
