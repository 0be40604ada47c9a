/*
 * Challenges players from their ranking rows, with two complete games in one online world. Points
 * fix the order of the rows: a player without a running game comes first, then Bob, then Ann.
 */
#include "RankingsFixture.h"
#include "support/game/OnlineWorld.h"

namespace zentara::rankings {
namespace {

TEST(RankingChallengeTest, ARowsSwordsEndInARefusalOrInTheWaitingRoom) {
    const support::LogCapture log;
    support::OnlineWorld world;
    support::OnlineGame& ann = world.AddGame({.name = "Ann"}, {"arena", "pvp"});
    support::OnlineGame& bob = world.AddGame({.name = "Bob"}, {"arena", "pvp"});
    support::SetPoints(world.server, world.server.AddPlayer("Away").Id(), 5002);
    support::SetPoints(world.server, bob.PlayerId(), 5001);
    support::SetPoints(world.server, ann.PlayerId(), 5000);
    world.Click(ann, "RANKINGS");

    const Rect firstSwords = RankingRowChallengeRect.Moved(RankingsListRect.Position());
    // The refusal leaves the rankings open; the accepted challenge one row lower closes them.
    ann.Click(firstSwords);
    world.Pass(1);
    EXPECT_SHOWS(ann, "YOUR RANK");
    EXPECT_SHOWS(ann, "Player is not online.");

    ann.Click(firstSwords.Moved(0, RankingRowHeight));
    world.Pass(6);
    EXPECT_HIDES(ann, "YOUR RANK");
    EXPECT_SHOWS(ann, "Challenge sent to Bob …");
    EXPECT_SHOWS(bob, "Ann challenges you");
}

} // namespace
} // namespace zentara::rankings
