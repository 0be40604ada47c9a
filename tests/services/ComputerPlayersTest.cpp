/*
 * Tests the server's bots end to end: how many there are, which factions and alliances they belong
 * to, when they play, what they may be called and what remains of them once removed. Each test
 * gets a fixture with a server of its own and one administrator, whose client services carry the
 * requests. The usual path is to save a configuration, let a simulation run or the clock move on,
 * and read bots, rankings, alliances or chat back through those services. A few steps act on the
 * clock or the database directly.
 */
#include "protocol/RemoteCall.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zentara::services {
namespace {

using namespace support;
using Configuration = protocol::BotAdministrationConfiguration;
using protocol::BotAdministrationData;
using protocol::BotAdministrationEntry;

template <class Predicate>
int64_t CountBots(const BotAdministrationData& data, Predicate predicate) {
    return std::count_if(data.Bots.begin(), data.Bots.end(), predicate);
}

int64_t CountVudedu(const BotAdministrationData& data) {
    return CountBots(data, [](const auto& bot) { return bot.Faction == "Vudedu"; });
}

class ComputerPlayers : public testing::Test {
protected:
    BotAdministrationData State() { return server.Await(bots.GetAsync()); }
    // Sends a whole configuration: fields a test leaves out go with the defaults of the struct,
    // not with what an earlier call saved. A refusal comes out of Await as an exception, so the
    // call can stand inside EXPECT_THROW.
    BotAdministrationData Configure(const Configuration& configuration) {
        return server.Await(bots.UpdateConfigurationAsync(configuration));
    }
    protocol::BotSimulationResult Simulate() { return server.Await(bots.RunSimulationAsync()); }

