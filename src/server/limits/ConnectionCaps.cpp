/*
 * Keeps an entry per open connection, a count per address and a list of idle ids, all under one
 * mutex. A Slot holds just an id and a pointer back here, so it must not outlive its
 * ConnectionCaps. Once an entry is evicted its id is no longer found, and later calls through that
 * Slot change nothing. Open and Move make room by evicting the longest idle connection, and run
 * its closer after the mutex is released.
 */
#include "server/limits/ConnectionCaps.h"

#include <sys/resource.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zentara::server {
namespace {

/// Files that the server needs besides its connections: the database and its journals, logs, certificates, pipes.
constexpr int ReservedFiles = 64;

} // namespace

ConnectionCaps::Slot& ConnectionCaps::Slot::operator=(Slot&& other) noexcept {
    if (this != &other) {
        if (caps_)
            caps_->Release(id_);
        // Nulling the source keeps its destructor from releasing the id that now belongs here.
        caps_ = std::exchange(other.caps_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

ConnectionCaps::Slot::~Slot() {
    if (caps_)
        caps_->Release(id_);
}

bool ConnectionCaps::Slot::MarkIdle(Closer close) const {
    return caps_ && caps_->SetIdle(id_, std::move(close));
}

void ConnectionCaps::Slot::MarkBusy() const {
    if (caps_)
        caps_->SetBusy(id_);
}

bool ConnectionCaps::Slot::CountUnder(const std::string& address) const {
    return caps_ && caps_->Move(id_, address);
}

std::optional<ConnectionCaps::Slot> ConnectionCaps::Open(const std::string& address, Counted counted) {
    std::vector<Closer> closers;
    std::optional<Slot> slot;
    {
        const std::lock_guard lock(mutex_);
        const auto makeRoom = [&](bool full, const std::string* ofAddress) {
            if (!full)
                return true;
            const std::optional<uint64_t> oldest = OldestIdle(ofAddress);
            if (!oldest)
                return false;
            // The counts drop now, before the connection itself has closed.
            closers.push_back(Evict(*oldest));
            return true;
        };
        const bool capped = counted == Counted::PerAddress;
        // The address goes first because evicting for it lowers the total too: at 100 of 100, the
        // second check then sees 99 and evicts nobody else.
        if (makeRoom(capped && countByAddress_[address] >= perAddress_, &address) &&
            makeRoom(static_cast<int>(entries_.size()) >= total_, nullptr)) {
            const uint64_t id = nextId_++;
            entries_.emplace(id, Entry{address, nullptr, idle_.end()});
            // Counted for InTotalOnly as well, since Move and Evict lower this count for any
            // entry.
            ++countByAddress_[address];
            slot.emplace(this, id);
        } else if (countByAddress_[address] == 0) {
            // The lookups above insert a zero for an unknown address, which would otherwise stay
            // behind after a refusal.
            countByAddress_.erase(address);
        }
    }
    // Outside the lock: a closer may end its connection, and with it a slot, at once.
    for (const Closer& close : closers)
        close();
    return slot;
}

int ConnectionCaps::Total() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(entries_.size());
}

void ConnectionCaps::Release(uint64_t id) {
    const std::lock_guard lock(mutex_);
    // Finds nothing if the entry was evicted earlier; otherwise the closer is dropped without
    // being called.
    Evict(id);
}

bool ConnectionCaps::SetIdle(uint64_t id, Closer close) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return false;
    Entry& entry = found->second;
    // Marking an idle connection again moves it to the newest end, and its id stays in the list
    // once.
    if (entry.idlePlace != idle_.end())
        idle_.erase(entry.idlePlace);
    entry.close = std::move(close);
    entry.idlePlace = idle_.insert(idle_.end(), id);
    return true;
}

void ConnectionCaps::SetBusy(uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found == entries_.end() || found->second.idlePlace == idle_.end())
        return;
    // The end iterator is what marks an entry as busy; a stale place left here would be erased a
    // second time later.
    idle_.erase(std::exchange(found->second.idlePlace, idle_.end()));
    found->second.close = nullptr;
}

bool ConnectionCaps::Move(uint64_t id, const std::string& address) {
    Closer close;
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(id);
        if (found == entries_.end())
            return false;
        Entry& entry = found->second;
        if (entry.address == address)
            return true;
        if (const auto counted = countByAddress_.find(address);
            counted != countByAddress_.end() && counted->second >= perAddress_) {
            // The moving connection still has its old address here, so it cannot be the one
            // evicted.
            const std::optional<uint64_t> oldest = OldestIdle(&address);
            if (!oldest)
                return false;
            close = Evict(*oldest);
        }
        if (--countByAddress_[entry.address] <= 0)
            countByAddress_.erase(entry.address);
        entry.address = address;
        ++countByAddress_[address];
    }
    // Outside the lock, as in Open.
    if (close)
        close();
    return true;
}

ConnectionCaps::Closer ConnectionCaps::Evict(uint64_t id) {
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return nullptr;
    // Moved out before the erase, because the address, place and closer are needed below.
    Entry entry = std::move(found->second);
    entries_.erase(found);
    if (entry.idlePlace != idle_.end())
        idle_.erase(entry.idlePlace);
    if (--countByAddress_[entry.address] <= 0)
        countByAddress_.erase(entry.address);
    return std::move(entry.close);
}

std::optional<uint64_t> ConnectionCaps::OldestIdle(const std::string* address) const {
    for (const uint64_t id : idle_) {
        if (!address || entries_.at(id).address == *address)
            return id;
    }
    return std::nullopt;
}

int ConnectionsThatFit(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return wanted;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        // Read again because the raise can fail; the sum below must use the limit in force.
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur == RLIM_INFINITY)
        return wanted;
    // Keeps back 64 files or an eighth of the limit, whichever is more: 1024 leaves 896, 256
    // leaves 192. A limit of 64 leaves none, yet answers 1. `wanted` must be at least 1 for the
    // clamp.
    const auto fit = static_cast<int64_t>(files.rlim_cur) - std::max<int64_t>(ReservedFiles, files.rlim_cur / 8);
    return static_cast<int>(std::clamp<int64_t>(fit, 1, wanted));
}

} // namespace zentara::server
