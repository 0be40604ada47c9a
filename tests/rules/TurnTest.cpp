/*
 * Follows a turn from the checks on a single action, through what special tiles and drops do on
 * arrival and at the change of rounds, to the rules that end a match. Some tests act through the
 * executor, others call the rule functions directly on the model to see one step alone. Timed
 * effects are reached with PlayUntilRound, so they run as part of ordinary turn ends.
 */
#include "RulesFixture.h"
#include "rules/Factories.h"
#include "rules/TacticalDrops.h"
#include "rules/TurnEnd.h"
#include "rules/UnitEffects.h"
#include "rules/Victory.h"
#include "support/core/ScriptedRandom.h"

#include <set>

namespace zentara::rules {
namespace {

using enum UnitType;
using Executor = RulesTest;
using SpecialTiles = RulesTest;
using Victory = RulesTest;

TEST_F(Executor, ARefusalNamesTheFirstFaultAndChangesNothing) {
    // Ids follow the order of creation: the mech is 1, the tank at (5,5) is 2 and the enemy tank
    // is 3. The cases below rely on these numbers.
    Put(P1, Mech, {0, 0});
    Put(P1, Tank, {5, 5});
    Put(P2, Tank, {9, 9});
    // Without settings, which merely looking at them would create.
    model.Specials(0, 1) = SpecialTileType::JumpGate;
    using enum MatchActionType;
    // Each entry spoils a legal move of the mech from (0,0) to (0,1). The first entry spoils both
    // player and turn, and the player has to be named. Unit id 9 does not exist, while 2 exists
    // but stands elsewhere. Id 0 passes the id checks, which lets the action get as far as the
    // question of who owns the unit at (9,9).
    const std::pair<void (*)(MatchAction&), std::string_view> cases[]{
        {[](auto& a) { a.Player = P2, a.TurnId = 1; }, "The action does not belong to the current player."},
        {[](auto& a) { a.TurnId = 2; }, "The action belongs to a different turn."},
        {[](auto& a) { a.ActionSequence = 0; }, "The action sequence is out of order."},
        {[](auto& a) { a.Type = MatchActionType{11}; }, "Unsupported action type."},
        {[](auto& a) { a.StartRow = INT_MIN; }, "The acting unit position is invalid."},
        {[](auto& a) { a.UnitId = 9; }, "The acting UnitId does not exist."},
        {[](auto& a) { a.UnitId = 2; }, "The acting unit is no longer at the expected position."},
        {[](auto& a) { a.UnitId = 0, a.StartRow = a.StartColumn = 9; },
         "The acting unit does not belong to the current player."},
        {[](auto& a) { a.ExpectedUnitType = Tank; }, "The acting unit no longer matches the action."},
        {[](auto& a) { a.ExpectedOfficerId = "lyra-sen"; }, "The acting unit no longer matches the action."},
        {[](auto& a) { a.TargetColumn = INT_MAX; }, "The target position is invalid."},
        {[](auto& a) { a.TargetColumn = 3; }, "The move is not legal."},
        {[](auto& a) { a.Type = StrategicAttack; }, "The attack is not legal."},
        {[](auto& a) { a.Type = OfficerAbility; }, "The acting unit cannot use this officer ability."},
        {[](auto& a) { a.Type = UnitAbility, a.TargetRow = -1; }, "The ability target is outside the board."},
        {[](auto& a) { a.Type = QueueFactory; }, "The factory order is not legal."},
        {[](auto& a) { a.Type = CancelFactory; }, "The factory order cannot be cancelled."},
        {[](auto& a) { a.Type = TravelThroughGate; }, "The gate cannot be used."},
        {[](auto& a) { a.Type = RemoveNyxGhost; }, "The ghost cannot be removed."},
        {[](auto& a) { a.Type = BeginArenaCombat; }, "The arena attack is not legal."},
    };
    const ZentarisModelSnapshot before = model.CaptureState();
    for (const auto& [spoil, reason] : cases) {
        // Built afresh for each case. This works only because a refusal does not use up the action
        // sequence either, as the comparison of whole states confirms.
        MatchAction action = Action(MoveUnit, {{0, 0}}, {{0, 1}});
        spoil(action);
        const MatchActionResult result = executor.Execute(action);
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.FailureReason, reason);
        EXPECT_TRUE(model.CaptureState() == before) << reason;
    }
    EXPECT_EQ(executor.Execute(std::nullopt).Error, "Action is missing.");
    // Once the match is over, even an otherwise valid end of turn is refused.
    model.EndMission("Ende");
    EXPECT_EQ(executor.Execute(Action(MatchActionType::EndTurn)).Error, "The match has ended.");
}

// The executor leaves the fight itself to the caller: it reports both cells, and the attacker
// stays at (2,3).
TEST_F(Executor, ADuelIsOnlyAnnouncedAndCannotBeReplayed) {
    Put(P1, Mech, {2, 3});
    Put(P2, Mech, {2, 4});
    ZentarisModelSnapshot expected = model.CaptureState();
    const MatchAction action = Action(MatchActionType::BeginArenaCombat, {{2, 3}}, {{2, 4}});
    const MatchActionResult result = executor.Execute(action);
    EXPECT_TRUE(result.RequiresArenaCombat && !result.RequiresTurnCompletion);
    EXPECT_EQ((Cells{result.ArenaFrom(), result.ArenaTo(), result.FinalPosition()}), (Cells{{2, 3}, {2, 4}, {2, 3}}));
    // The sequence number is the only thing that moves on, and it is what makes the same action
    // fail the second time.
    ++expected.NextActionSequence;
    EXPECT_TRUE(model.CaptureState() == expected);
    EXPECT_FALSE(executor.Execute(action).Success);
}

// The gate at (0,1) looks for an exit. (2,2) is on another channel, (3,3) admits only player 2 and
// (4,4) is a Lyra gate, so the mech comes out at (6,6), ahead of (9,9). There it sets off one of
// the two crates beside it and picks up the ammunition.
TEST_F(SpecialTiles, AnArrivalTakesTheGateThenTheCrateThenTheDrop) {
    const UnitPtr mech = Put(P1, Mech, {0, 0});
    PutTile(SpecialTileType::JumpGate, {0, 1}).UsageLimit = 1;
    PutTile(SpecialTileType::JumpGate, {2, 2}).GateChannel = 2;
    PutTile(SpecialTileType::JumpGate, {3, 3}).Access = SpecialFactionAccess::Player2;
    PutTile(SpecialTileType::JumpGate, {4, 4}).IsLyraGate = true;
    PutTile(SpecialTileType::JumpGate, {6, 6});
    PutTile(SpecialTileType::JumpGate, {9, 9});
    PutTile(SpecialTileType::SupplyCrate, {5, 6}).SupplyTrigger = SupplyTriggerMode::OnApproach;
    PutTile(SpecialTileType::SupplyCrate, {7, 6}).SupplyTrigger = SupplyTriggerMode::OnApproach;
    model.TacticalDrops(6, 6) = TacticalDropType::Ammo;

    const MatchActionResult result = Do(MatchActionType::MoveUnit, {{0, 0}}, {{0, 1}});
    EXPECT_EQ(result.FinalPosition(), (GridPos{6, 6}));
    // The mech is unit 1. A single new id shows that only the crate at (5,6) opened, though (7,6)
    // is just as near.
    EXPECT_EQ(result.CreatedUnitIds, Ids{2});
    EXPECT_TRUE(model.HoldsUnitOf({5, 6}, P1));
    EXPECT_EQ(TacticalAttackModifier(model, mech), 1);
    // The target names the gate to enter, here the one the mech stands on. The gate at (0,1) had a
    // single use, so (9,9) is the exit left.
    EXPECT_EQ(Do(MatchActionType::TravelThroughGate, {{6, 6}}, {{6, 6}}).FinalPosition(), (GridPos{9, 9}))
        << "the first gate is used up";
}

TEST_F(SpecialTiles, GateTravelNeverErasesAnEnemyOnTheGate) {
    Put(P1, Mech, {0, 0});
    const UnitPtr guard = Put(P2, Tank, {0, 1});
    PutTile(SpecialTileType::JumpGate, {0, 1});
    // A free exit exists, so the refusal cannot be for want of a destination.
    PutTile(SpecialTileType::JumpGate, {6, 6});
    EXPECT_EQ(Do(MatchActionType::TravelThroughGate, {{0, 0}}, {{0, 1}}).Error, "The gate cannot be used.");
    EXPECT_EQ(model.Board(0, 1), guard);
}

TEST_F(SpecialTiles, AFactoryDeliversWhenItsTimeIsUpAndItsCellIsFree) {
    const GridPos factory{2, 2};
    // An HQ cannot be ordered. The configured order is still accepted, with a soldier in its
    // place, as the delivery in round 3 shows.
    PutTile(SpecialTileType::Factory, factory) = {.FactoryUnit = HQ, .UsageLimit = 2};
    EXPECT_FALSE(TryQueueFactory(model, factory, P1, HQ));
    EXPECT_EQ(QueueConfiguredFactories(model, P1), 1);
    // One order at a time is allowed, and only its owner may cancel it.
    EXPECT_FALSE(TryQueueFactory(model, factory, P1, Tank) || TryCancelFactory(model, factory, P2));
    // An order placed in round 1 is not there in round 2 and arrives by round 3.
    PlayUntilRound(2);
    EXPECT_FALSE(model.Board[factory]);
    PlayUntilRound(3);
    ASSERT_TRUE(model.HoldsUnitOf(factory, P1));
    EXPECT_EQ(model.Board[factory]->Type, Soldier);

    EXPECT_TRUE(TryQueueFactory(model, factory, P1, Scout));
    // The scout is long due, but the first unit still blocks the cell. The order waits and is
    // delivered in the round after the cell is cleared.
    PlayUntilRound(7);
    model.Relocate(factory, {0, 0});
    PlayUntilRound(8);
    ASSERT_TRUE(model.Board[factory]);
    EXPECT_EQ(model.Board[factory]->Type, Scout);
    EXPECT_FALSE(CanOrderFactory(model, factory, P1)) << "both uses are spent";
}

TEST_F(SpecialTiles, ZonesProduceAndHospitalsHealEachRound) {
    PutTile(SpecialTileType::LandingZone, {0, 0});
    // An interval of 0 still produces in the next round, while the landing zone with its default
    // interval has nothing yet in round 2.
    PutTile(SpecialTileType::Recruitment, {0, 1}) = {.Access = SpecialFactionAccess::Player2, .ProductionInterval = 0};
    // A negative rate still heals one point a round.
    PutTile(SpecialTileType::Hospital, {0, 2}).HealingPerRound = -2;
    const UnitPtr patient = Put(P2, Mech, {0, 2});
    patient->Hp = 3.5f;
    PlayUntilRound(2);
    EXPECT_TRUE(!model.Board(0, 0) && model.HoldsUnitOf({0, 1}, P2));
    EXPECT_EQ(patient->Hp, 4.5f);
    PlayUntilRound(5);
    EXPECT_TRUE(model.HoldsUnitOf({0, 0}, P1));
    EXPECT_EQ(patient->Hp, 5);
    // The patient goes from 3.5 to 4.5 and then to 5, where healing stops at full strength. Only
    // those two rounds count as uses, the later ones do nothing.
    EXPECT_EQ(model.SpecialUses(0, 2), 2);
}

TEST_F(SpecialTiles, DropsAreAnnouncedARoundBeforeTheyLandMidBoard) {
    model.ClearMatch();
    std::set<std::pair<int, int>> announced;
    // Each plan replaces the one before. The seed is fixed, so the 200 draws are the same in every
    // run, and they are ample for nine cells to turn up.
    for (int plan = 0; plan < 200; ++plan) {
        PlanTacticalDrop(model, random);
        announced.emplace(model.PendingTacticalDropPosition().Row, model.PendingTacticalDropPosition().Col);
    }
    EXPECT_EQ(announced, (decltype(announced){{3, 1}, {3, 3}, {3, 4}, {4, 1}, {4, 3}, {4, 4}, {5, 1}, {5, 3}, {5, 4}}));

    // Clears away the drop that the last plan left pending.
    model.ClearMatch();
    model.SetTacticalDropsEnabled(true);
    PlayUntilRound(2);
    ASSERT_TRUE(model.HasPendingTacticalDrop());
    const GridPos cell = model.PendingTacticalDropPosition();
    const TacticalDropType type = model.PendingTacticalDropType();
    // The drop announced in round 2 lands in round 3 and still lies there in round 4, with no new
    // one announced yet.
    PlayUntilRound(4);
    EXPECT_EQ(model.TacticalDrops[cell], type);
    EXPECT_EQ(model.TacticalDropSpawnRounds[cell], 3);
    EXPECT_FALSE(model.HasPendingTacticalDrop());
}

TEST_F(SpecialTiles, ADropsKindIsOneDrawFromOneToFive) {
    model.ClearMatch();
    for (const TacticalDropType type :
         {TacticalDropType::Ammo, TacticalDropType::Healing, TacticalDropType::Shield, TacticalDropType::Supply}) {
        // The first draw picks the cell and the second the kind. The upper bound 5 is exclusive,
        // so the kinds run from 1 to 4.
        support::ScriptedRandom script{0, static_cast<double>(type)};
        PlanTacticalDrop(model, script);
        EXPECT_EQ(model.PendingTacticalDropType(), type);
        EXPECT_EQ(script.asked.back(), (support::ScriptedRandom::Span{1, 5}));
        // The number of draws is part of the rule, since one more or less would shift every later
        // draw from the same source.
        EXPECT_TRUE(script.IsUsedUp());
    }
}

TEST_F(SpecialTiles, ADropThatWouldBeWastedStays) {
    const UnitPtr mech = Put(P1, Mech, {5, 5});
    model.TacticalDrops(5, 5) = TacticalDropType::Healing;
    // At full strength the mech leaves the drop where it is. The later call succeeds without the
    // drop being placed again.
    EXPECT_FALSE(TryCollectTacticalDrop(model, {5, 5}, random));
    mech->Hp = 2;
    EXPECT_TRUE(TryCollectTacticalDrop(model, {5, 5}, random));
    EXPECT_EQ(mech->Hp, 4);

    model.TacticalDrops(5, 5) = TacticalDropType::Supply;
    EXPECT_FALSE(TryCollectTacticalDrop(model, {5, 5}, random)) << "no HQ to send it to";
    Put(P1, HQ, {0, 0});
    // In the corner, (0,1) and (1,0) are the cells directly beside the HQ. Water rules out the
    // first, so the soldier must appear on the second.
    model.Terrain(0, 1) = TerrainType::Water;
    EXPECT_TRUE(TryCollectTacticalDrop(model, {5, 5}, random));
    EXPECT_TRUE(model.HoldsUnitOf({1, 0}, P1));
}

TEST_F(Victory, ALostHqOrNoMoveEndsTheMatch) {
    // Each case gives the units of both players, the result and who is on turn afterwards. A lost
    // HQ ends the match before the turn passes, so player 1 is still on turn. Missing moves are
    // looked for once player 2 is on turn: with only an HQ that player is stuck, and it is a draw
    // if player 1 is stuck too.
    const std::tuple<std::vector<UnitType>, std::vector<UnitType>, std::string_view, Player> cases[]{
        {{HQ}, {Tank}, "Spieler 1 gewinnt – HQ von Spieler 2 zerstört!", P1},
        {{Tank}, {HQ}, "Spieler 2 gewinnt – HQ von Spieler 1 zerstört!", P1},
        {{}, {}, "Unentschieden – beide HQ wurden zerstört.", P1},
        {{HQ, Tank}, {HQ}, "Spieler 1 gewinnt – keine legalen Züge mehr.", P2},
        {{HQ}, {HQ}, "Unentschieden – keine legalen Züge mehr.", P2},
        {{HQ}, {HQ, Tank}, "", P2},
    };
    for (const auto& [alliance, didurizi, text, turn] : cases) {
        // A new map also resets turn and result, so no case inherits the ending of the one before.
        model.NewCustomMap(4, 4);
        for (size_t index = 0; index < alliance.size(); ++index) {
            Put(P1, alliance[index], {0, static_cast<int>(index)});
        }
        for (size_t index = 0; index < didurizi.size(); ++index) {
            Put(P2, didurizi[index], {3, static_cast<int>(index)});
        }
        FinishTurn(true);
        EXPECT_EQ(model.Result(), text);
        EXPECT_EQ(model.GameOver(), !text.empty());
        EXPECT_EQ(model.Turn(), turn);
    }
}

TEST_F(Victory, AHoldMustBeUnbrokenAndAnEvacuationComplete) {
    PutTile(SpecialTileType::VictoryGoal, {0, 0}) = {.ObjectiveLogic = MissionObjectiveLogic::Hold,
                                                     .ObjectiveTurns = 2};
    // This cell has no special tile. The flag alone makes it an objective.
    model.GetSpecialSettings({1, 1}) = {
        .ObjectiveLogic = MissionObjectiveLogic::Evacuate, .ObjectiveTurns = 2, .IsMissionObjective = true};
    PutTile(SpecialTileType::VictoryGoal, {2, 2}).ObjectiveRequired = false;
    PutTile(SpecialTileType::VictoryGoal, {3, 3}).Access = SpecialFactionAccess::Player2;
    // The optional goal at (2,2) and the one reserved for player 2 at (3,3) are left out.
    EXPECT_EQ(MissionObjectiveCount(model, P1), 2);

    Put(P1, Tank, {0, 0});
    Put(P1, HQ, {1, 1});
    // Each check counts as one turn of holding, so the hold stands at 1 of 2 here.
    EXPECT_FALSE(CheckSpecialVictory(model, P1));
    EXPECT_TRUE(model.Board(1, 1)) << "an HQ is not evacuated";
    model.Relocate({0, 0}, {1, 1});
    // With (0,0) empty the hold falls back to 0, while the tank is taken off the board as the
    // first of two evacuated units.
    EXPECT_FALSE(CheckSpecialVictory(model, P1));
    EXPECT_FALSE(model.Board(1, 1));
    Put(P1, Tank, {0, 0});
    Put(P1, Scout, {1, 1});
    // The scout completes the evacuation, but the hold is only at 1 of 2 again.
    EXPECT_FALSE(CheckSpecialVictory(model, P1)) << "the hold began anew";
    // The predicate answers true for every objective and keeps this check from winning. The same
    // board wins at the next check without it.
    EXPECT_FALSE(CheckSpecialVictory(model, P1, [](const SpecialTileSettings&) { return true; }));
    EXPECT_TRUE(CheckSpecialVictory(model, P1));
    EXPECT_EQ(model.Result(), "Spieler 1 gewinnt – alle Missionsziele erfüllt!");
}

TEST_F(Victory, AMissedDeadlineLoses) {
    // The name H2 in the message comes from the type Hold and the index 2.
    PutTile(SpecialTileType::VictoryGoal,
            {0, 0}) = {.ObjectiveType = MissionObjectiveType::Hold, .ObjectiveIndex = 2, .ObjectiveDeadlineRound = 2};
    PlayUntilRound(2);
    // The deadline round itself still counts as in time, so the loss comes only in round 3.
    EXPECT_FALSE(CheckSpecialVictory(model, P2));
    PlayUntilRound(3);
    // True means that the match is decided, not that the player asked about has won.
    EXPECT_TRUE(CheckSpecialVictory(model, P2));
    EXPECT_EQ(model.Result(), "Spieler 2 verliert – Missionsziel H2 wurde nicht rechtzeitig erfüllt!");
}

} // namespace
} // namespace zentara::rules
