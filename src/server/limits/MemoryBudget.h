#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zentara::server {

/// What the server holds for its clients in all: output that waits to be read, bodies that are being read, and read
/// buffers grown past their base. Each connection tells what it holds now; once the total passes the budget, the
/// connections that hold the most are closed until the rest fits, so that a fresh one, holding little, never gives way.
/// Safe to use from any thread.
class MemoryBudget {
public:
    /// Closes a connection to free what it holds. Called at most once, on any thread, with no lock held.
    using Closer = std::function<void()>;

    /// What one connection holds; it holds nothing once this ends.
    class Share {
    public:
        Share() = default;
        Share(MemoryBudget* budget, uint64_t id) : budget_(budget), id_(id) {}
        Share(Share&& other) noexcept
            : budget_(std::exchange(other.budget_, nullptr)), id_(other.id_), held_(other.held_) {}
        Share& operator=(Share&& other) noexcept;
        ~Share();

        /// The connection now holds so many bytes. Past the budget, this closes the ones that hold the most, which may
        /// be this one.
        void Hold(size_t bytes);

    private:
        MemoryBudget* budget_ = nullptr;
        uint64_t id_ = 0;
        /// As last told, so that telling the same again costs nothing.
        size_t held_ = 0;
    };

    explicit MemoryBudget(size_t limitBytes) : limit_(limitBytes) {}

    Share Open(Closer close);

    size_t LimitBytes() const { return limit_; }
    /// Also of the connections that are closing but have not yet let go.
    size_t HeldBytes() const;
    /// The most that was ever held at once.
    size_t PeakBytes() const;
    /// How many connections were closed to keep within the budget.
    uint64_t ClosedCount() const;

private:
    struct Entry {
        size_t bytes = 0;
        Closer close;
        /// Chosen to close: what it still holds no longer counts against the others.
        bool closing = false;
    };

    void Hold(uint64_t id, size_t bytes);
    void Release(uint64_t id);
    /// Picks the connections to close while what the others hold is over the budget, and marks them.
    std::vector<Closer> ChooseToClose();

    const size_t limit_;
    mutable std::mutex mutex_;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Entry> entries_;
    size_t held_ = 0;
    /// Of the entries that are closing.
    size_t closingBytes_ = 0;
    size_t peak_ = 0;
    uint64_t closed_ = 0;
};

} // namespace zentara::server
