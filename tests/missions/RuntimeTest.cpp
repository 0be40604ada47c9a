/*
 * Checks a data-driven mission runtime and the hand-written first chapter against a real game
 * model. Units are written straight onto the board, rounds advance by passing both turns, and the
 * runtime or mission is then called by hand where a game would call it. The generic tests fill a
 * mission definition first and start the runtime after that, then read back notices, locks and
 * counters. The chapter tests begin from a fully configured map and play rounds until the mission
 * ends.
 */
#include "missions/ChapterOneMap.h"
#include "missions/ChapterOneMission.h"
#include "missions/GenericMissionRuntime.h"
#include "missions/MissionBoard.h"
#include "rules/Movement.h"
#include "rules/Victory.h"

#include <gtest/gtest.h>
#include <limits>
#include <tuple>
#include <utility>

namespace zentara::missions {
namespace {

using namespace rules;
using Trigger = MissionTriggerType;

class OnABoard : public testing::Test {
protected:
    // Writes to the board directly, with no move or cost. A unit already on the cell is replaced,
    // which lets a test refill the same cell again and again.
    void Put(Player owner, GridPos cell) { model.Board[cell] = model.CreateUnit(owner, UnitType::Scout); }

    // A round is over once both players have passed, hence two calls.
    void NextRound() {
        model.PassTurn();
        model.PassTurn();
    }

    ZentarisModel model;
};

class GenericMission : public OnABoard {
protected:
    GenericMission() { model.NewCustomMap(6, 6); }

    // Joins the English texts in the order given, each followed by a space. Reading consumes the
    // notices, so a second call shows only what came since.
    std::string Notices() {
        std::string texts;
        for (const MissionRuntimeNotice& notice : runtime.ConsumeNotices())
            texts += notice.English + " ";
        return texts;
    }

