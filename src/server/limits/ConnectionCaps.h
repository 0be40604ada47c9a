#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace zentara::server {

/// Counts open connections per client address and in all. When one more would pass a cap, the connection that has
/// been idle longest gives way; if none is idle, the new one is refused.
class ConnectionCaps {
public:
    using Closer = std::function<void()>;

    /// One counted connection; it stops counting when this ends.
    class Slot {
    public:
        Slot() = default;
        Slot(ConnectionCaps* caps, uint64_t id) : caps_(caps), id_(id) {}
        Slot(Slot&& other) noexcept : caps_(std::exchange(other.caps_, nullptr)), id_(other.id_) {}
        Slot& operator=(Slot&& other) noexcept;
        ~Slot();

        /// Between requests: the caps may close it with `close` to make room. Answers false if they already have
        /// closed it, with the closer it had before.
        bool MarkIdle(Closer close) const;
        void MarkBusy() const;
        /// From now on the connection is the address's, within its cap, as a connection through a trusted proxy
        /// becomes when it is handed to one client for good. Where the address is full, its oldest idle connection
        /// gives way; answers false, and stays as it was, if none is idle.
        bool CountUnder(const std::string& address) const;

    private:
        ConnectionCaps* caps_ = nullptr;
        uint64_t id_ = 0;
    };

    /// What a connection counts against: the cap of its address and the total, or, for a peer that is no single
    /// client such as a trusted proxy, the total alone.
    enum class Counted : int32_t { PerAddress, InTotalOnly };

    ConnectionCaps(int perAddress, int total) : perAddress_(perAddress), total_(total) {}

    /// A slot for a new connection from the address, or none if every slot that could be freed is busy.
    std::optional<Slot> Open(const std::string& address, Counted counted = Counted::PerAddress);

    int Total() const;

private:
    struct Entry {
        std::string address;
        /// Set while idle.
        Closer close;
        std::list<uint64_t>::iterator idlePlace;
    };

    void Release(uint64_t id);
    bool SetIdle(uint64_t id, Closer close);
    void SetBusy(uint64_t id);
    bool Move(uint64_t id, const std::string& address);
    /// Removes the entry from the counts; answers its closer if it was idle.
    Closer Evict(uint64_t id);
    /// The oldest idle connection, of the address or of anyone.
    std::optional<uint64_t> OldestIdle(const std::string* address) const;

    const int perAddress_;
    const int total_;
    mutable std::mutex mutex_;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_map<std::string, int> countByAddress_;
    /// Oldest first.
    std::list<uint64_t> idle_;
};

/// Raises the soft limit on open files as far as the hard one allows, and answers how many connections fit below it.
int ConnectionsThatFit(int wanted);

} // namespace zentara::server
