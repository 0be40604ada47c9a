#include "server/rankings/RankIndex.h"
#include "core/Random.h"
#include "server/Context.h"
#include "server/Server.h"
#include "server/rankings/Standings.h"
#include "server/storage/Migrations.h"
#include "support/core/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zentara::server {
namespace {

void ExpectSameOrder(const RankTree& tree, const std::vector<RankKey>& sorted) {
    ASSERT_EQ(tree.Size(), static_cast<int64_t>(sorted.size()));
    for (size_t place = 0; place < sorted.size(); ++place) {
        ASSERT_EQ(tree.At(static_cast<int64_t>(place)), sorted[place]) << place;
        ASSERT_EQ(tree.CountBefore(sorted[place]), static_cast<int64_t>(place)) << place;
    }
    EXPECT_FALSE(tree.At(static_cast<int64_t>(sorted.size())));
    EXPECT_FALSE(tree.At(-1));
}

// Few distinct points make long runs of ties, and enough keys split and empty several blocks.
TEST(RankTreeTest, AgreesWithASortedListThroughInsertsAndRemovals) {
    core::SeededRandom random(7);
    RankTree tree;
    std::vector<RankKey> sorted;
    int64_t nextOrder = 0;
    const auto insert = [&] {
        const RankKey key{random.Range(0, 12), nextOrder++};
        tree.Insert(key);
        sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), key), key);
    };
    const auto erase = [&] {
        const auto victim = sorted.begin() + random.Range(0, static_cast<int>(sorted.size()));
        tree.Erase(*victim);
        sorted.erase(victim);
    };

    for (int step = 0; step < 6000; ++step)
        random.Range(0, 4) == 0 && !sorted.empty() ? erase() : insert();
    ExpectSameOrder(tree, sorted);

    // A key that is not there counts the keys that would lead it, and erasing it changes nothing.
    const RankKey absent{5, nextOrder};
    const int64_t ahead = std::lower_bound(sorted.begin(), sorted.end(), absent) - sorted.begin();
    EXPECT_EQ(tree.CountBefore(absent), ahead);
    tree.Erase(absent);
    EXPECT_EQ(tree.CountBefore({-1, 0}), tree.Size());
    EXPECT_EQ(tree.CountBefore({1'000, 0}), 0);

    while (!sorted.empty())
        erase();
    ExpectSameOrder(tree, sorted);

    tree.Assign({{9, 1}, {9, 4}, {3, 2}});
    ExpectSameOrder(tree, {{9, 1}, {9, 4}, {3, 2}});
}

class RankIndexTest : public testing::Test {
protected:
    RankIndexTest() {
        Migrate(writer);
        writer.Execute(R"sql(
            WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 2000)
            INSERT INTO players (id, display_name, name_key, created_at, last_seen_at)
            SELECT 'P' || n, 'P' || n, 'p' || n, 0, 0 FROM numbers)sql");
        writer.Execute("INSERT INTO standings (player_id, points) SELECT id, substr(id, 2) % 37 FROM players");
    }

    /// Every player's place from the index, as a reader would ask, against counting in the database.
    void ExpectRanksAsCounted() {
        Transaction reading(reader, Transaction::Kind::Reads);
        Context context(reader, UtcTime(), memory, true);
        for (const std::string& id : reader.Texts("SELECT player_id FROM standings ORDER BY random() LIMIT 200"))
            ASSERT_EQ(RankOf(context, id), RankOf(reader, id)) << id;
    }

    support::TempFolder folder;
    Database writer{DatabaseFileIn(folder.Path())};
    Database reader{DatabaseFileIn(folder.Path()), {.readOnly = true}};
    ServerMemory memory;
};

TEST_F(RankIndexTest, FollowsWhateverConnectionChangesTheStandings) {
    ExpectRanksAsCounted();

    writer.Execute("UPDATE standings SET points = points + 5, score_order = score_order + 10000"
                   " WHERE player_id GLOB 'P1*'");
    writer.Execute("DELETE FROM players WHERE id GLOB 'P2*'");
    writer.Execute("INSERT INTO players (id, display_name, name_key, created_at, last_seen_at)"
                   " VALUES ('New', 'New', 'new', 0, 0)");
    PlaceOnLeaderboard(writer, "New");
    ExpectRanksAsCounted();

    // A gap in the log, as another server's clearing would leave, makes the index read the standings anew.
    writer.Execute("UPDATE standings SET points = 3 WHERE player_id GLOB 'P3*'");
    writer.Execute("DELETE FROM standings_log WHERE seq < (SELECT max(seq) FROM standings_log)");
    ExpectRanksAsCounted();

    // And a change of every entry at once.
    ResetAllPoints(writer);
    ExpectRanksAsCounted();
}

TEST_F(RankIndexTest, NeverTakesInWhatAWritingTransactionMayRollBack) {
    ExpectRanksAsCounted();
    {
        Transaction writing(writer);
        writer.Execute("UPDATE standings SET points = 500 WHERE player_id = 'P7'");
        Context context(writer, UtcTime(), memory);
        EXPECT_FALSE(memory.Get<RankIndex>().Read(writer, [](const RankTree&) {}));
        // Counted in the database instead, as the transaction sees it.
        EXPECT_EQ(RankOf(context, "P7"), 1);
    }
    ExpectRanksAsCounted();
    EXPECT_NE(RankOf(reader, "P7"), 1);
}

} // namespace
} // namespace zentara::server
