/*
 * Keeps the leaderboard's order in memory, to tell which key stands at a place and how many keys
 * lead a given one. RankTree holds the keys in sorted blocks; RankIndex shares one such tree
 * between threads and remembers in applied_ the last log entry the tree contains. A read compares
 * applied_ with the newest entry its own connection sees. If they are equal it runs at once, if
 * the index is behind it first replays the log or rebuilds, and if the index is ahead it is
 * refused and the caller has to ask the database.
 */
#include "server/rankings/RankIndex.h"

#include "server/storage/Database.h"

#include <algorithm>
#include <bit>
#include <mutex>

namespace zentara::server {
namespace {

/// Long enough that a block is rarely split, short enough that moving its keys costs little.
constexpr size_t BlockKeys = 512;
/// Beyond so many changes, reading the standings anew is quicker than applying them.
constexpr int64_t MostChangesToApply = 50'000;

// Seen through the given connection: inside a transaction this is the newest entry of that
// snapshot, with the transaction's own writes included.
int64_t LastLogged(Database& db) {
    return db.Number("SELECT max(seq) FROM standings_log");
}

} // namespace

// Blocks start at half the size at which Insert splits them: 1200 keys give blocks of 512, 512 and
// 176. The keys are not sorted here, so their order must already be that of RankKey.
void RankTree::Assign(const std::vector<RankKey>& sorted) {
    blocks_.clear();
    for (size_t first = 0; first < sorted.size(); first += BlockKeys)
        blocks_.emplace_back(sorted.begin() + static_cast<std::ptrdiff_t>(first),
                             sorted.begin() + static_cast<std::ptrdiff_t>(std::min(sorted.size(), first + BlockKeys)));
    size_ = static_cast<int64_t>(sorted.size());
    Recount();
}

void RankTree::Insert(RankKey key) {
    if (blocks_.empty()) {
        blocks_.push_back({key});
        size_ = 1;
        Recount();
        return;
    }
    // A key that comes after all the others has no block, as BlockFor returns the end; it is
    // appended to the last one.
    const size_t block = std::min(BlockFor(key), blocks_.size() - 1);
    std::vector<RankKey>& keys = blocks_[block];
    keys.insert(std::lower_bound(keys.begin(), keys.end(), key), key);
    ++size_;
    // Below 1024 keys the blocks keep their numbers and only the counts change. At 1024 the block
    // is split into two of 512, which shifts the blocks after it, so the counts are built anew.
    if (keys.size() < 2 * BlockKeys) {
        AddToCount(block, 1);
        return;
    }
    // Copied out before the resize drops these keys. The insert into blocks_ can move the blocks,
    // so `keys` must not be used after it.
    std::vector<RankKey> back(keys.begin() + BlockKeys, keys.end());
    keys.resize(BlockKeys);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(back));
    Recount();
}

void RankTree::Erase(RankKey key) {
    const size_t block = BlockFor(key);
    if (block == blocks_.size())
        return;
    std::vector<RankKey>& keys = blocks_[block];
    const auto found = std::lower_bound(keys.begin(), keys.end(), key);
    if (found == keys.end() || *found != key)
        return;
    keys.erase(found);
    --size_;
    // An empty block may not stay, because BlockFor reads the last key of the blocks it visits.
    if (!keys.empty()) {
        AddToCount(block, -1);
        return;
    }
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    Recount();
}

