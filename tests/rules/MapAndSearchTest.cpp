/*
 * Checks how maps are built, mirrored and validated, and how the computer player scores and picks
 * its moves. Maps and MoveSearch are two names for the one fixture RulesTest, so both suites work
 * on its model and random, and GoogleTest builds a new fixture for each test. The map tests create
 * a board and then read it back or hand it to the validator. The search tests place a few units,
 * work out the expected score by hand and compare it with EvaluateMove or with the move a search
 * returns.
 */
#include "RulesFixture.h"
#include "rules/BoardGenerator.h"
#include "rules/MoveSearch.h"
#include "rules/Movement.h"
#include "rules/SteadyBoard.h"
#include "rules/StrategicTargets.h"
#include "rules/UnitEffects.h"

#include <map>

namespace zentara::rules {
namespace {

using enum UnitType;
using Maps = RulesTest;
using MoveSearch = RulesTest;

TEST_F(Maps, TheStandardBoardReplacesTheMatchAndNumbersItsUnitsFromOne) {
    Put(P1, Mech, {0, 0});
    model.SetTacticalDropsEnabled(true);
    PlayUntilRound(3);
    // The false flag selects the fixed board, so the requested size of 15 is ignored. A next id of
    // 21 means that ids 1 to 20 are taken, and columns end at 6, which puts {7, 7} outside.
    NewGame(model, false, MapConfig::RuntimeRandom(15, MapBiome::Winter), random);
    EXPECT_EQ((std::array{model.Rows(), model.Columns(), model.Round(), model.NextUnitId()}),
              (std::array{8, 7, 1, 21}));
    EXPECT_FALSE(model.TacticalDropsEnabled() || model.UsesPathMovement() || model.IsInside({7, 7}));
    EXPECT_EQ((Ids{model.Board(7, 0)->UnitId, model.Board(6, 3)->UnitId, model.Board(1, 4)->UnitId}), (Ids{2, 16, 18}));
    EXPECT_TRUE(model.Terrain(5, 4) == TerrainType::Swamp && model.Boosts(5, 4) == BoostType::Attack);
}

TEST_F(Maps, OfficersTakeTheirPreferredTypeOrTheNextUnitFromTheHomeEdge) {
    NewStandardGame(model);
    BoardGenerator::ApplySelectedOfficers(model, {"darius-kane", "elara-voss"},
                                          {"varek-thorne", "nyx-var", "selene-krynn", "mara-vex"});
    Cells cells;
    for (const char* id : {"darius-kane", "elara-voss", "varek-thorne", "nyx-var", "selene-krynn", "mara-vex"}) {
        cells.push_back(model.TryFindUnitPosition(model.FindOfficer(id)).value());
    }
    EXPECT_EQ(cells, (Cells{{0, 3}, {0, 0}, {6, 2}, {6, 4}, {7, 0}, {7, 1}}));
    EXPECT_TRUE(model.Board(0, 0)->Type == Aircraft && model.Board(7, 1)->Type == Soldier);
}

TEST_F(Maps, RandomMapsAreValidAndTheSameForBothSides) {
    // Each row holds the requested size, the resulting size and the units per side. An even 8
    // becomes 9, 11 and 13 stay, and 99 is cut to 15, so these boards have a true middle column.
    for (const auto& [asked, size, units] : {std::array{8, 9, 10}, {11, 11, 12}, {13, 13, 12}, {99, 15, 12}}) {
        for (int map = 0; map < 18; ++map) {
            const MapBiome biome{map % 6};
            NewGame(model, true, MapConfig::RuntimeRandom(asked, biome), random);
            ASSERT_EQ(model.Size(), size);
            EXPECT_TRUE(RemainingCombatUnits(model, P1) == units && RemainingCombatUnits(model, P2) == units);
            for (const GridPos cell : model.Cells()) {
                // The mirror is a half turn about the centre: with size 9, {0, 2} pairs with {8,
                // 6}, and {4, 4} pairs with itself.
                const GridPos mirror{size - 1 - cell.Row, size - 1 - cell.Col};
                const TerrainType terrain = model.Terrain[cell];
                const bool paved = terrain == TerrainType::Road || terrain == TerrainType::Stronghold;
                ASSERT_TRUE(terrain == model.Terrain[mirror] && model.Boosts[cell] == model.Boosts[mirror]);
                ASSERT_EQ(model.HoldsUnitOf(cell, P1), model.HoldsUnitOf(mirror, P2));
                ASSERT_EQ(model.TerrainTiles[cell].empty(), paved || biome == MapBiome::Mixed);
                ASSERT_TRUE(cell.Col != size / 2 || terrain == TerrainType::Road);
            }
        }
    }
    NewGame(model, true, MapConfig::RuntimeRandom(7, MapBiome::Mixed), random);
    EXPECT_EQ(model.Size(), 8);
}

TEST_F(Maps, ValidationNamesWhatIsWrong) {
    const std::pair<void (*)(ZentarisModel&), std::string_view> cases[]{
        {[](auto&) {}, ""},
        {[](auto& map) { map.Boosts(1, 2) = BoostType::Speed; }, "boost under unit at 1,2"},
        {[](auto& map) { map.Board(0, 0)->Type = HQ; }, "each player must have exactly one HQ"},
        {[](auto& map) { map.Terrain = Grid(map.Size(), TerrainType::Water); }, "a player has no legal opening move"},
        {[](auto& map) { map.Terrain(5, 2) = TerrainType::Water; }, "a boost is unreachable"},
        {[](auto& map) { map.Terrain(3, 3) = TerrainType::Hill; },
         "fewer than three usable ground routes connect both sides"},
    };
    for (const auto& [spoil, expected] : cases) {
        // A spoiled board would carry its fault into the next case, so each case starts from a new
        // one.
        NewStandardGame(model);
        spoil(model);
        std::string reason;
        EXPECT_EQ(BoardGenerator::Validate(model, reason), expected.empty());
        EXPECT_EQ(reason, expected);
    }
}

TEST_F(Maps, ARejectedMapIsGeneratedAgain) {
    const MapConfig marsh{.BoardSize = 15, .TerrainPairs = 60, .BoostPairs = 20, .Biome = MapBiome::Swamp};
    // Rig leaves random in a state for which the trial returns true. Here that is one where the
    // first generation attempt throws, so NewGame below starts with the same draws and has to
    // recover from a rejected map.
    Rig([&](core::Random& next) {
        model.NewCustomMap(15, 15);
        try {
            BoardGenerator::GenerateRandomMap(model, marsh, next);
            return false;
        } catch (const MapGenerationError&) {
            return true;
        }
    });
    NewGame(model, true, marsh, random);
    std::string reason;
    EXPECT_TRUE(BoardGenerator::Validate(model, reason)) << reason;
}

TEST_F(MoveSearch, AnAttackIsScoredByTargetDamageAndRisk) {
    const UnitPtr artillery = Put(P2, Artillery, {0, 0});
    const UnitPtr mech = Put(P1, Mech, {0, 2});
    const auto score = [&] { return EvaluateMove(model, P2, {0, 0}, {0, 2}, std::nullopt); };
    // At even rolls the artillery deals 2 and takes 2, weighted 14 and 9 a point: 127 + 28 - 18 =
    // 137.
    const float even = 127 + 14 * 2 - 9 * 2;
    EXPECT_FLOAT_EQ(score(), even);
    artillery->Hp = 2;
    // Return fire of 2 would now use up the attacker's last 2 Hp, which costs 150 and gives -13.
    EXPECT_FLOAT_EQ(score(), even - 150);
    mech->Hp = 2;
    model.TacticalDrops(0, 2) = TacticalDropType::Healing;
    model.Boosts(0, 0) = model.Boosts(0, 2) = BoostType::Speed;
    // The damage now matches the mech's 2 Hp, which adds 90, and the 150 is no longer deducted
    // although the artillery is still at 2. The boost gained counts 0.55 and the one given up 0.45
    // of the same 72, a net 7.2. The total is 318.55.
    EXPECT_FLOAT_EQ(score(), even + 90 + 0.85f * (42 + 29) + 8 * 3 + 0.55f * 72 - 0.45f * 72);
}

TEST_F(MoveSearch, EveryGoalPullsWithItsWeight) {
    Put(P2, Mech, {0, 0});
    // Goals stay on the board, so each check covers the sum so far: 21, 34, 24 and on to about
    // 84.87.
    float expected = 12;
    const auto expectMore = [&](float more) {
        expected += more;
        EXPECT_FLOAT_EQ(EvaluateMove(model, P2, {0, 0}, {0, 1}, std::nullopt), expected);
    };
    model.Terrain(0, 1) = TerrainType::Hill;
    expectMore(9);
    model.Boosts(5, 5) = BoostType::Attack;
    expectMore(13);
    // The step to {0, 1} leads towards the other goals, but the distance to this tank grows from 9
    // to 10, hence the minus.
    Put(P1, Tank, {9, 0});
    expectMore(-10);
    model.TacticalDrops(1, 3) = TacticalDropType::Ammo;
    expectMore(5 + 8 * 58.0f / 120);
    model.SetAiObjective(GridPos{7, 7});
    expectMore(18);
    PutTile(SpecialTileType::VictoryGoal, {8, 8});
    expectMore(20);
    Put(P1, HQ, {11, 11});
    expectMore(14);
}

TEST_F(MoveSearch, AGateThatShortensTheWayIsSoughtAndEntered) {
    Put(P2, Mech, {0, 0});
    Put(P1, Tank, {11, 11});
    PutTile(SpecialTileType::JumpGate, {0, 2});
    PutTile(SpecialTileType::JumpGate, {10, 10});
    EXPECT_EQ(TryFindUsefulGateEntry(model, P2, {0, 0}), (GridPos{0, 2}));
    // On foot the tank is 22 cells away. By gate it is 2 to the near one and 2 from the far one,
    // which saves 18.
    EXPECT_EQ(CassianGateStrategicValue(model, {10, 10}, P2), 22 - 2 - 2);
    EXPECT_FLOAT_EQ(EvaluateMove(model, P2, {0, 0}, {0, 1}, GridPos{0, 2}), 12 + 10 + 42);
    const auto best = TryFindBestMove(model, P2, random);
    EXPECT_EQ(best->To, (GridPos{0, 2}));
    // Entering at {0, 2} comes out at {10, 10}, so the distance to the tank drops from 22 to 2.
    // Those 20 cells count 10 each and again 24 each, which makes 698 in all.
    EXPECT_NEAR(best->Score, 12 + 10 * 20 + 24 * 20 + 6, 0.011);
    model.Terrain(10, 10) = TerrainType::Water;
    EXPECT_EQ(CassianGateStrategicValue(model, {0, 2}, P2), 0);
}

TEST_F(MoveSearch, SkillNarrowsTheChoiceToTheBestMoves) {
    model.NewCustomMap(1, 14);
    EXPECT_FALSE(TryFindAiMove(model, P2, 1, random));
    PutOfficer(OfficerCatalog::SeleneKrynn, {0, 0});
    Put(P1, Tank, {0, 13});
    // Selene reaches columns 1 to 10 and scores better the closer she gets to the tank in column
    // 13. A pool of 4 therefore means columns 7 to 10, and the lowest is 11 - 4 = 7. A skill below
    // zero still gives a pool of 7.
    for (const auto& [skill, pool] : {std::pair{-1.0f, 7}, {0.25f, 6}, {0.5f, 4}, {0.75f, 2}, {1.0f, 1}}) {
        std::map<int, int> picksByColumn;
        for (int search = 0; search < 200; ++search) {
            ++picksByColumn[TryFindAiMove(model, P2, skill, random)->To.Col];
        }
        EXPECT_EQ(std::ssize(picksByColumn), pool);
        EXPECT_EQ(picksByColumn.begin()->first, 11 - pool);
    }
}

TEST_F(MoveSearch, MovesScoredOnceAnswerAsTwoFreshSearchesWould) {
    for (const GridPos cell : {GridPos{0, 0}, {2, 5}, {4, 4}, {7, 1}})
        Put(P2, Tank, cell);
    for (const GridPos cell : {GridPos{3, 5}, {5, 4}, {9, 9}})
        Put(P1, Soldier, cell);
    model.Boosts(6, 6) = BoostType::Attack;
    // Both generators start from one seed and run on through the three skills. If one way drew
    // more often than the other, the streams would part and later results could differ.
    core::SeededRandom fresh(5);
    core::SeededRandom reused(5);
    const LegalMoves moves(model, P2);
    for (const float skill : {0.0f, 0.5f, 1.0f}) {
        const auto best = TryFindBestMove(model, P2, fresh);
        const auto pick = TryFindAiMove(model, P2, skill, fresh);
        const auto bestAgain = moves.Best(reused);
        const auto pickAgain = moves.Pick(skill, reused);
        ASSERT_TRUE(best && pick && bestAgain && pickAgain);
        EXPECT_EQ(std::tie(best->From, best->To, best->Score),
                  std::tie(bestAgain->From, bestAgain->To, bestAgain->Score));
        EXPECT_EQ(std::tie(pick->From, pick->To, pick->Score),
                  std::tie(pickAgain->From, pickAgain->To, pickAgain->Score));
    }
}

TEST_F(MoveSearch, ASteadyBoardKeepsItsCountsUntilTheOutermostEnds) {
    Put(P1, Tank, {1, 1});
    model.Boosts(1, 1) = BoostType::Attack;
    PutTile(SpecialTileType::VictoryGoal, {8, 8});
    {
        const SteadyBoard outer(model);
        EXPECT_EQ(TeamBoostCount(model, P1, BoostType::Attack), 1);
        EXPECT_EQ(RemainingCombatUnits(model, P1), 1);
        EXPECT_EQ(TryFindNearestMissionObjective(model, P1, {0, 0}), (GridPos{8, 8}));
        { const SteadyBoard inner(model); }
        // Only to show what is kept: while a steady board is held, nothing may change.
        model.Board(1, 1) = nullptr;
        model.Specials(8, 8) = SpecialTileType::None;
        // The tank and the goal are gone, yet the old answers stand. The inner object has already
        // ended, so its end did not release them; that happens when outer leaves this block.
        EXPECT_EQ(TeamBoostCount(model, P1, BoostType::Attack), 1);
        EXPECT_EQ(RemainingCombatUnits(model, P1), 1);
        EXPECT_EQ(TryFindNearestMissionObjective(model, P1, {0, 0}), (GridPos{8, 8}));
    }
    EXPECT_EQ(TeamBoostCount(model, P1, BoostType::Attack), 0);
    EXPECT_EQ(RemainingCombatUnits(model, P1), 0);
    EXPECT_FALSE(TryFindNearestMissionObjective(model, P1, {0, 0}));
}

TEST_F(MoveSearch, KaelSavesHisBlitzkriegForCellsBeyondAMove) {
    const UnitPtr kael = PutOfficer(OfficerCatalog::KaelDraven, {0, 0}, Tank);
    model.Boosts(0, 1) = BoostType::Attack;
    model.Terrain(0, 3) = TerrainType::Stronghold;
    // The boost at {0, 1} is within an ordinary move, so the ability is spent on the stronghold
    // three cells away.
    EXPECT_EQ(TryFindBestKaelBlitzkriegMove(model, P2, random)->To, (GridPos{0, 3}));
    kael->KaelBlitzkriegReadyRound = 2;
    EXPECT_FALSE(TryFindBestKaelBlitzkriegMove(model, P2, random));
}

} // namespace
} // namespace zentara::rules