    // Members are initialised in this order, and root and bots are references obtained through the
    // ones above them, so server has to stay first.
    TestServer server;
    TestPlayer& root = server.AddAdministrator("Root");
    IZentaraBotAdministrationService& bots = root.services.botAdministration;
};

TEST_F(ComputerPlayers, ANewServerHasThemRankedAndInAlliances) {
    EXPECT_EQ(CountVudedu(State()), 30);
    const RankingDataPage page = server.Await(root.services.ranking.GetTopPlayersAsync(100));
    ASSERT_EQ(page.TotalEntries, 60);
    for (const PlayerRankingEntry& row : page.Entries)
        EXPECT_TRUE(row.IsBot && row.RankingPoints == 1000 && !row.AllianceName.empty()) << row.PlayerName;

    const std::string botId = page.Entries[0].PlayerId;
    EXPECT_NE(server.Await(root.services.profile.GetProfileAsync(botId)).CommanderProfileId, "");
    EXPECT_EQ(PlayRanked(server, root.Id(), botId).winner.after, 1008);
}

TEST_F(ComputerPlayers, ThePopulationFollowsItsConfiguration) {
    // Index 29 is the thirtieth entry, the last that a population of 30 can hold; below it tells
    // whether shrinking keeps the front of the list.
    const std::string oldest = State().Bots.at(29).Id;
    // Weights are shares of their sum, so 1 to 4 gives Vudedu 500 * 1 / 5 = 100 bots. The skill
    // range must hold for all 500, including those who were there before.
    const BotAdministrationData grown = Configure(
        {.BotCount = 500, .MinSkill = 40, .MaxSkill = 42, .AllianceDistribution = {{"Vudedu", 1}, {"Didurizi", 4}}});
    EXPECT_EQ(CountVudedu(grown), 100);
    EXPECT_EQ(CountBots(grown, [](const auto& bot) { return bot.Skill >= 40 && bot.Skill <= 42; }), 500);

    const BotAdministrationData shrunk = Configure({.BotCount = 30, .AllianceDistribution = {{"Vudedu", 1}}});
    EXPECT_EQ(shrunk.Bots.back().Id, oldest);
    EXPECT_EQ(CountVudedu(shrunk), 30);
    server.Await(root.services.alliances.LoadAsync());
    for (const protocol::AllianceData& alliance : root.services.alliances.GetAvailableAlliances())
        EXPECT_TRUE(alliance.EmblemId.starts_with("hel") && !alliance.LeaderName.empty()) << alliance.Name;

    // Zero is accepted together with Enabled = false. After the restart the count must still be 0,
    // so starting on an existing database must not fill the population again.
    EXPECT_EQ(Configure({.Enabled = false, .BotCount = 0}).BotCount, 0);
    EXPECT_EQ(Simulate().Status, "Disabled");
    server.Restart();
    EXPECT_EQ(State().BotCount, 0);
}

TEST_F(ComputerPlayers, RemovedOnesKeepTheirPlacesInHistory) {
    // Without this, bots would play each other while the clock moves on, and the rankings below
    // would hold more than the two players of the one match.
    Configure({.MatchesPerInterval = 0});
    server.SetTime(UtcTime::FromCalendar({2040, 11, 15}));
    // A copy, because the name is compared after the bot itself is gone.
    const BotAdministrationEntry champion = State().Bots.front();
    PlayRanked(server, champion.Id, root.Id());
    server.SetTime(UtcTime::FromCalendar({2040, 12, 15}));
    Configure({.Enabled = false, .BotCount = 0});
    // By now both November and the year 2040 are over, and the bot was removed between the two
    // closings.
    server.SetTime(UtcTime::FromCalendar({2041, 1, 15}));

    const RankingDataPage month = server.Await(root.services.ranking.GetMonthlyRankingHistoryAsync(2040, 11));
    const RankingDataPage year = server.Await(root.services.ranking.GetYearlyRankingAsync(2040));
    for (const RankingDataPage& period : {month, year}) {
        ASSERT_EQ(period.Entries.size(), 2u);
        EXPECT_EQ(period.Entries[0].PlayerName, champion.DisplayName);
        EXPECT_EQ(period.Entries[1].GlobalRank, 2);
    }
}

TEST_F(ComputerPlayers, ASenselessConfigurationIsRefused) {
    // Each case departs from the defaults in one respect, so a refusal points to one rule. The two
    // weights of 1e308 are finite on their own, but their sum exceeds the largest double and
    // becomes infinite; two zeros leave no sum to take shares of.
    const Configuration cases[] = {
        {.BotCount = 29},
        {.BotCount = 501},
        {.MatchesPerInterval = 1001},
        {.MinSkill = 0},
        {.MinSkill = 60, .MaxSkill = 59},
        {.MaxSkill = 101},
        {.AllianceDistribution = {{"Vudedu", -1}, {"Didurizi", 2}}},
        {.AllianceDistribution = {{"Vudedu", 0}, {"Didurizi", 0}}},
        {.AllianceDistribution = {{"Vudedu", 1e308}, {"Didurizi", 1e308}}},
        {.AllianceDistribution = {{"Martians", 1}}},
        {.BotRatingCeiling = -1},
    };
    for (const Configuration& configuration : cases)
        EXPECT_THROW(Configure(configuration), protocol::RemoteCallError) << core::ToJson(configuration);
}

TEST_F(ComputerPlayers, OnlyActiveOnesPlayAndNonePassesTheCeiling) {
    const std::string resting = State().Bots.at(0).Id;
    server.Await(bots.SetActiveAsync(resting, false));
    Configure({.MatchesPerInterval = 300, .BotRatingCeiling = 1010});
    EXPECT_EQ(Simulate().MatchesSimulated, 300);

    const BotAdministrationData after = State();
    EXPECT_EQ(after.ActiveBots, 59);
    EXPECT_EQ(after.Bots[0].Matches, 0);
    EXPECT_LE(after.MaxRating, 1010);
    // Shows that the matches did move ratings; otherwise the ceiling check above would pass with
    // everybody still at 1000.
    EXPECT_LT(after.MinRating, 1000);
    // A lower ceiling also pulls down ratings that already exceed it, at once and without another
    // simulation.
    EXPECT_EQ(Configure({.BotRatingCeiling = 900}).MaxRating, 900);
}

TEST_F(ComputerPlayers, TheyPlayOnceAnHour) {
    // 3590 + 10 = 3600 seconds, so the first run falls exactly on the full hour. The 10 seconds
    // after it must not start another.
    server.Advance(3590);
    EXPECT_FALSE(State().LastSimulationAt);
    server.Advance(10);
    EXPECT_EQ(State().LastSimulationAt, server.Now());
    server.Advance(10);
    int wins = 0;
    // Adding up wins counts a match once, where adding up matches would count it for both sides.
    for (const BotAdministrationEntry& bot : State().Bots)
        wins += bot.Wins;
    EXPECT_EQ(wins, 12);
    EXPECT_TRUE(server.Await(root.services.chat.RefreshAsync(true)).World.at(0).IsBot);
}

TEST_F(ComputerPlayers, TheirGreetingKeepsToTheRulesOfChatMessages) {
    Configure({.MatchesPerInterval = 1});
    // Names stored before the rules of names, which would turn a greeting round, colour it or break its line.
    for (const int character : {0x202E, 0x1B, 0x0A}) {
        // Written straight to the database, since a rename would be checked. The update appends,
        // so by the third round a name ends in all three characters.
        server.Store().Execute("UPDATE players SET display_name = display_name || char(?) WHERE is_bot", character);
        EXPECT_EQ(Simulate().MatchesSimulated, 1);
        EXPECT_TRUE(server.Await(root.services.chat.RefreshAsync(true)).World.empty()) << character;
    }
}

TEST_F(ComputerPlayers, ANewNameMustBeFreeAmongAllPlayers) {
    const std::string id = State().Bots.at(0).Id;
    EXPECT_THROW(server.Await(bots.RenameAsync(id, false, "ROOT")), protocol::RemoteCallError);
    EXPECT_THROW(server.Await(bots.RenameAsync(id, false, "<b>")), protocol::RemoteCallError);
    EXPECT_THROW(server.Await(bots.RenameAsync(root.Id(), true, "Stolen")), protocol::RemoteCallError);
    // The refused calls also asked for the bot to be inactive; all 60 still active means a refusal
    // changes nothing, not even that flag.
    EXPECT_EQ(State().ActiveBots, 60);

    // The spaces around the name are dropped, and the search must ignore case beyond ASCII to find
    // ë by Ë.
    server.Await(bots.RenameAsync(id, true, " Zoë d'Arc "));
    EXPECT_EQ(server.Await(root.services.ranking.SearchPlayerAsync("ZOË", 5)).at(0).PlayerName, "Zoë d'Arc");
}

TEST_F(ComputerPlayers, TheyJoinAlliancesThatWantThemAndGoHomeWhenDismissed) {
    AllianceDataSource& alliances = root.services.alliances;
    protocol::AllianceSettings settings{
        .name = "Team", .tag = "TM", .emblemId = "hel1", .allowBots = true, .maxBots = 2};
    server.Await(alliances.CreateAllianceAsync(settings));
    // One interval more than there are places: the count must stop at the leader plus maxBots, 1 +
    // 2 = 3.
    for (int interval = 0; interval < 3; ++interval)
        Simulate();
    EXPECT_EQ(server.Await(alliances.LoadAsync()).value().MemberCount, 3);
    EXPECT_THROW(server.Await(alliances.TransferLeadershipAsync(alliances.GetMembers().at(1).PlayerId)),
                 AllianceServiceException);

    // Opens one more place, but now by application. Two intervals must leave a single application,
    // and the member count rises to 4 only once it is accepted.
    settings.maxBots = 3;
    settings.recruitmentStatus = protocol::AllianceRecruitmentStatus::Application;
    server.Await(alliances.UpdateAllianceAsync(settings));
    Simulate();
    Simulate();
    server.Await(alliances.LoadAsync());
    ASSERT_EQ(alliances.GetApplications().size(), 1u);
    EXPECT_EQ(server.Await(alliances.AcceptApplicationAsync(alliances.GetApplications()[0].PlayerId))->MemberCount, 4);

    settings.allowBots = false;
    EXPECT_EQ(server.Await(alliances.UpdateAllianceAsync(settings))->MemberCount, 1);
    Simulate();
    // Two empty names would also be equal, hence the check that the bot is in an alliance at all.
    EXPECT_EQ(
        CountBots(State(), [](const auto& bot) { return !bot.Alliance.empty() && bot.Alliance == bot.HomeAlliance; }),
        60);
}

} // namespace
} // namespace zentara::services
