/*
 * Counts the bytes held per share, per address and in all, and closes connections once the total
 * passes the limit. A Share reports its size through Change, which adjusts all the counts through
 * Resize and, when over the limit, lets ChooseToClose pick entries under the mutex; their closers
 * run after it is let go. A picked entry is moved from its address's count to closingBytes_ but
 * stays in held_ until its share shrinks or ends. The closable sets and givers_ are sorted by
 * sizes that change, so each change must also move the keys.
 */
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
    // Add and Remove leave held_ as it was, so a Hold after them would compare with an outdated
    // size and might skip a real change.
    if (budget_ && std::exchange(held_, bytes) != bytes)
        budget_->Change(id_, [bytes](size_t) { return bytes; });
}

void MemoryBudget::Share::Add(size_t bytes) {
    if (budget_)
        budget_->Change(id_, [bytes](size_t held) { return held + bytes; });
}

void MemoryBudget::Share::Remove(size_t bytes) {
    // Removing more than is held ends at 0, where a plain subtraction of unsigned sizes would wrap
    // round.
    if (budget_)
        budget_->Change(id_, [bytes](size_t held) { return held - std::min(bytes, held); });
}

MemoryBudget::Share MemoryBudget::Open(const std::string& address, Closer close) {
    const std::lock_guard lock(mutex_);
    const uint64_t id = nextId_++;
    const auto [found, isNew] = holders_.try_emplace(address);
    if (isNew)
        found->second.serial = nextHolderSerial_++;
    ++found->second.shares;
    entries_.emplace(id, Entry{.holder = &*found, .close = std::move(close)});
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
        Resize(id, entry, to(entry.bytes));
        peak_ = std::max(peak_, held_);
        if (held_ - closingBytes_ > limit_)
            toClose = ChooseToClose();
    }
    // A closer may end a share, and Release locks the same mutex.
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
    // Shrinking to 0 first takes the entry out of every count and sorted set, so that no key in
    // givers_ still points to the holder when it is erased below.
    Resize(id, entry, 0);
    Holders::value_type& holder = *entry.holder;
    if (--holder.second.shares == 0)
        holders_.erase(holder.first);
    entries_.erase(found);
}

void MemoryBudget::Resize(uint64_t id, Entry& entry, size_t bytes) {
    const size_t was = std::exchange(entry.bytes, bytes);
    held_ = held_ - was + bytes;
    // Both totals move alike, so what counts against the limit stays put: with 100 held and 30
    // closing, an entry that closes and shrinks from 30 to 10 leaves 80 and 10, still 70 between
    // them.
    if (entry.closing) {
        closingBytes_ = closingBytes_ - was + bytes;
        return;
    }
    Holder& holder = entry.holder->second;
    if (entry.close && was != bytes) {
        // The set's node is reused, so that a change allocates nothing.
        auto node = was > 0 ? holder.closable.extract({was, id}) : decltype(holder.closable)::node_type();
        if (bytes > 0) {
            if (node) {
                node.value() = {bytes, id};
                holder.closable.insert(std::move(node));
            } else {
                holder.closable.emplace(bytes, id);
            }
        }
    }
    // This comes after the set has changed, because Rekey reads the largest closable share from
    // it.
    SetHolderBytes(*entry.holder, holder.bytes - was + bytes);
}

void MemoryBudget::MarkClosing(uint64_t id, Entry& entry) {
    Holder& holder = entry.holder->second;
    // Erased while entry.bytes is still the size it was filed under, and before SetHolderBytes
    // works out the new key.
    holder.closable.erase({entry.bytes, id});
    entry.closing = true;
    closingBytes_ += entry.bytes;
    SetHolderBytes(*entry.holder, holder.bytes - entry.bytes);
}

void MemoryBudget::SetHolderBytes(Holders::value_type& holder, size_t bytes) {
    const size_t was = std::exchange(holder.second.bytes, bytes);
    if (was == 0 && bytes > 0)
        ++holdingCount_;
    else if (was > 0 && bytes == 0)
        --holdingCount_;
    Rekey(holder);
}

void MemoryBudget::Rekey(Holders::value_type& holder) {
    Holder& kept = holder.second;
    std::optional<GiverKey> key;
    if (!kept.closable.empty())
        key = GiverKey{kept.bytes, kept.closable.rbegin()->first, kept.serial};
    if (key == kept.giverKey)
        return;
    // The node is found by the old key, so giverKey must match the map exactly; the serial keeps
    // two addresses with equal sizes apart.
    auto node = kept.giverKey ? givers_.extract(*kept.giverKey) : decltype(givers_)::node_type();
    kept.giverKey = key;
    if (!key)
        return;
    if (node) {
        node.key() = *key;
        givers_.insert(std::move(node));
    } else {
        givers_.emplace(*key, &holder);
    }
}

std::vector<MemoryBudget::Closing> MemoryBudget::ChooseToClose() {
    std::vector<Closing> toClose;
    while (held_ - closingBytes_ > limit_ && !givers_.empty()) {
        // Worked out anew for each pick, as an address may have dropped out of the count. With a
        // limit of 90, A holding 60 and 20 and B holding 30, the total is 110 and the fair part
        // 45. A's 80 is above it, so its share of 60 is picked, and the 50 left fit.
        const size_t fairPart = limit_ / std::max<size_t>(holdingCount_, 1);
        // The address that holds the most of those that can give way; if it is within its part, so are the others.
        Holders::value_type& holder = *givers_.rbegin()->second;
        if (holder.second.bytes <= fairPart)
            break;
        const uint64_t id = holder.second.closable.rbegin()->second;
        Entry& chosen = entries_.at(id);
        MarkClosing(id, chosen);
        ++closed_;
        // The address is copied, since its holder may be erased before the close is noted.
        toClose.push_back({std::move(chosen.close), holder.first, chosen.bytes});
    }
    return toClose;
}

} // namespace zentara::server