    MissionDefinition mission{.Id = "mission"};
    GenericMissionRuntime runtime;
};

// One call must carry the whole chain: round 2 fires "first", that fires "second", and that brings
// the wave, whose message then matches by wave id. "FIRST" finds "first", so ids are compared
// without regard to case. The message of priority 5 comes before the others although its cause
// came last.
TEST_F(GenericMission, SignalsChainInOrderAndFireOnce) {
    mission.Events = {
        {.Id = "first", .Trigger = Trigger::RoundReached, .Round = 2, .StatusEnglish = "first"},
        {.Id = "second", .Trigger = Trigger::EventTriggered, .EventId = "FIRST", .StatusEnglish = "second"}};
    mission.SpawnWaves = {{.Id = "raid", .Trigger = Trigger::EventTriggered, .EventId = "second", .Count = 2}};
    mission.Messages = {
        {.Trigger = Trigger::EnemyWaveAppeared, .WaveId = "raid", .TextEnglish = "urgent", .Priority = 5},
        {.Trigger = Trigger::EnemyWaveAppeared, .WaveId = "other", .TextEnglish = "never"},
        {.Trigger = Trigger::RoundReached, .TextEnglish = "always", .ShowOnce = false}};
    runtime.Start(mission, model);
    EXPECT_EQ(Notices(), "always ");

    NextRound();
    runtime.ProcessRound(model);
    EXPECT_EQ(Notices(), "urgent always first second ");
    EXPECT_TRUE(model.Board(0, 0) && model.Board(0, 1));

    // Processing the same round again from the captured state must not repeat events, wave or
    // one-time messages. Only the message with ShowOnce off returns, and the enemy count stays at
    // 2.
    runtime.Restore(mission, model, runtime.CaptureState());
    runtime.ProcessRound(model);
    EXPECT_EQ(Notices(), "always ");
    EXPECT_EQ(RemainingCombatUnits(model, Player::P2), 2);
}

TEST_F(GenericMission, AWaveOfAnySizeAndRadiusOnlyFillsTheBoard) {
    // Row, count and radius are all far outside the board, so neither the search nor its
    // arithmetic may overflow or run on. Of the 6 × 6 = 36 cells one is water, which leaves 35
    // units.
    constexpr int Huge = std::numeric_limits<int>::max();
    mission.SpawnWaves = {{.SpawnRow = -1000, .Count = Huge, .SpawnRadius = Huge}};
    model.Terrain(3, 3) = TerrainType::Water;
    runtime.Start(mission, model);
    EXPECT_EQ(RemainingCombatUnits(model, Player::P2), 35);
}

TEST_F(GenericMission, OnlyAFreeNeighbourRescues) {
    SetMissionObjective(model, {{2, 2}, MissionObjectiveType::Rescue, 1, MissionObjectiveLogic::Reach, 1, true});
    // A locked cell is written as row × 100 + column, so 203 is {2, 3}. The id "r1" finds the
    // rescue objective numbered 1 in spite of its small letter.
    mission.Rescues = {{.ObjectiveId = "r1", .LockedCoordinates = {203}}};
    runtime.Start(mission, model);
    // Neither unit may rescue: {2, 3} touches the objective but is itself locked, and {1, 1}
    // touches it only diagonally. The unit put on {1, 2} later is a free, straight neighbour.
    Put(Player::P1, {2, 3});
    Put(Player::P1, {1, 1});
    runtime.ResolveBeforeObjectiveCheck(model, Player::P1);
    EXPECT_TRUE(runtime.IsLocked({2, 3}, model));

    Put(Player::P1, {1, 2});
    runtime.ResolveBeforeObjectiveCheck(model, Player::P1);
    EXPECT_FALSE(runtime.IsLocked({2, 3}, model));
}

TEST_F(GenericMission, AGroupEvacuatesOneUnitAnActionAndReportsItsEndOrItsDeadline) {
    for (const int index : {1, 2}) {
        SetMissionObjective(model,
                            {{0, index}, MissionObjectiveType::Goal, index, MissionObjectiveLogic::Evacuate, 2, true});
        Put(Player::P1, {0, index});
    }
    // One NextRound leads past round 1, so G2 is reported late, yet the group can still be
    // completed.
    model.GetSpecialSettings({0, 2}).ObjectiveDeadlineRound = 1;
    mission.EvacuationGroups = {{.ObjectiveIds = {"G1", "G2"}, .RequiredCount = 2}};
    mission.Messages = {{.Trigger = Trigger::ObjectiveFailed, .TextEnglish = "late"},
                        {.Trigger = Trigger::ObjectiveCompleted, .ObjectiveId = "G2", .TextEnglish = "out"}};
    runtime.Start(mission, model);
    NextRound();
    runtime.ResolveBeforeObjectiveCheck(model, Player::P1);
    // The group counts under its joined ids. Two units are waiting, but the first call takes one,
    // so the progress is 1 and the second call is needed to reach 2.
    EXPECT_EQ(runtime.CaptureState()->EvacuationCounters.at(0).Id, "G1+G2");
    EXPECT_EQ(model.ObjectiveProgressP1(0, 2), 1);

    runtime.ResolveBeforeObjectiveCheck(model, Player::P1);
    runtime.ResolveAfterObjectiveCheck(model, Player::P1);
    EXPECT_EQ(Notices(), "late out ");
}

class ChapterOne : public OnABoard {
protected:
    ChapterOne() {
        mission.Start(model);
        ChapterOneMap::ConfigureChapterOneObjectives(model);
        mission.SynchronizeConfiguredState(model);
    }

    void BeginRound() {
        NextRound();
        mission.BeginPlayerRound(model);
    }

    // Stops at round 30, so a mission that never ends fails the expectation instead of hanging the
    // test.
    int RoundInWhichItEnds() {
        while (!mission.State().Ended && model.Round() < 30)
            BeginRound();
        return model.Round();
    }

