/*
 * Plays the player ranking through Ann's game: leagues, pages, search, finished periods, renaming,
 * challenges and the ways to other screens and back. PlaceAnnBehind gives the server a known
 * order, from which the expected pages and places follow. Tests with held answers check that only
 * the latest wish of the current account reaches the screen.
 */
#include "RankingsFixture.h"
#include "game/GameParts.h"
#include "rankings/RankingsPopup.h"

namespace zentara::rankings {
namespace {

class PlayerRankingsTest : public RankingsFixture {
protected:
    /// Ann comes right after the filler of that number.
    void PlaceAnnBehind(int filler, int fillers) {
        // Filler n gets 100'001 - n points. Doubling leaves a gap between neighbours, and Ann
        // takes the odd value in it: behind filler 1 with 200,000 she has 199,999, ahead of filler
        // 2 with 199,998.
        support::FillLeaderboard(server, fillers, 100'000);
        server.Store().Execute("UPDATE standings SET points = points * 2");
        support::SetPoints(server, IdOf(ann), (100'001 - filler) * 2 - 1);
    }

    // A name that passes the first checks only opens the question; the caller still has to press
    // yes or no.
    void AskForName(std::string_view name) {
        Replace(ann, RankingsPlayerNameRect, name);
        ann.Click(RankingsSaveNameRect);
    }

    RankingsPopup& Popup() { return ann.Game().Parts().rankings; }
};

TEST_F(PlayerRankingsTest, PagesThroughTheLeaguesAndScrollsTheList) {
    // 1101 players fill the first league of 1000, which makes ten pages of 100, and leave 101 for
    // the second.
    PlaceAnnBehind(1, 1100);
    OpenRankings(ann);
    EXPECT_SHOWS(ann, "Ann · YOU");
    EXPECT_SHOWS(ann, "199,999 POINTS");
    EXPECT_SHOWS(ann, "PAGE 1 / 10");

    ann.MoveMouse(RankingsListRect.Centre());
    ann.Press(Key::End);
    // Ann takes a place on the first page, so Filler99 is its last row. It starts at 99 * 38 =
    // 3762, and scrolling to the end by 3477 leaves it 285 below the top of the list.
    EXPECT_NEAR(ann.FindText("Filler99").box.y, RankingsListRect.y + 99 * 38 - 3477 + RankingRowNameRect.y, 1);
    // On the first page this must change nothing, just as the second press on next does on the
    // last page of the second league.
    ann.Click(RankingsPreviousPageRect);
    EXPECT_SHOWS(ann, "Filler99");
    ann.Click(RankingsNextPageRect);
    EXPECT_SHOWS(ann, "Filler100");

    ann.Click(RankingsLeagueRect(1));
    ann.Click(RankingsNextPageRect);
    ann.Click(RankingsNextPageRect);
    EXPECT_SHOWS(ann, "PAGE 2 / 2");
    EXPECT_SHOWS(ann, "1,101");
    ann.Click(RankingsLeagueRect(2));
    EXPECT_SHOWS(ann, "No ranking data available yet.");
    EXPECT_SHOWS(ann, "PAGE 1 / 1");
}

TEST_F(PlayerRankingsTest, MyRankFindsTheOwnRowOnceItsPageArrives) {
    // Ann is 1234th, so row 233 of the second league: page 3, row 33. That league holds 401
    // players on five pages.
    PlaceAnnBehind(1233, 1400);
    OpenRankings(ann);
    Replace(ann, RankingsSearchRect, "nobody");
    EXPECT_SHOWS(ann, "No player found.");
    EXPECT_HIDES(ann, "PAGE");

    HoldNext("GetScores");
    // Has to clear the search and change league and page, but can scroll to the row only when the
    // held answer brings it.
    ann.Click(RankingsMyRankRect);
    ReleaseAnswer();
    EXPECT_SHOWS(ann, "PAGE 3 / 5");
    EXPECT_HIDES(ann, "nobody");
    // Row 33 starts at 33 * 38 = 1254, so the list has scrolled by 1107 to show it 147 below the
    // top.
    EXPECT_NEAR(ann.FindText("Ann · YOU").box.y, RankingsListRect.y + 147 + RankingRowNameRect.y, 1);
}

TEST_F(PlayerRankingsTest, KeysTypedDuringASearchMakeOneMoreSearch) {
    PlaceAnnBehind(1, 30);
    OpenRankings(ann);
    const int before = CallsOf(ann, "GetScores");
    HoldNext("GetScores");
    Replace(ann, RankingsSearchRect, "l");
    // The first search, for "l", is still unanswered, so these four keys only note that another is
    // needed. The next HoldNext therefore catches the single search for "lER27".
    ann.Type("ER27");
    HoldNext("GetScores");
    ReleaseAnswer();
    // The answer for "l" is out of date and must not be shown while the second search runs.
    EXPECT_SHOWS(ann, "Loading ranking …");
    EXPECT_HIDES(ann, "SEARCH RESULTS");

    ReleaseAnswer();
    EXPECT_EQ(CallsOf(ann, "GetScores") - before, 2);
    EXPECT_SHOWS(ann, "Filler27");
    EXPECT_HIDES(ann, "Filler1");
    ann.Click(RankingsClearSearchRect);
    EXPECT_SHOWS(ann, "Filler1");
}

TEST_F(PlayerRankingsTest, AnAnswerFromBeforeTheClosingIsDropped) {
    PlaceAnnBehind(1, 5);
    OpenRankings(ann);
    HoldNext("GetScores");
    // Six players leave the second league empty, so if this late answer were accepted after
    // reopening, Filler3 would vanish.
    ann.Click(RankingsLeagueRect(1));
    ann.Press(Key::Escape);
    EXPECT_HIDES(ann, "YOUR RANK");

    OpenRankings(ann);
    EXPECT_HIDES(ann, "Loading");
    ReleaseAnswer();
    EXPECT_SHOWS(ann, "Filler3");
}

TEST_F(PlayerRankingsTest, AFailedLoadSaysSoAndALeagueRetries) {
    PlaceAnnBehind(1, 5);
    OpenRankings(ann);
    ann.Transport().offline = true;
    ann.Click(RankingsTabRect);
    EXPECT_SHOWS(ann, "Ranking is currently unavailable.\nSelect a league again to retry.");
    // Nothing from the earlier load may remain, neither the rows nor Ann's own place.
    EXPECT_SHOWS(ann, "NOT PLACED");
    EXPECT_HIDES(ann, "Filler");
    EXPECT_TRUE(log.Contains("[RANKING] Load failed: "));

    ann.Transport().offline = false;
    // Pressing the league that is already chosen has to load again, as the message promises.
    ann.Click(RankingsLeagueRect(0));
    EXPECT_SHOWS(ann, "Filler3");
    EXPECT_HIDES(ann, "unavailable");
}

TEST_F(PlayerRankingsTest, ShowsFinalisedMonthsAndYears) {
    support::PlayRanked(server, IdOf(ann), server.AddPlayer("Bob").Id());
    PassDays(ann, 20);
    OpenRankings(ann);
    ann.Click(RankingsPeriodRect(1));
    EXPECT_SHOWS(ann, "06 / 2026");
    EXPECT_SHOWS(ann, "WINNER");
    EXPECT_SHOWS(ann, "PLACE 2");

    // June is the latest finished month, so next stays there, while previous leads to a month
    // without a ranking.
    ann.Click(RankingsPeriodMonthNextRect);
    EXPECT_SHOWS(ann, "06 / 2026");
    ann.Click(RankingsPeriodMonthPreviousRect);
    EXPECT_SHOWS(ann, "No finalized ranking is available for this month yet.");
    ann.Click(RankingsPeriodRect(2));
    EXPECT_SHOWS(ann, "No finalized ranking is available for this year yet.");

    ann.Click(RankingsCloseRect);
    // 205 days after the match the year is over as well.
    PassDays(ann, 185);
    OpenRankings(ann);
    ann.Click(RankingsPeriodRect(2));
    EXPECT_SHOWS(ann, "WINNER");
}

TEST_F(PlayerRankingsTest, ChangesTheNameOnceConfirmedAndThenLocksIt) {
    server.AddPlayer("Bob");
    PassDays(ann, 31);
    PlaceAnnBehind(1, 2);
    OpenRankings(ann);
    AskForName("An");
    EXPECT_SHOWS(ann, "The name must be 3–20 characters");
    // Spaces around the name are cut off before it is compared with the current one.
    AskForName(" Ann ");
    EXPECT_SHOWS(ann, "The in-game name is unchanged.");
    AskForName("Annika");
    EXPECT_SHOWS(ann, "New in-game name: Annika");
    ann.Click(ui::ConfirmNoRect);
    EXPECT_EQ(ann.Game().GetServices().profile.DisplayName(), "Ann");

    // Differs from Bob only in case and still counts as taken.
    AskForName("bob");
    ann.Click(ui::ConfirmYesRect);
    EXPECT_SHOWS(ann, "This in-game name is already taken.");
    AskForName("Annika");
    ann.Transport().offline = true;
    ann.Click(ui::ConfirmYesRect);
    EXPECT_SHOWS(ann, "Could not save the in-game name.");
    ann.Transport().offline = false;
    // After a failure the old name stays and no lock begins, so the same change can be tried
    // again.
    AskForName("Annika");
    ann.Click(ui::ConfirmYesRect);
    EXPECT_SHOWS(ann, "Annika · YOU");

    // The successful change has started the lock, so even a confirmed new name is refused with a
    // date.
    AskForName("Third");
    ann.Click(ui::ConfirmYesRect);
    EXPECT_SHOWS(ann, "The in-game name can be changed again on 08/");
    EXPECT_HIDES(ann, "Third");
}

TEST_F(PlayerRankingsTest, ARefreshAskedForDuringANameSaveRunsAfterIt) {
    server.AddPlayer("Bob");
    PassDays(ann, 31);
    PlaceAnnBehind(1, 1001);
    OpenRankings(ann);
    AskForName("Bob");
    HoldNext("ChangeDisplayName");
    ann.Click(ui::ConfirmYesRect);
    // The league cannot load while the name is being saved. The wish is remembered and carried out
    // once that answer arrives.
    ann.Click(RankingsLeagueRect(1));
    EXPECT_SHOWS(ann, "Loading ranking …");

    ReleaseAnswer();
    // Filler1001 is 1002nd, so seeing it proves that the second league was loaded. The refusal has
    // to survive that load.
    EXPECT_SHOWS(ann, "Filler1001");
    EXPECT_SHOWS(ann, "This in-game name is already taken.");
}

TEST_F(PlayerRankingsTest, TheNextAccountHearsNothingOfANameSaveOfThePrevious) {
    support::TestPlayer& bob = server.AddPlayer("Bob");
    OpenAccount(bob);
    support::SetPoints(server, bob.Id(), 5000);
    OpenRankings(ann);
    AskForName("Bob");
    HoldNext("ChangeDisplayName");
    ann.Click(ui::ConfirmYesRect);
    // The held answer now belongs to an account that is no longer signed in: its message must not
    // appear, and the save must not block the new account's ranking.
    SwitchAnnTo(bob);

    ReleaseAnswer();
    EXPECT_HIDES(ann, "already taken");
    EXPECT_HIDES(ann, "Loading");
    EXPECT_SHOWS(ann, "Bob · YOU");
}

TEST_F(PlayerRankingsTest, ChallengesPeopleAndNearbyComputerPlayers) {
    PlaceAnnBehind(1, 8);
    // Ann is second. Filler6 is seventh, five places away, and Filler7 is eighth, six away, so the
    // row of one computer player can be challenged and that of the other cannot.
    server.Store().Execute("UPDATE players SET is_bot = 1 WHERE id IN ('Filler1', 'Filler6', 'Filler7')");
    std::vector<std::string> challenged;
    // Replaces the real start of a challenge, so the test only records who was chosen.
    Popup().startDirectChallenge = [&](const auto& row) { challenged.push_back(row.PlayerName); };
    OpenRankings(ann);
    // Nine rows, including Ann's own, which must start nothing. Filler8 is farther away than
    // Filler7, but nearness does not matter for people.
    for (int row = 0; row < 9; ++row)
        PressInRow(ann, row, RankingRowChallengeRect);
    EXPECT_EQ(challenged,
              (std::vector<std::string>{"Filler1", "Filler2", "Filler3", "Filler4", "Filler5", "Filler6", "Filler8"}));
    EXPECT_SHOWS(ann, "Checking Filler8's online status …");

    // Without a standing Ann has no place. Row 1 is then Filler2, a person, and still no challenge
    // starts.
    server.Store().Execute("DELETE FROM standings WHERE player_id = ?", IdOf(ann));
    challenged.clear();
    ann.Click(RankingsTabRect);
    PressInRow(ann, 1, RankingRowChallengeRect);
    EXPECT_TRUE(challenged.empty());
}

TEST_F(PlayerRankingsTest, AProfileCoversThePopupUntilEscape) {
    support::SetPoints(server, server.AddPlayer("Bob").Id(), 5000);
    OpenRankings(ann);
    PressInRow(ann, 0, RankingRowNameRect);
    social::PlayerProfilePopup& profile = ann.Game().Parts().social.profile;
    EXPECT_TRUE(profile.IsOpen());
    // The close button of the rankings lies under the profile and must not react. Escape then
    // closes just the profile.
    ann.Click(RankingsCloseRect);
    ann.Press(Key::Escape);
    EXPECT_FALSE(profile.IsOpen());
    EXPECT_TRUE(Popup().IsOpen());

    ann.Click(RankingsDiscordRect);
    EXPECT_EQ(ann.GetPlatform().GetLinks().opened, std::vector{ann.Game().Parts().linkAddresses.DiscordInviteUrl});
}

TEST_F(PlayerRankingsTest, TheArmyDesignerLeadsBackToTheProfileOverTheRankings) {
    support::TestPlayer& administrator = server.AddAdministrator("Root");
    server.Await(administrator.services.profile.SetRewardAsync(IdOf(ann), "kickstarter-army-colors", true));
    // The reward was granted on the server while Ann's game was running, so the game starts afresh
    // to load it.
    ann.Restart();
    OpenRankings(ann);
    ann.Click(RankingsLeagueRect(1));
    ann.Click(RankingsProfileRect);
    ann.ClickText("SET YOUR ARMY COLORS");
    EXPECT_EQ(ann.CurrentScreen(), ui::ScreenMode::ArmyDesigner);
    EXPECT_FALSE(Popup().IsOpen());

    ann.Press(Key::Escape);
    EXPECT_TRUE(ann.Game().Parts().social.profile.IsOpen());
    ann.Press(Key::Escape);
    // The second league is still chosen, so the popup came back as it was left.
    EXPECT_EQ(ann.FindText("SILVER LEAGUE").box.x, RankingsListRect.x);
}

TEST_F(PlayerRankingsTest, TheVictoryScreenLeadsHere) {
    match::Match& match = ann.GetMatch();
    // Set before the start so that the match runs as an arena match.
    match.state.options.arenaOn = true;
    match.starter.StartMatch(true);
    match.state.model.EndMission("Spieler 1 gewinnt");
    match.ending.ShowVictory();
    // The victory screen has to be drawn once before its button can be found by its text.
    ann.Frame();
    ann.ClickText("TO RANKINGS");
    EXPECT_EQ(ann.CurrentScreen(), ui::ScreenMode::Menu);
    EXPECT_SHOWS(ann, "YOUR RANK");
}

} // namespace
} // namespace zentara::rankings
