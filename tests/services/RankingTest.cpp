/*
 * Follows the leaderboard from a single result to the closing of months and years and the awards
 * that come with it. Scores are placed by support helpers or come from ranked matches, and are
 * then read back through the ranking, profile and alliance services. The fixture clears the board
 * of computer players, since exact ranks and totals are expected. Months are closed by moving the
 * clock and then calling the server, so a test that changes the date has to make a call before it
 * looks at the outcome.
 */
#include "core/Text.h"
#include "protocol/RankingPeriod.h"
#include "protocol/RemoteCall.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

#include <map>

namespace zentara::services {
namespace {

using namespace support;
using protocol::PlayerLeague;
using Counts = std::map<std::string, int>;

class Rankings : public testing::Test {
protected:
    Rankings() { RemoveComputerPlayers(server); }

    IRankingService& Board() { return ann.services.ranking; }
    // For players who are on the board. Without a score the answer is empty and value() throws.
    PlayerRankingEntry Own(TestPlayer& player) {
        return server.Await(player.services.ranking.GetMyRankingAsync()).value();
    }
    protocol::PlayerProfileData Profile(TestPlayer& player) {
        return server.Await(player.services.profile.GetProfileAsync(player.Id()));
    }

    // Comparing the whole map also shows that no further award was given, which looking up single
    // ids would not.
    Counts Awards(TestPlayer& player) {
        Counts counts;
        for (const protocol::PlayerAwardData& award : Profile(player).Awards)
            counts[award.AwardId] = award.Count;
        return counts;
    }

    /// A call makes the server notice the new time.
    void MoveTo(int year, int month) {
        server.SetTime(UtcTime::FromCalendar({year, month, 1}));
        server.Await(Board().GetTopPlayersAsync(1));
    }

    // The portrait decides for which faction a player competes in the tests of monthly awards. The
    // save also empties the texts, tags and showcase.
    void ChoosePortrait(TestPlayer& player, const std::string& portrait) {
        server.Await(player.services.profile.SaveProfileAsync(portrait, "", {}, {}, false));
    }