    ChapterOneMission mission;
};

TEST_F(ChapterOne, BuildsItsRiverLineAndMarksItsPlacesWithTheirOwnLetters) {
    int unitsP1 = 0;
    int unitsP2 = 0;
    int water = 0;
    for (const GridPos cell : model.Cells()) {
        unitsP1 += model.HoldsUnitOf(cell, Player::P1) ? 1 : 0;
        unitsP2 += model.HoldsUnitOf(cell, Player::P2) ? 1 : 0;
        water += model.Terrain[cell] == TerrainType::Water ? 1 : 0;
    }
    // The 12 water cells leave out the two crossings checked next, which hold road and stronghold.
    EXPECT_EQ(std::tuple(model.Rows(), model.Columns(), unitsP1, unitsP2, water), std::tuple(14, 24, 7, 4, 12));
    EXPECT_EQ(model.Terrain[ChapterOneMap::NorthBridge], TerrainType::Road);
    EXPECT_EQ(model.Terrain[ChapterOneMap::EvacuationBridge], TerrainType::Stronghold);
    EXPECT_TRUE(mission.IsLocked({3, 5}) && !mission.IsLocked({3, 6}));

    // The letters drawn where a place is not an objective differ from the codes of the objectives.
    const std::tuple<GridPos, std::string_view, StoryObjectiveKind> markers[] = {
        {ChapterOneMap::RescuePoint, "Q1", StoryObjectiveKind::Rescue},
        {ChapterOneMap::WestGate, "R1", StoryObjectiveKind::Retreat},
        {ChapterOneMap::FreightYard, "R2", StoryObjectiveKind::Retreat},
        {ChapterOneMap::UlvaneMine, "X", StoryObjectiveKind::Ulvane},
        {ChapterOneMap::LandingTwo, "L2", StoryObjectiveKind::Landing},
    };
    for (const auto& [cell, text, kind] : markers) {
        const auto marker = ChapterOneMap::TryGetMarker(cell);
        ASSERT_TRUE(marker) << text;
        EXPECT_EQ(std::pair(marker->text, marker->kind), std::pair(text, kind));
    }
    EXPECT_FALSE(ChapterOneMap::TryGetMarker({0, 0}));
    // The rescue point draws Q1 while its objective has the code R1, the very letters drawn at
    // WestGate. Marker text therefore cannot stand in for an objective's code.
    EXPECT_EQ(ObjectiveCode(model.GetSpecialSettings(ChapterOneMap::RescuePoint)), "R1");

    EXPECT_TRUE(ChapterOneMap::IsIndustrial({4, 5}) && ChapterOneMap::IsIndustrial({10, 13}));
    EXPECT_FALSE(ChapterOneMap::IsIndustrial({3, 5}) || ChapterOneMap::IsIndustrial({4, 14}));
}

TEST_F(ChapterOne, LeftAloneItIsLostInRoundNineteenAfterAllWaves) {
    EXPECT_EQ(RoundInWhichItEnds(), 19);
    EXPECT_FALSE(mission.State().Success);
    // The map opens with 4 enemy units, so the waves have raised the number to 9.
    EXPECT_EQ(RemainingCombatUnits(model, Player::P2), 9);
}

TEST_F(ChapterOne, RescueFourEvacuationsAndTwoLinesWinFiveRoundsAfterTheDiscovery) {
    Put(Player::P1, {4, 4});
    Put(Player::P1, ChapterOneMap::EnergyPlant);
    Put(Player::P2, ChapterOneMap::UlvaneMine);
    for (int action = 1; action <= 4; ++action) {
        // Both exits are filled before each action, yet the count rises by one, not two. The unit
        // left over is simply replaced on the next pass.
        Put(Player::P1, ChapterOneMap::WestGate);
        Put(Player::P1, ChapterOneMap::FreightYard);
        mission.ResolveAfterAction(model);
        EXPECT_EQ(mission.State().EvacuatedUnits, action);
    }
    EXPECT_FALSE(mission.IsLocked({3, 4}));
    // All conditions are met in round 1, and five rounds later is round 6.
    EXPECT_EQ(RoundInWhichItEnds(), 6);
    EXPECT_TRUE(mission.State().Success);
}

TEST_F(ChapterOne, LeavingAHoldPointResetsItAndAReserveComesOnce) {
    BeginRound();
    EXPECT_EQ(mission.NorthWallProgress(), 1);
    // Moves the unit without an action of the game and leaves NorthWall empty, so its progress
    // falls from 1 to 0 instead of pausing.
    model.Board[ChapterOneMap::SupplyPoint] = std::exchange(model.Board[ChapterOneMap::NorthWall], nullptr);
    mission.ResolveAfterAction(model);
    // Called twice with the unit still on SupplyPoint: a reserve granted on each call would raise
    // the count checked below.
    mission.ResolveAfterAction(model);
    BeginRound();
    EXPECT_EQ(mission.NorthWallProgress(), 0);
    EXPECT_EQ(RemainingCombatUnits(model, Player::P1), 7);
}

TEST_F(ChapterOne, LosingTheLastUnitEndsItAtOnce) {
    // Enemies are removed too. No round begins afterwards, so the end must come from the action
    // alone.
    for (const GridPos cell : model.Cells())
        model.Board[cell] = nullptr;
    mission.ResolveAfterAction(model);
    EXPECT_TRUE(mission.State().Ended);
}

} // namespace
} // namespace zentara::missions