// Whole blocks are counted by the Fenwick tree, and the rest by a binary search inside the one
// block where the key stands or would stand.
int64_t RankTree::CountBefore(RankKey key) const {
    const size_t block = BlockFor(key);
    if (block == blocks_.size())
        return size_;
    const std::vector<RankKey>& keys = blocks_[block];
    return CountOfBlocksBefore(block) + (std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
}

std::optional<RankKey> RankTree::At(int64_t place) const {
    if (place < 0 || place >= size_)
        return std::nullopt;
    // Descends the Fenwick tree to the last block that starts at or before the place.
    size_t block = 0;
    int64_t before = 0;
    for (size_t step = std::bit_floor(blocks_.size()); step > 0; step /= 2) {
        if (block + step < counts_.size() && before + counts_[block + step] <= place) {
            block += step;
            before += counts_[block];
        }
    }
    // `block` is now the number of blocks that lie wholly before the place, and `before` the keys
    // in them. With blocks of 512, 512 and 176, place 1100 skips two blocks and 1024 keys and
    // reads key 76 of the third.
    return blocks_[block][static_cast<size_t>(place - before)];
}

/// The first block whose last key does not lead `key`; past the end when every key leads it.
size_t RankTree::BlockFor(RankKey key) const {
    return std::partition_point(blocks_.begin(), blocks_.end(),
                                [key](const std::vector<RankKey>& keys) { return keys.back() < key; }) -
           blocks_.begin();
}

void RankTree::Recount() {
    counts_.assign(blocks_.size() + 1, 0);
    for (size_t index = 1; index < counts_.size(); ++index) {
        counts_[index] += static_cast<int64_t>(blocks_[index - 1].size());
        // The lowest set bit of a slot's number is how many blocks it covers. Slot 6 covers blocks
        // 5 and 6, counted from 1, and passes its finished sum on to slot 8, so one pass fills the
        // tree.
        const size_t parent = index + (index & -index);
        if (parent < counts_.size())
            counts_[parent] += counts_[index];
    }
}

// Slots count from 1 and blocks from 0: a change in block 2 goes to slots 3, 4, 8 and so on, which
// are the ones that cover it.
void RankTree::AddToCount(size_t block, int64_t change) {
    for (size_t index = block + 1; index < counts_.size(); index += index & -index)
        counts_[index] += change;
}

// For block 6 this adds slot 6 and then slot 4, which together cover the six blocks before it.
int64_t RankTree::CountOfBlocksBefore(size_t block) const {
    int64_t count = 0;
    for (size_t index = block; index > 0; index -= index & -index)
        count += counts_[index];
    return count;
}

bool RankIndex::Read(Database& db, const std::function<void(const RankTree&)>& read) {
    const int64_t logged = LastLogged(db);
    {
        // Readers of a current index share the lock and run side by side.
        const std::shared_lock lock(mutex_);
        if (applied_ == logged) {
            read(tree_);
            return true;
        }
        if (applied_ > logged)
            return false;
    }
    // What a writing transaction has logged may yet be rolled back.
    if (db.IsWriting())
        return false;
    // Between the two locks another thread may have brought the index up to this snapshot or past
    // it. CatchUpTo then changes nothing, and the test after it refuses an index that is past.
    const std::unique_lock lock(mutex_);
    CatchUpTo(db, logged);
    if (applied_ != logged)
        return false;
    // The lock is held while `read` runs, so `read` must not call this index again:
    // std::shared_mutex is not recursive.
    read(tree_);
    return true;
}

void RankIndex::CatchUp(Database& db) {
    const int64_t logged = LastLogged(db);
    const std::unique_lock lock(mutex_);
    CatchUpTo(db, logged);
}

std::optional<int64_t> RankIndex::Applied() const {
    const std::shared_lock lock(mutex_);
    return applied_ < 0 ? std::nullopt : std::optional(applied_);
}

// The caller must hold the lock exclusively. Afterwards applied_ is at least `logged`.
void RankIndex::CatchUpTo(Database& db, int64_t logged) {
    if (applied_ >= logged)
        return;
    if (applied_ < 0 || logged - applied_ > MostChangesToApply)
        return Rebuild(db, logged);

    Query change = db.Select("SELECT seq, old_points, old_order, new_points, new_order FROM standings_log"
                             " WHERE seq > ? AND seq <= ? ORDER BY seq",
                             applied_, logged);
    // The entries must follow one another without a gap. With applied_ at 7 and `logged` at 10,
    // rows 8, 9 and 10 leave this at 11; rows missing at the end show only in the test after the
    // loop.
    int64_t expected = applied_ + 1;
    // Gathered before any is applied, so that a read that throws leaves the tree and applied_ in
    // step.
    std::vector<std::pair<std::optional<RankKey>, std::optional<RankKey>>> changes;
    while (change.Next()) {
        // Another server on the same file may have cleared entries that this one has not seen.
        if (change.Int64(0) != expected++)
            return Rebuild(db, logged);
        changes.emplace_back(change.IsNull(1) ? std::nullopt : std::optional(RankKey{change.Int64(1), change.Int64(2)}),
                             change.IsNull(3) ? std::nullopt
                                              : std::optional(RankKey{change.Int64(3), change.Int64(4)}));
    }
    if (expected != logged + 1)
        return Rebuild(db, logged);
    // A change without an old key only inserts, and one without a new key only erases. They must
    // be applied in the order of the log, as a later change may erase the key that an earlier one
    // inserted.
    for (const auto& [before, after] : changes) {
        if (before)
            tree_.Erase(*before);
        if (after)
            tree_.Insert(*after);
    }
    applied_ = logged;
}

void RankIndex::Rebuild(Database& db, int64_t logged) {
    std::vector<RankKey> keys;
    // Must sort just as RankKey compares, since Assign takes the keys as they come.
    Query row = db.Select("SELECT points, score_order FROM standings ORDER BY points DESC, score_order");
    while (row.Next())
        keys.push_back({row.Int64(0), row.Int64(1)});
    tree_.Assign(keys);
    applied_ = logged;
}

} // namespace zentara::server
