/*
 * Plays through the board's popups by clicking visible text, then checks the screen as well as the
 * match state behind it. The fixture is itself the driver, so calls such as ClickText, Model and
 * State act on one running game. The setup test reaches the board through the menu, while the
 * others begin with StartEmptyBoard and add just what their popup needs. The result tests write
 * the outcome straight into the state and then draw a frame.
 */
#include "board/MatchSetupWidgets.h"
#include "match/Match.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "support/game/BoardDriver.h"

#include <gtest/gtest.h>

namespace zentara::board {
namespace {

using namespace rules;
using platform::Key;

class PopupsTest : public testing::Test, public support::BoardDriver {};

TEST_F(PopupsTest, TheSetupStartsTheChosenMapWithTheChosenOfficers) {
    ClickText("TRAINING");
    ClickText("13 x 13");
    ClickText("WINTER");
    ClickText("Lyra Sen");
    ClickText("Nyx Var");
    ClickText("Kael Draven");
    // The second click must not leave him chosen: both officer counts below read 1, and he is
    // missing from the started board.
    ClickText("Kael Draven");
    Click(MatchSetupOfficerRect(false, 6));
    EXPECT_TRUE(Shows("✓ RANDOM MAP") && Shows("ALLIANCE OFFICERS (1)") && Shows("DIDURIZI OFFICERS (1)")) << AllText();

    ClickText("START MATCH");
    EXPECT_EQ(CurrentScreen(), ui::ScreenMode::Board);
    EXPECT_EQ(Model().Rows(), 13);
    EXPECT_EQ(State().options.randomMapBiome, MapBiome::Winter);
    EXPECT_TRUE(Model().FindOfficer(OfficerCatalog::LyraSen) && Model().FindOfficer(OfficerCatalog::NyxVar));
    EXPECT_FALSE(Model().FindOfficer(OfficerCatalog::KaelDraven));
    EXPECT_FALSE(State().TryGetBoardDetail()) << "the click's release must not reach the new board";
}

TEST_F(PopupsTest, AFactoryTakesAnOrderShowsItAndCancelsIt) {
    constexpr GridPos Factory{3, 3};
    StartEmptyBoard();
    Place({0, 0}, Player::P1, UnitType::Tank);
    Model().Specials[Factory] = SpecialTileType::Factory;
    ClickCell(Factory);
    ClickText("ARTILLERY");
    EXPECT_EQ(Model().FactoryOrderUnit[Factory], UnitType::Artillery);
    // The new order appears in short form here; opening the factory again spells out the same
    // count as 3 OWN TURNS REMAINING.
    EXPECT_TRUE(Shows("3T"));

    ClickCell(Factory);
    EXPECT_TRUE(Shows("3 OWN TURNS REMAINING"));
    // Escape closes the popup but keeps the order, otherwise the next visit would have no
    // production to cancel.
    Press(Key::Escape);
    EXPECT_FALSE(Shows("FACTORY · PRODUCTION"));

    ClickCell(Factory);
    ClickText("CANCEL PRODUCTION");
    EXPECT_FALSE(Model().FactoryHasOrder[Factory]);
    // Ordering and cancelling do not use up the turn.
    EXPECT_EQ(Model().Turn(), Player::P1);
}

TEST_F(PopupsTest, EachGateAnswerDoesWhatItSays) {
    constexpr GridPos Officer{2, 2};
    constexpr GridPos Gate{2, 3};
    constexpr GridPos Exit{6, 5};
    // Rebuilds the board for every answer, so no result carries over to the next. The shared key
    // "pair" links the two gates, which is why most checks look at Exit although the click goes to
    // Gate.
    const auto answer = [&](std::string_view officerId, std::string_view button) {
        StartEmptyBoard();
        PlaceLyraGate(Model(), Gate, "pair");
        PlaceLyraGate(Model(), Exit, "pair");
        // The officer's owner decides who has to act. A P2 officer first needs the turn passed to
        // that side, and must choose the gate action before the gate is clicked.
        const bool isCassian = PlaceOfficer(Officer, officerId)->Owner == Player::P2;
        if (isCassian)
            Model().PassTurn();
        ClickCell(Officer);
        if (isCassian)
            ClickText("CAPTURE / DESTROY GATE");
        ClickCell(Gate);
        ClickText(button);
        EXPECT_FALSE(Shows("· GATE ACTION"));
    };

    answer(OfficerCatalog::LyraSen, "CANCEL");
    EXPECT_EQ(Model().Turn(), Player::P1);
    answer(OfficerCatalog::LyraSen, "GO THROUGH");
    EXPECT_TRUE(Model().Board[Exit]);
    answer(OfficerCatalog::LyraSen, "DISMANTLE");
    // Taking down the clicked gate also removes its partner; the capture below likewise hands over
    // both ends.
    EXPECT_EQ(Model().Specials[Exit], SpecialTileType::None);
    answer(OfficerCatalog::CassianVeyr, "CAPTURE");
    EXPECT_EQ(Model().GetSpecialSettings(Exit).Access, SpecialFactionAccess::Player2);
    answer(OfficerCatalog::CassianVeyr, "DESTROY");
    EXPECT_EQ(Model().Specials[Exit], SpecialTileType::None);
}

TEST_F(PopupsTest, ARankedResultOffersOnlyTheRankings) {
    StartEmptyBoard();
    State().options.arenaOn = true;
    State().fallback.quickMatchBotActive = true;
    // The result is stored in German, yet the screen shows it in English. A win for Player 2 reads
    // as LOSE to the person playing.
    Model().EndMission("Spieler 2 gewinnt – HQ von Spieler 1 zerstört!");
    GetMatch().ending.ShowVictory();
    Frame();
    EXPECT_TRUE(Shows("LOSE") && Shows("Player 2 wins!"));
    EXPECT_FALSE(Shows("PLAY AGAIN"));
    ClickText("TO RANKINGS");
    EXPECT_EQ(CurrentScreen(), ui::ScreenMode::Menu);
}

TEST_F(PopupsTest, TheForfeitBannerHasTheResultScreenToItself) {
    StartEmptyBoard();
    // The banner lasts until this point on the unscaled clock, 3 ahead of now, so Advance(3) is
    // enough to bring back the menu.
    State().online.onlineForfeitVictoryUntil = GetClock().UnscaledTime() + 3;
    Model().EndMission("Spieler 1 gewinnt – Gegenseite hat aufgegeben!");
    GetMatch().ending.ShowVictory();
    Frame();
    EXPECT_TRUE(Shows("WIN"));
    EXPECT_FALSE(Shows("Shots") || Shows("PLAY AGAIN") || Shows("BATTLE ENDED")) << AllText();
    Advance(3);
    EXPECT_EQ(CurrentScreen(), ui::ScreenMode::Menu);
}

} // namespace
} // namespace zentara::board