    TestServer server;
    TestPlayer& ann = server.AddPlayer("Ann");
    TestPlayer& bob = server.AddPlayer("Bob");
};

TEST(RankingEntries, UnreadableMetadataFallsBackToTheEntry) {
    // No text, no JSON, the wrong kind of JSON, and an object whose values are of no use. The name
    // then comes from the entry itself, trimmed, and "yes" does not count as true.
    for (const char* metadata : {"", "not json", "[]", R"({"displayName":"  ","isBot":"yes"})"}) {
        const PlayerRankingEntry row = ConvertEntry({"id", " Ann ", 0, -2.5, metadata});
        EXPECT_EQ(row.PlayerName, "Ann") << metadata;
        EXPECT_FALSE(row.IsBot);
        // Half a point is rounded away from zero here, from -2.5 to -3.
        EXPECT_EQ(row.RankingPoints, -3);
    }
    // Position 1000 is counted from zero and means global rank 1001, the first of Silver. The
    // truth values arrive as texts, in any capitals.
    const PlayerRankingEntry row = ConvertEntry(
        {"id", "old", 1000, 0.5, R"({"displayName":"New ","isBot":"TRUE","alliance":" A ","founderBadge":"true"})"});
    EXPECT_EQ(row.PlayerName, "New");
    EXPECT_EQ(row.AllianceId, "A");
    EXPECT_EQ(row.League(), PlayerLeague::Silver);
    EXPECT_TRUE(row.IsBot && row.ShowFounderBadge);
    // 2,147,483,647 entries at 100 a page make 21,474,836.47 pages, rounded up. Adding 99 before
    // dividing would overflow 32 bits.
    EXPECT_EQ(RankingDataPage({}, 0, 100, INT32_MAX).TotalPages(), 21'474'837);
}

TEST_F(Rankings, TheFirstResultPlacesBothPlayers) {
    // Before the first result a player has no place, which is an empty answer and no error.
    EXPECT_FALSE(server.Await(Board().GetMyRankingAsync()));
    EXPECT_TRUE(server.Await(Board().GetPlayersAroundMeAsync(2)).empty());

    PlayRanked(server, bob.Id(), ann.Id());
    EXPECT_EQ(Own(bob).RankingPoints, 1016);
    EXPECT_EQ(Own(ann).RankingPoints, 984);
    EXPECT_EQ(Own(ann).GlobalRank, 2);
    EXPECT_EQ(Own(ann).PlayerName, "Ann");
    // Beating the higher score earns 17 points, 984 + 17, and not the 16 of equal players.
    EXPECT_EQ(PlayRanked(server, ann.Id(), bob.Id()).winner.after, 1001);

    // A failed call must not look like the empty answer of a player without a place.
    ann.transport.offline = true;
    EXPECT_THROW(server.Await(Board().GetMyRankingAsync()), protocol::RemoteCallError);
    EXPECT_THROW(server.Await(Board().GetPlayersAroundMeAsync(2)), protocol::RemoteCallError);
}

TEST_F(Rankings, PointsStopAtZeroAndTiesGoToTheEarlierScore) {
    SetPoints(server, ann.Id(), 5);
    SetPoints(server, bob.Id(), 5);
    FillLeaderboard(server, 1, 21);
    // The win takes Ann from 5 to 21, while Bob's 5 - 16 would be -11 and stops at 0. Ann now ties
    // with the filler, who had 21 first and stays ahead.
    const server::RankedOutcome outcome = PlayRanked(server, ann.Id(), bob.Id());
    EXPECT_EQ(outcome.winner.after, 21);
    EXPECT_EQ(outcome.loser.after, 0);
    EXPECT_EQ(Own(ann).GlobalRank, 2);
    // A request for zero rows still returns one.
    EXPECT_EQ(server.Await(Board().GetTopPlayersAsync(0)).Entries.at(0).PlayerName, "Filler1");
}

TEST_F(Rankings, LeaguePagesAreClampedToTheLastOne) {
    FillLeaderboard(server, 1450, 5000);
    // Pages count from zero, and ranks run on across the leagues. Silver's 450 rows fill five
    // pages, so page 7 becomes page 4, which starts at 1000 + 4 * 100 + 1 = 1401 and has 50 rows.
    const struct {
        PlayerLeague league;
        int32_t asked, shown, total, firstRank;
        size_t rows;
    } cases[] = {
        {PlayerLeague::Gold, 1, 1, 1000, 101, 100},    {PlayerLeague::Gold, INT32_MAX, 9, 1000, 901, 100},
        {PlayerLeague::Silver, -3, 0, 450, 1001, 100}, {PlayerLeague::Silver, 7, 4, 450, 1401, 50},
        {PlayerLeague::Bronze, 3, 0, 0, 0, 0},
    };
    for (const auto& expected : cases) {
        const RankingDataPage page = server.Await(Board().GetRankingPageAsync(expected.league, expected.asked, 100));
        EXPECT_EQ(page.PageIndex, expected.shown);
        EXPECT_EQ(page.TotalEntries, expected.total);
        ASSERT_EQ(page.Entries.size(), expected.rows);
        int32_t rank = expected.firstRank;
        for (const PlayerRankingEntry& row : page.Entries) {
            EXPECT_EQ(row.GlobalRank, rank);
            // The fillers are numbered in the order of their rank. The count moves on here, so the
            // comparison above has to come first.
            EXPECT_EQ(row.PlayerName, "Filler" + std::to_string(rank++));
        }
    }
}

TEST_F(Rankings, SearchAndNeighboursReachPastTheFirstPage) {
    FillLeaderboard(server, 250, 2000);
    SetPoints(server, ann.Id(), 1999);
    // Matches inside the name, without regard to blanks and capitals: Filler24 and Filler240 to
    // Filler249 are eleven. Ann stands above them, so Filler249 has rank 250.
    const auto found = server.Await(Board().SearchPlayerAsync(" LER24 ", 50));
    ASSERT_EQ(found.size(), 11u);
    EXPECT_EQ(found.back().GlobalRank, 250);
    // A limit of zero is raised to one, while a blank search finds nobody and not everybody.
    EXPECT_EQ(server.Await(Board().SearchPlayerAsync("filler", 0)).size(), 1u);
    EXPECT_TRUE(server.Await(Board().SearchPlayerAsync("  ", 50)).empty());

    // Ann shares 1999 with Filler2, who had it earlier, and is third. Two rows above her, herself
    // and three below make six.
    const auto around = server.Await(Board().GetPlayersAroundMeAsync(3));
    ASSERT_EQ(around.size(), 6u);
    EXPECT_EQ(around[2].PlayerName, "Ann");
}

TEST_F(Rankings, CareerAwardsComeOnceAndNotEarly) {
    // Nine wins in a row, then a series of losses, then five more: 19 matches with 14 wins and
    // still no award. The twentieth match brings the first one.
    PlayRanked(server, ann.Id(), bob.Id(), 9);
    PlayRanked(server, bob.Id(), ann.Id(), 5);
    PlayRanked(server, ann.Id(), bob.Id(), 5);
    EXPECT_EQ(Awards(ann), Counts{});
    PlayRanked(server, ann.Id(), bob.Id());
    EXPECT_EQ(Awards(ann), (Counts{{"tactician", 1}}));
    // Brings both to 99 matches, one short of the award that Bob gets below.
    PlayRanked(server, ann.Id(), bob.Id(), 79);
    EXPECT_EQ(Awards(ann), (Counts{{"tactician", 1}, {"win-streak", 1}, {"pvp-veteran-bronze", 1}}));
    EXPECT_EQ(Awards(bob), Counts{});

    server.Await(bob.services.alliances.CreateAllianceAsync({.name = "Team", .tag = "TM", .emblemId = "hel1"}));
    // Bob's win over somebody 500 points above him is also his hundredth match and his first in an
    // alliance, so three awards arrive together.
    SetPoints(server, ann.Id(), Own(bob).RankingPoints + 500);
    PlayRanked(server, bob.Id(), ann.Id());
    EXPECT_EQ(Awards(bob), (Counts{{"giant-killer", 1}, {"match-veteran-bronze", 1}, {"team-player", 1}}));
}

TEST_F(Rankings, TheFounderRewardIsAnAwardAndABadgeUntilRevoked) {
    IPlayerProfileService& administration = server.AddAdministrator("Root").services.profile;
    SetPoints(server, ann.Id(), 1000);
    // Granting twice must leave one award.
    for (int grant = 0; grant < 2; ++grant)
        server.Await(administration.SetRewardAsync(ann.Id(), "kickstarter-founder", true));
    server.Await(ann.services.profile.SaveProfileAsync("", "", {}, {"kickstarter-founder"}, true));
    EXPECT_EQ(Awards(ann), (Counts{{"kickstarter-founder", 1}}));
    EXPECT_TRUE(Own(ann).ShowFounderBadge);

    // Revoking takes the award and the badge away although Ann has not saved her profile again.
    server.Await(administration.SetRewardAsync(ann.Id(), "kickstarter-founder", false));
    EXPECT_EQ(Awards(ann), Counts{});
    EXPECT_FALSE(Own(ann).ShowFounderBadge);
}

TEST_F(Rankings, ANewMonthFinalisesTheOldOneOnce) {
    TestPlayer& root = server.AddAdministrator("Root");
    ChoosePortrait(ann, "vudedu-1");
    // Bob has chosen no portrait, so it is the alliance that makes him the best of its faction
    // below.
    server.Await(bob.services.alliances.CreateAllianceAsync(
        {.name = "Veyra", .tag = "VY", .faction = protocol::AllianceFaction::DiduriziVeyra, .emblemId = "dom1"}));
    MoveTo(2040, 3);
    PlayRanked(server, ann.Id(), bob.Id());
    // The running month has no history yet, and not even an administrator can close it early.
    EXPECT_TRUE(
        core::Contains(server.FailureOf(Board().GetMonthlyRankingHistoryAsync(2040, 3)).what(), "not finalized"));
    EXPECT_THROW(server.Await(root.services.ranking.FinalizeMonthAdminAsync(2040, 3)), protocol::RemoteCallError);

    MoveTo(2040, 4);
    EXPECT_EQ(Own(ann).RankingPoints, 1000);
    // Played in April, so that a second closing of March would be noticed: it would reset these
    // points or give Ann another award.
    PlayRanked(server, bob.Id(), ann.Id());
    // Returns the result already stored. March had two players, so there is no third place.
    const auto march = server.Await(root.services.ranking.FinalizeMonthAdminAsync(2040, 3));
    ASSERT_EQ(march.TopThree.size(), 2u);
    EXPECT_EQ(march.TopThree[0].Rating, 1016);
    EXPECT_EQ(march.TopThree[0].WinRate, 1.0);
    EXPECT_EQ(march.BestDidurizi.value().DisplayName, "Bob");
    // Bob is the only member, and he ended March with 984.
    EXPECT_EQ(march.Alliances.at(0).Power, 984);
    EXPECT_EQ(Own(bob).RankingPoints, 1016);
    EXPECT_EQ(Awards(ann), (Counts{{"monthly-winner", 1}, {"faction-best-helion", 1}}));
    EXPECT_EQ(Profile(ann).AwardPeriods.at(0).Month, 3);
    EXPECT_EQ(server.Await(Board().GetMonthlyRankingHistoryAsync(2040, 3)).Entries.at(1).GlobalRank, 2);
}

// Within a second of the last periodic work, a call that only reads must still find the ended month closed.
TEST_F(Rankings, ACallJustAfterMidnightFindsTheMonthClosed) {
    MoveTo(2040, 3);
    SetPoints(server, ann.Id(), 1016);
    const UtcTime april = UtcTime::FromCalendar({2040, 4, 1});
    // The two readings are 0.8 seconds apart, one on either side of the change of month.
    server.SetTime(april.AddSeconds(-0.4));
    EXPECT_EQ(Own(ann).RankingPoints, 1016);
    server.SetTime(april.AddSeconds(0.4));
    EXPECT_EQ(Own(ann).RankingPoints, 1000);
    // The points were placed without a match, so the closed month has nobody to list.
    EXPECT_EQ(server.Await(Board().GetMonthlyRankingHistoryAsync(2040, 3)).Entries.size(), 0u);
}

TEST_F(Rankings, OnlyLastMonthResetsThePointsWhenCaughtUpOn) {
    TestPlayer& root = server.AddAdministrator("Root");
    PlayRanked(server, ann.Id(), bob.Id());
    // Closing a month long past must not touch the present points. The last finished month is the
    // one whose closing starts everybody at 1000 again.
    EXPECT_TRUE(server.Await(root.services.ranking.FinalizeMonthAdminAsync(2001, 5)).Participants.empty());
    EXPECT_EQ(Own(ann).RankingPoints, 1016);

    const auto last = protocol::RankingHistoryPeriodRules::LastFinishedMonth(server.Now());
    EXPECT_TRUE(
        server.Await(root.services.ranking.FinalizeMonthAdminAsync(last.year, last.month)).Participants.empty());
    EXPECT_EQ(Own(ann).RankingPoints, 1000);
}

TEST_F(Rankings, DecemberClosesTheYearEvenAfterAnOutage) {
    ChoosePortrait(bob, "didurizi-2");
    server.Await(ann.services.alliances.CreateAllianceAsync({.name = "Team", .tag = "TM", .emblemId = "hel1"}));
    for (const int month : {9, 10, 11}) {
        MoveTo(2040, month);
        // Ann wins in September, Bob in October and November.
        PlayRanked(server, month == 9 ? ann.Id() : bob.Id(), month == 9 ? bob.Id() : ann.Id());
    }
    EXPECT_THROW(server.Await(Board().GetYearlyRankingAsync(2040)), protocol::RemoteCallError);

    // Jumps over two changes of month and the end of the year with no call in between, so the
    // first call has to close everything that was missed. December has no matches.
    MoveTo(2041, 2);
    const auto year = server.Await(ann.services.alliances.LoadYearlyRankingAsync(2040));
    ASSERT_EQ(year.Participants.size(), 2u);
    EXPECT_EQ(year.TopThree[0].DisplayName, "Bob");
    // Two months won and one in second place. The alliance, the only one and so first in all three
    // months, gets 10 for each.
    EXPECT_EQ(year.TopThree[0].YearPoints, 29);
    EXPECT_EQ(year.TopThree[0].MonthlyWins, 2);
    EXPECT_EQ(year.TopThree[0].TotalMatches, 3);
    EXPECT_EQ(year.Alliances.at(0).YearPoints, 30);
    EXPECT_EQ(Awards(bob), (Counts{{"monthly-winner", 2},
                                   {"monthly-second", 1},
                                   {"faction-best-dominion", 3},
                                   {"yearly-winner", 1},
                                   {"yearly-faction-best-dominion", 1}}));
    EXPECT_EQ(Own(bob).RankingPoints, 1000);

    const auto deleted = server.Await(bob.services.profile.DeleteOwnAccountAsync());
    // September, October and November.
    EXPECT_EQ(deleted.MonthlyRankingEntriesDeleted, 3);
    EXPECT_EQ(deleted.YearlyRankingEntriesDeleted, 1);
    // The yearly list keeps the rank stored at its closing, so Ann stays second after Bob's entry
    // is gone. The monthly history numbers the remaining rows anew, which makes her first.
    EXPECT_EQ(server.Await(Board().GetYearlyRankingAsync(2040)).Entries.at(0).GlobalRank, 2);
    EXPECT_EQ(server.Await(Board().GetMonthlyRankingHistoryAsync(2040, 11)).Entries.at(0).GlobalRank, 1);
}

} // namespace
} // namespace zentara::services
