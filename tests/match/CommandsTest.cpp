/*
 * Drives one match command at a time through the handlers a player's taps and button presses
 * reach, then reads back the status text, the side on turn and the board. Each test starts from
 * the fixture's sparse position and places just the pieces its rule needs, often writing fields
 * such as Hp or a freeze round directly to reach a late state at once. The recurring question is
 * whether a command ends the turn, keeps it, or leaves a target mode waiting for the next tap.
 * Taps build on each other, so their order within a test matters.
 */
#include "MatchFixture.h"
#include "rules/AllianceOfficers.h"
#include "rules/OfficerGates.h"

namespace zentara::match {
namespace {

namespace Officers = rules::OfficerCatalog;

TEST_F(MatchTest, ATapSelectsInspectsOrMoves) {
    // Player 1 is on turn, so a tap on the other side's tank can only show its details.
    Tap({0, 9});
    EXPECT_EQ(State().status.Text(), "Tank · Unit details");
    Tap({5, 5});
    EXPECT_EQ(State().status.Text(), "Plain");
    Tap({11, 2});
    EXPECT_EQ(State().status.Text(), "Tank selected – choose a target.");
    // This tap moves the tank only because the tap before selected it; the move then ends the turn
    // and closes the detail view.
    Tap({10, 2});
    EXPECT_TRUE(Model().Board(10, 2));
    EXPECT_EQ(State().status.Text(), "Player 2 turn.");
    EXPECT_FALSE(State().TryGetBoardDetail());
}

// The 3 in the message matches the fixture's tank plus the two scouts added here; the HQ itself is
// not counted.
TEST_F(MatchTest, AProtectedHQSaysHowManyUnitsRemain) {
    Put(Player::P2, UnitType::Scout, {0, 0});
    Put(Player::P2, UnitType::Scout, {0, 1});
    // The tank stands right next to the HQ, so range cannot be the reason for the refusal, and a
    // refused attack must not cost the turn.
    Put(Player::P1, UnitType::Tank, {1, 11});
    game.Play({1, 11}, {0, 11});
    EXPECT_EQ(State().status.Text(), "HQ protected – eliminate more units first (3 remaining).");
    EXPECT_EQ(Model().Turn(), Player::P1);
}

TEST_F(MatchTest, AnAttackerKilledByReturnFireCountsForBothSides) {
    // With one hit point left the scout cannot survive the return fire, so a single attack
    // produces a hit on both sides and a loss on one.
    Put(Player::P1, UnitType::Scout, {1, 9})->Hp = 1;
    game.Play({1, 9}, {0, 9});
    const MatchStatistics& statistics = State().statistics;
    EXPECT_EQ((std::vector{statistics.p1.hits, statistics.p1.losses, statistics.p2.hits, statistics.p2.losses}),
              (std::vector{1, 1, 1, 0}));
}

TEST_F(MatchTest, AUnitAbilityKeepsTheTurnAndCanBeCancelled) {
    // The mech stands directly below the enemy tank on {0, 9}, the one valid target used further
    // down.
    Put(Player::P1, UnitType::Mech, {1, 9});
    PressAbility({1, 9});
    // While the target mode is open, a second press on the button cancels it. The unit stays
    // selected, which is why the right half can open the mode again below.
    game->abilities.Press(ButtonSpot::LeftHalf);
    EXPECT_EQ(State().status.Text(), "Special action cancelled.");
    EXPECT_FALSE(game->abilities.Press(ButtonSpot::Elsewhere));

    game->abilities.Press(ButtonSpot::RightHalf);
    // The taps go from wrong to right: an own unit, an enemy two columns away, then an adjacent
    // enemy. Each refusal has to keep the mode open, or the next tap would be read as a plain
    // selection.
    Tap({11, 2});
    EXPECT_EQ(State().status.Text(), "Select an enemy unit as the target.");
    Tap({0, 11});
    EXPECT_EQ(State().status.Text(), "The target must occupy one of the eight directly adjacent tiles.");
    Tap({0, 9});
    EXPECT_EQ(State().status.Text(), "Shield active: +1 DEF, target −1 ATK. Move or attack with another unit.");
    EXPECT_EQ(Model().Turn(), Player::P1);
    // The mech has spent its action, so it can no longer be selected although its side is still on
    // turn.
    Tap({1, 9});
    EXPECT_FALSE(State().interaction.selected);
}

// The status line keeps both languages of what it says, so that a switch of language turns it on the spot.
TEST_F(MatchTest, TheStatusLineTurnsWithTheLanguage) {
    struct Case {
        std::function<void()> cause;
        std::string german, english;
    };
    // The cases share one match and must run in this order: the second presses the button of the
    // mech the first left selected, and the third ends the turn.
    const Case cases[] = {
        {[&] {
             PressAbility({1, 9});
             game->abilities.Press(ButtonSpot::LeftHalf);
         },
         "Spezialaktion abgewählt.", "Special action cancelled."},
        {[&] {
             game->abilities.Press(ButtonSpot::RightHalf);
             Tap({0, 9});
         },
         "Schild aktiv: +1 DEF, Ziel −1 ATK. Andere Einheit bewegen oder angreifen.",
         "Shield active: +1 DEF, target −1 ATK. Move or attack with another unit."},
        {[&] {
             Tap({11, 2});
             Tap({10, 2});
         },
         "Spieler 2 ist am Zug.", "Player 2 turn."},
    };
    Put(Player::P1, UnitType::Mech, {1, 9});
    for (const Case& shown : cases) {
        shown.cause();
        // The language changes after the cause has run, so the text has to turn without a new
        // event. English is set last because it is what the next case and the other tests read.
        Localization::SetCurrent(GameLanguage::German);
        EXPECT_EQ(State().status.Text(), shown.german);
        Localization::SetCurrent(GameLanguage::English);
        EXPECT_EQ(State().status.Text(), shown.english);
    }
}

TEST_F(MatchTest, EveryOfficerAbilityThatEndsTheTurnIsReachedByItsButton) {
    struct Case {
        std::string_view officer;
        ButtonSpot spot;
        std::optional<GridPos> target;
    };
    // A case without a target must end the turn on the press alone; one with a target needs the
    // tap as well.
    const Case cases[] = {
        {Officers::JarekTal, ButtonSpot::Elsewhere, GridPos{6, 7}},
        {Officers::LyraSen, ButtonSpot::RightHalf, GridPos{3, 3}},
        {Officers::TaliaRourke, ButtonSpot::LeftHalf, {}},
        {Officers::TaliaRourke, ButtonSpot::RightHalf, {}},
        {Officers::CassianVeyr, ButtonSpot::RightHalf, GridPos{6, 7}},
        {Officers::KaelDraven, ButtonSpot::LeftHalf, GridPos{2, 6}},
        {Officers::VarekThorne, ButtonSpot::LeftHalf, {}},
        {Officers::NyxVar, ButtonSpot::RightHalf, {}},
        {Officers::MaraVex, ButtonSpot::LeftHalf, GridPos{6, 7}},
        {Officers::ElaraVoss, ButtonSpot::LeftHalf, {}},
    };
    // Restoring this state before each case also resets the side on turn. It is not quite empty:
    // the fixture's HQs and tanks are part of it.
    const auto emptyBoard = Model().CaptureState();
    for (const auto& [officer, spot, target] : cases) {
        SCOPED_TRACE(officer);
        Model().RestoreState(emptyBoard);
        // The scout stands one cell to the right of the officer and is what the cases with {6, 7}
        // aim at.
        Put(Player::P1, UnitType::Scout, {6, 7});
        // The catalog decides which side the officer fights for, so for an officer of player 2 the
        // turn has to be passed first.
        const Player side = PutOfficer(officer, {6, 6})->Owner;
        if (side == Player::P2)
            Model().PassTurn();
        PressAbility({6, 6}, spot);
        if (target) {
            Tap({0, 11});
            EXPECT_EQ(Model().Turn(), side) << "a wrong target keeps the mode";
            Tap(*target);
        }
        EXPECT_NE(Model().Turn(), side) << State().status.Text();
    }
}

TEST_F(MatchTest, AnAirStrikeIsReportedOnceAndKeepsTheTurn) {
    PutOfficer(Officers::MarcusRhen, {6, 6})->Officer->AirStrikeInterval = 1;
    Put(Player::P2, UnitType::Scout, {3, 3})->Hp = 1;
    // Two finished turns bring player 1 back on turn one round later, when an interval of 1 has
    // made the strike ready.
    game->turns.FinishTurn();
    game->turns.FinishTurn();
    PressAbility({6, 6});
    Tap({3, 3});
    EXPECT_TRUE(State().status.Text().ends_with("· target destroyed.")) << State().status.Text();
    EXPECT_TRUE(State().airStrikeImpact);

    // The statistics are read after one more move, so that a strike counted again at the end of
    // the turn would show up as 2.
    game.Play({11, 2}, {10, 2});
    EXPECT_EQ(State().status.Text(), "Player 2 turn.");
    EXPECT_EQ(State().statistics.p1.shots, 1);
    EXPECT_EQ(State().statistics.p2.losses, 1);
}

TEST_F(MatchTest, HiddenTaliaChoosesHerRetreatAlsoAfterARestart) {
    // A match against the computer is needed here, because a save between two local players is not
    // restored.
    State().options.versusComputer = true;
    const UnitPtr talia = PutOfficer(Officers::TaliaRourke, {1, 9});
    talia->TaliaHiddenUntilRound = 5;
    talia->TaliaHiddenAttackAvailable = true;
    game.Play({1, 9}, {0, 9});
    ASSERT_TRUE(game.RestartAndRestore());
    // The pending retreat has to come back with the save. Without it the next tap would be no
    // retreat at all, so the test stops here if the mode is missing.
    ASSERT_EQ(State().interaction.target.kind, TargetKind::TaliaRetreat);
    Tap({3, 9});
    EXPECT_TRUE(rules::IsOfficer(Model().Board(3, 9), Officers::TaliaRourke));
    EXPECT_EQ(State().status.Text(), "Computer turn.");
}

TEST_F(MatchTest, ALoadedAircraftDropsItsCargoOrKeepsItWithoutRoom) {
    const UnitPtr aircraft = Put(Player::P1, UnitType::Aircraft, {6, 6});
    aircraft->TryLoadCargo(Model().CreateUnit(Player::P1, UnitType::Soldier));
    game.Play({6, 6}, {5, 6});
    // The aircraft now stands on {5, 6}. A tap far away is refused and keeps the drop open, while
    // {4, 6} is one step off and takes the soldier.
    Tap({9, 9});
    EXPECT_EQ(State().status.Text(), "Choose a green, empty adjacent tile.");
    Tap({4, 6});
    EXPECT_FALSE(aircraft->HasCargo());
    EXPECT_EQ(Model().Turn(), Player::P2);

    Model().PassTurn();
    aircraft->TryLoadCargo(Model().CreateUnit(Player::P1, UnitType::Soldier));
    // Water on all cardinal neighbours leaves no tile to drop on, so beginning the drop has to end
    // the turn instead of waiting for a choice that cannot be made.
    for (const GridPos step : rules::CardinalDirections)
        Model().Terrain[rules::Offset({5, 6}, step)] = rules::TerrainType::Water;
    game->turns.BeginAircraftDrop({5, 6});
    EXPECT_EQ(Model().Turn(), Player::P2);
}

TEST_F(MatchTest, AFactoryOrderKeepsTheTurnUnlessTheSideIsFrozen) {
    Model().Specials(5, 5) = rules::SpecialTileType::Factory;
    Tap({5, 5});
    game->choices.OrderUnit(UnitType::Tank);
    EXPECT_EQ(State().status.Text(), "Tank ordered · 3 own turns.");
    EXPECT_EQ(Model().Turn(), Player::P1);

    // This freezes the only unit player 1 has besides its HQ. The factory menu is then the last
    // thing left to do, and closing it passes the turn.
    Model().Board(11, 2)->NyxFrozenUntilRound = 9;
    Tap({5, 5});
    game->choices.Close();
    EXPECT_EQ(Model().Turn(), Player::P2);
}

TEST_F(MatchTest, AFrozenSideThatStandsOnItsFactoryPasses) {
    // The tank occupies the factory tile, so the factory gives the frozen side nothing to do and
    // the turn returns to player 2.
    Model().Specials(11, 2) = rules::SpecialTileType::Factory;
    PutOfficer(Officers::NyxVar, {6, 6});
    Model().PassTurn();
    PressAbility({6, 6});
    EXPECT_EQ(Model().Turn(), Player::P2);
}

TEST_F(MatchTest, TwoStrandedPlayersDoNotPassForEver) {
    // Both sides are frozen far beyond the rounds played here, so each pass reaches a side that
    // cannot act. Without a stop the automatic passing would never return.
    Model().Board(11, 2)->NyxFrozenUntilRound = Model().Board(0, 9)->NyxFrozenUntilRound = 1'000'000;
    game->turns.FinishTurn();
    EXPECT_EQ(Model().Round(), 2);
}

TEST_F(MatchTest, AStrandedSideWhoseEndOfTurnIsRefusedIsNotPassedAgain) {
    Model().Board(11, 2)->NyxFrozenUntilRound = 1'000'000;
    State().online.onlineMatch = true; // with no link to the other side, every action is refused
    // A refused pass leaves the same stranded side on turn; repeating it would loop for ever.
    game->turns.FinishTurn();
    EXPECT_EQ(Model().Turn(), Player::P1);
}

TEST_F(MatchTest, AnAirStrikeWithoutATargetLeavesMarcusFreeToMove) {
    const UnitPtr marcus = PutOfficer(Officers::MarcusRhen, {6, 6});
    // Readiness depends on the rounds played, so turns are passed until the strike is ready and
    // player 1 is on turn.
    while (!IsMarcusAirStrikeReady(Model(), marcus) || Model().Turn() != Player::P1)
        Model().PassTurn();
    // With both enemy pieces gone there is nothing to strike. The press must then open no target
    // mode, so that the next tap still moves the selected Marcus.
    Model().Board(0, 9) = Model().Board(0, 11) = nullptr;
    PressAbility({6, 6});
    Tap({5, 6});
    EXPECT_EQ(Model().Board(5, 6), marcus);
}

TEST_F(MatchTest, AFrozenSideIsSkipped) {
    PutOfficer(Officers::NyxVar, {6, 6});
    Model().PassTurn();
    PressAbility({6, 6});
    EXPECT_EQ(State().status.Text(), "Player 1 skips the turn due to Nyx Var's freeze.");
    EXPECT_EQ(Model().Turn(), Player::P2);
}

TEST_F(MatchTest, GatePopupsActOnTheWholeConnection) {
    PutOfficer(Officers::CassianVeyr, {4, 4});
    PutOfficer(Officers::LyraSen, {6, 6});
    // Two gates with the same id form one connection, here from {6, 5} to {2, 2}.
    rules::PlaceLyraGate(Model(), {6, 5}, "link");
    rules::PlaceLyraGate(Model(), {2, 2}, "link");
    const UnitPtr blocker = Put(Player::P2, UnitType::Scout, {2, 2});
    game.Play({6, 6}, {6, 5});
    game->choices.GoThroughLyraGate();
    EXPECT_EQ(Model().Turn(), Player::P1) << "the exit is blocked";

    // The blocked passage left Lyra on {6, 6}, so the same move can be repeated once the exit is
    // free.
    Model().Board(2, 2) = nullptr;
    game.Play({6, 6}, {6, 5});
    game->choices.GoThroughLyraGate();
    EXPECT_TRUE(rules::IsOfficer(Model().Board(2, 2), Officers::LyraSen));

    PressAbility({4, 4});
    // Only one end is tapped, yet destroying it has to remove the gate at the other end too.
    Tap({6, 5});
    game->choices.DestroyGate();
    EXPECT_FALSE(rules::HasLyraGateConnection(Model()));
    EXPECT_EQ(Model().Turn(), Player::P1);
}

} // namespace
} // namespace zentara::match
