#include "server/limits/MemoryBudget.h"

#include "server/limits/CloseLog.h"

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
        budget_->Change(id_, [bytes](size_t) { return bytes; });
}

void MemoryBudget::Share::Add(size_t bytes) {
    if (budget_)
        budget_->Change(id_, [bytes](size_t held) { return held + bytes; });
}

void MemoryBudget::Share::Remove(size_t bytes) {
    if (budget_)
        budget_->Change(id_, [bytes](size_t held) { return held - std::min(bytes, held); });
}

MemoryBudget::Share MemoryBudget::Open(const std::string& address, Closer close) {
    const std::lock_guard lock(mutex_);
    const uint64_t id = nextId_++;
    Holders::value_type& holder = *holders_.try_emplace(address).first;
    ++holder.second.shares;
    entries_.emplace(id, Entry{.holder = &holder, .close = std::move(close)});
    return Share(this, id);
}

size_t MemoryBudget::HeldBytes() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

size_t MemoryBudget::HeldBy(const std::string& address) const {
    const std::lock_guard lock(mutex_);
    const auto found = holders_.find(address);
    return found == holders_.end() ? 0 : found->second.bytes;
}

size_t MemoryBudget::PeakBytes() const {
    const std::lock_guard lock(mutex_);
    return peak_;
}

uint64_t MemoryBudget::ClosedCount() const {
    const std::lock_guard lock(mutex_);
    return closed_;
}

template <class To>
void MemoryBudget::Change(uint64_t id, To to) {
    std::vector<Closing> toClose;
    {
        const std::lock_guard lock(mutex_);
        Entry& entry = entries_.at(id);
        const size_t bytes = to(entry.bytes);
        held_ = held_ - entry.bytes + bytes;
        if (entry.closing)
            closingBytes_ = closingBytes_ - entry.bytes + bytes;
        else
            entry.holder->second.bytes = entry.holder->second.bytes - entry.bytes + bytes;
        entry.bytes = bytes;
        peak_ = std::max(peak_, held_);
        if (held_ - closingBytes_ > limit_)
            toClose = ChooseToClose();
    }
    for (Closing& closing : toClose) {
        if (closes_)
            closes_->Note("the server is short of memory", closing.address, closing.bytes);
        closing.close();
    }
}

void MemoryBudget::Release(uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    Entry& entry = found->second;
    held_ -= entry.bytes;
    if (entry.closing)
        closingBytes_ -= entry.bytes;
    else
        entry.holder->second.bytes -= entry.bytes;
    if (--entry.holder->second.shares == 0)
        holders_.erase(entry.holder->first);
    entries_.erase(found);
}

std::vector<MemoryBudget::Closing> MemoryBudget::ChooseToClose() {
    std::vector<Closing> toClose;
    while (held_ - closingBytes_ > limit_) {
        const size_t holding = static_cast<size_t>(std::count_if(
            holders_.begin(), holders_.end(), [](const auto& holder) { return holder.second.bytes > 0; }));
        const size_t fairPart = limit_ / std::max<size_t>(holding, 1);
        // The largest connection of the address that holds the most, of those over their fair part that can give.
        Entry* chosen = nullptr;
        for (auto& [id, entry] : entries_) {
            const size_t addressBytes = entry.holder->second.bytes;
            if (entry.closing || !entry.close || entry.bytes == 0 || addressBytes <= fairPart)
                continue;
            if (!chosen || addressBytes > chosen->holder->second.bytes ||
                (addressBytes == chosen->holder->second.bytes && entry.bytes > chosen->bytes))
                chosen = &entry;
        }
        if (!chosen)
            break;
        chosen->closing = true;
        closingBytes_ += chosen->bytes;
        chosen->holder->second.bytes -= chosen->bytes;
        ++closed_;
        toClose.push_back({std::move(chosen->close), chosen->holder->first, chosen->bytes});
    }
    return toClose;
}

} // namespace zentara::server
