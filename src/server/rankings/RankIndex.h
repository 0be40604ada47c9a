#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace zentara::server {

class Database;

/// A place on the leaderboard: more points lead, and of equal points the earlier score.
struct RankKey {
    int64_t points = 0;
    int64_t order = 0;

    friend bool operator<(RankKey a, RankKey b) {
        return a.points != b.points ? a.points > b.points : a.order < b.order;
    }
    friend bool operator==(RankKey, RankKey) = default;
};

/// Keys in leaderboard order, kept in short sorted blocks with a tree of their counts: a place and the key at a
/// place are found in logarithmic time, and a change moves the keys of one block.
class RankTree {
public:
    /// From keys in leaderboard order.
    void Assign(const std::vector<RankKey>& sorted);
    void Insert(RankKey key);
    /// Nothing happens to a key that is not there.
    void Erase(RankKey key);

    /// How many keys lead this one, whether it is there or not.
    int64_t CountBefore(RankKey key) const;
    /// The key at this place, counted from 0.
    std::optional<RankKey> At(int64_t place) const;
    int64_t Size() const { return size_; }

private:
    size_t BlockFor(RankKey key) const;
    void Recount();
    void AddToCount(size_t block, int64_t change);
    int64_t CountOfBlocksBefore(size_t block) const;

    std::vector<std::vector<RankKey>> blocks_;
    /// A Fenwick tree over the blocks' sizes, from 1.
    std::vector<int64_t> counts_;
    int64_t size_ = 0;
};

/// The leaderboard's order in memory, one for all the threads of a server. The database logs every change of the
/// standings' points and order (`standings_log`); a reader that finds the index behind its snapshot brings it up to
/// date from that log, or reads it anew when the log has a gap.
class RankIndex {
public:
    /// Runs `read` under the index's lock with the order as the database's transaction sees it. False when the index
    /// cannot show that: it is past this snapshot, or the transaction has written what may not last.
    bool Read(Database& db, const std::function<void(const RankTree&)>& read);
    /// Brings the index up to what has been committed. For a connection outside a transaction.
    void CatchUp(Database& db);
    /// The last entry of the log that the index holds: those before it are no longer needed. None before the first
    /// read.
    std::optional<int64_t> Applied() const;

private:
    void CatchUpTo(Database& db, int64_t logged);
    void Rebuild(Database& db, int64_t logged);

    mutable std::shared_mutex mutex_;
    RankTree tree_;
    int64_t applied_ = -1;
};

} // namespace zentara::server
