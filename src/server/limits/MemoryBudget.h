#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zentara::server {

class CloseLog;

/// What the server holds for its clients in all: output that waits to be read, bodies that are being read or wait for
/// their call, messages that wait for their handler, and read buffers grown past their base. Each share belongs to a
/// client address and tells what it holds now, until it ends.
///
/// Once the total passes the budget, the address that holds the most gives way first: its largest connections are
/// closed until the rest fits. The budget's fair part for an address is the budget shared evenly among the addresses
/// that hold anything, and no connection of an address at or below its fair part is closed for another's sake. While
/// the total is over the budget the address holding the most is always over its fair part, so there is always one to
/// give way, unless all that such addresses hold is what no close frees sooner (bodies and messages that wait). Then
/// the total stays over by what waits so, and the addresses within their parts may still fill them: the budget does
/// not bound what waits, the bounds on waiting work do, and it is freed as that work is done. Safe to use from any
/// thread.
class MemoryBudget {
public:
    /// Closes a connection to free what it holds. Called at most once, on any thread, with no lock held.
    using Closer = std::function<void()>;

    /// What one connection, one body that waits for its call, or the messages of a connection that wait for their
    /// handler, hold; it holds nothing once this ends.
    class Share {
    public:
        Share() = default;
        Share(MemoryBudget* budget, uint64_t id) : budget_(budget), id_(id) {}
        Share(Share&& other) noexcept
            : budget_(std::exchange(other.budget_, nullptr)), id_(other.id_), held_(other.held_) {}
        Share& operator=(Share&& other) noexcept;
        ~Share();

        /// The share now holds so many bytes. Past the budget, this closes connections of the address that holds the
        /// most, which may be this one.
        void Hold(size_t bytes);
        /// For a share whose bytes come on one thread and go on another: each is safe from any thread, but not
        /// together with Hold on the same share. Adding may close as Hold does.
        void Add(size_t bytes);
        void Remove(size_t bytes);

    private:
        MemoryBudget* budget_ = nullptr;
        uint64_t id_ = 0;
        /// As last told, so that telling the same again costs nothing.
        size_t held_ = 0;
    };

    /// Each close for memory is noted in `closes`, if given, which must outlive the budget.
    explicit MemoryBudget(size_t limitBytes, CloseLog* closes = nullptr) : limit_(limitBytes), closes_(closes) {}

    /// A share of what `address` holds. `close` frees what it holds; a share without one holds what no close frees
    /// sooner, such as a body whose call waits, and is never chosen, but counts until it ends.
    Share Open(const std::string& address, Closer close);

    size_t LimitBytes() const { return limit_; }
    /// Also of the connections that are closing but have not yet let go.
    size_t HeldBytes() const;
    /// What the shares of one address hold, but those that are closing.
    size_t HeldBy(const std::string& address) const;
    /// The most that was ever held at once.
    size_t PeakBytes() const;
    /// How many connections were closed to keep within the budget.
    uint64_t ClosedCount() const;

private:
    /// Where an address stands among those that can give way: by what it holds, then by its largest share that a
    /// close frees, then by when it came.
    struct GiverKey {
        size_t bytes = 0;
        size_t largest = 0;
        uint64_t serial = 0;
        auto operator<=>(const GiverKey&) const = default;
    };
    struct Holder {
        /// Of its shares that are not closing.
        size_t bytes = 0;
        size_t shares = 0;
        uint64_t serial = 0;
        /// Its shares that a close would free and that hold anything, by size and then id.
        std::set<std::pair<size_t, uint64_t>> closable;
        /// Its place among the givers, while it has shares to close.
        std::optional<GiverKey> giverKey;
    };
    using Holders = std::unordered_map<std::string, Holder>;

    struct Entry {
        /// Stays where it is while the address holds shares.
        Holders::value_type* holder = nullptr;
        size_t bytes = 0;
        Closer close;
        /// Chosen to close: what it still holds no longer counts against the others.
        bool closing = false;
    };

    struct Closing {
        Closer close;
        std::string address;
        size_t bytes = 0;
    };

    /// The entry now holds what `to` makes of what it held; past the budget, what is chosen is closed once the mutex
    /// is let go.
    template <class To>
    void Change(uint64_t id, To to);
    void Release(uint64_t id);
    /// Counts the entry's new size everywhere: in the total, its address and the order of what can be closed.
    void Resize(uint64_t id, Entry& entry, size_t bytes);
    /// The entry's bytes no longer count for its address, which then holds that much less.
    void MarkClosing(uint64_t id, Entry& entry);
    void SetHolderBytes(Holders::value_type& holder, size_t bytes);
    /// Moves the address to its place among the givers, after what it holds or can close has changed.
    void Rekey(Holders::value_type& holder);
    /// Picks the connections to close while what the others hold is over the budget, and marks them. Each pick is a
    /// look at the address that holds the most of those that can give way, and its largest share.
    std::vector<Closing> ChooseToClose();

    const size_t limit_;
    CloseLog* const closes_;
    mutable std::mutex mutex_;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Entry> entries_;
    Holders holders_;
    uint64_t nextHolderSerial_ = 1;
    /// The addresses that have a share to close, the one to give way first last.
    std::map<GiverKey, Holders::value_type*> givers_;
    /// The addresses whose shares, but those closing, hold anything.
    size_t holdingCount_ = 0;
    size_t held_ = 0;
    /// Of the entries that are closing.
    size_t closingBytes_ = 0;
    size_t peak_ = 0;
    uint64_t closed_ = 0;
};

} // namespace zentara::server
