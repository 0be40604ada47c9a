/*
 * Checks which moves are legal, how an attack is settled and what the unit abilities leave behind.
 * The three suites share one fixture, and its model is the state they act on. Queries such as
 * IsLegal and LegalTargets are asked directly, while Do and Use carry out an action and hand back
 * a result whose flags, ids and Hp changes are compared. Steps within a test can build on each
 * other, so their order matters: an attacker that wins stands on the target cell for its next
 * attack.
 */
#include "RulesFixture.h"
#include "rules/Combat.h"
#include "rules/Movement.h"
#include "rules/UnitAbilities.h"
#include "rules/UnitEffects.h"

namespace zentara::rules {
namespace {

using enum UnitType;
using Movement = RulesTest;
using Combat = RulesTest;
using UnitAbilities = RulesTest;

TEST_F(Movement, TheTargetTerrainDecidesHowFarAUnitGoes) {
    struct Case {
        UnitType type;
        TerrainType terrain;
        bool attack;
        int farthest;
    };
    const Case cases[]{
        {Mech, TerrainType::None, false, 2},      {Mech, TerrainType::Road, false, 3},
        {Mech, TerrainType::Forest, false, 1},    {Mech, TerrainType::Stronghold, true, 2},
        {Mech, TerrainType::Water, false, 0},     {Tank, TerrainType::Swamp, false, 0},
        {Scout, TerrainType::Hill, false, 3},     {Artillery, TerrainType::Hill, true, 2},
        {Artillery, TerrainType::None, false, 1}, {HQ, TerrainType::Forest, true, 1},
        {HQ, TerrainType::None, false, 0},        {Aircraft, TerrainType::Road, false, 5},
        {Aircraft, TerrainType::None, true, 2},   {Aircraft, TerrainType::Stronghold, false, 0},
    };
    for (const bool paths : {false, true}) {
        for (const Case& c : cases) {
            for (int distance = 1; distance <= 7; ++distance) {
                // Both ways of measuring must agree here, because the row is one straight line and
                // just the target cell is altered. The board is rebuilt for each distance, so
                // nothing stays from the last one.
                paths ? model.NewScenario(1, 8) : model.NewCustomMap(1, 8);
                const GridPos to{0, distance};
                Put(P1, c.type, {0, 0});
                model.Terrain[to] = c.terrain;
                if (c.attack) {
                    Put(P2, Tank, to);
                }
                SCOPED_TRACE(testing::Message() << "case " << &c - cases << " at " << distance << ", paths " << paths);
                EXPECT_EQ(IsLegal(model, {0, 0}, to), distance <= c.farthest);
                const Cells targets = LegalTargets(model, {0, 0});
                // The count must be 1 or 0 to equal the bool, so a target listed twice fails as
                // well.
                EXPECT_EQ(std::count(targets.begin(), targets.end(), to), distance <= c.farthest);
            }
        }
    }
}

TEST_F(Movement, PathsGoAroundUnitsAndWaterAndPayForRoughGround) {
    model.NewScenario(3, 3);
    const UnitPtr mech = Put(P1, Mech, {0, 0});
    Put(P2, Tank, {0, 1});
    model.Terrain(1, 0) = TerrainType::Forest;
    model.Terrain(1, 1) = TerrainType::Water;
    // The tank blocks the direct way, so the path runs down, along the bottom row and up again.
    // That is six steps, and the forest at {1, 0} counts two, which makes 7.
    EXPECT_EQ(ScenarioTravelCost(model, {0, 0}, {0, 2}, mech), 7);
    EXPECT_EQ(ScenarioTravelCost(model, {0, 0}, {1, 1}, mech), UnreachableCost);
    // The forest uses up the mech's allowance of 2, so {2, 0} is too dear. Without path movement a
    // distance of 2 is enough, and both {2, 0} and {0, 2} behind the tank come into reach.
    EXPECT_EQ(LegalTargets(model, {0, 0}), (Cells{{0, 1}, {1, 0}}));

    EditState([](auto& state) { state.UsesPathMovement = false; });
    EXPECT_EQ(LegalTargets(model, {0, 0}), (Cells{{0, 1}, {0, 2}, {1, 0}, {2, 0}}));
}

TEST_F(Movement, BoostsAndDebuffsChangeEveryAllowanceButSelenes) {
    const UnitPtr mech = Put(P2, Mech, {0, 0});
    PutOfficer(OfficerCatalog::SeleneKrynn, {1, 0});
    PutGhost({5, 5});
    model.Boosts(1, 0) = model.Boosts(5, 5) = BoostType::Speed;
    model.Terrain(0, 0) = TerrainType::Road;
    model.Terrain(1, 10) = TerrainType::Water;
    EXPECT_EQ(MoveValue(model, {0, 0}), 4);
    // Of the three expiry rounds, 1 is already over in round 1, so two debuffs count and the value
    // drops from 4 to 2.
    mech->TacticalMoveDebuffExpiries = {1, 2, 2};
    EXPECT_EQ(MoveValue(model, {0, 0}), 2);
    // Ten cells is Selene's own allowance. Neither the water nor the speed boosts change it, so
    // eleven is too far.
    EXPECT_TRUE(IsLegal(model, {1, 0}, {1, 10}));
    EXPECT_FALSE(IsLegal(model, {1, 0}, {1, 11}));
    EXPECT_TRUE(LegalTargets(model, {5, 5}).empty());
}

TEST_F(Movement, AnHqIsShieldedByThreeUnitsCargoIncluded) {
    Put(P1, Mech, {0, 0});
    Put(P2, HQ, {0, 1});
    Put(P2, Tank, {9, 9});
    PutGhost({9, 8});
    const UnitPtr aircraft = Put(P2, Aircraft, {9, 7});
    // The tank and the aircraft make two, and the ghost does not count. The soldier loaded next is
    // the third and closes the HQ to attack.
    EXPECT_TRUE(IsLegal(model, {0, 0}, {0, 1}));
    aircraft->TryLoadCargo(model.CreateUnit(P2, Soldier));
    EXPECT_FALSE(IsLegal(model, {0, 0}, {0, 1}));
}

TEST_F(Movement, AnAircraftLoadsCarriesAndDropsAUnit) {
    Put(P1, Aircraft, {0, 0});
    Put(P1, HQ, {1, 0});
    Put(P1, Aircraft, {2, 0});
    Put(P2, Scout, {0, 3});
    const UnitPtr soldier = Put(P1, Soldier, {0, 2});
    soldier->SoldierFortified = true;
    EXPECT_FALSE(IsLegal(model, {0, 0}, {1, 0}));
    EXPECT_FALSE(IsLegal(model, {0, 0}, {2, 0}));

    const MatchActionResult loaded = Do(MatchActionType::MoveUnit, {{0, 0}}, {{0, 2}});
    EXPECT_TRUE(loaded.Success && !loaded.RequiresAircraftDrop && loaded.DestroyedUnitIds.empty());
    EXPECT_FALSE(soldier->SoldierFortified);
    EXPECT_FALSE(IsLegal(model, {0, 2}, {0, 3})) << "a loaded aircraft never attacks";
    // A drop needs a free side neighbour of the landing cell. Around {0, 4} these are the scout at
    // {0, 3} and now two water cells, so the loaded aircraft may not fly there.
    model.Terrain(0, 5) = model.Terrain(1, 4) = TerrainType::Water;
    EXPECT_FALSE(IsLegal(model, {0, 2}, {0, 4})) << "nowhere to drop";

    EXPECT_TRUE(Do(MatchActionType::MoveUnit, {{0, 2}}, {{3, 2}}).RequiresAircraftDrop);
    EXPECT_EQ(TryFindDropField(model, {3, 2}), (GridPos{2, 2}));
    // The diagonal cell is refused and the soldier stays aboard, so the drop can be tried again.
    EXPECT_EQ(Do(MatchActionType::UnloadAircraft, {{3, 2}}, {{4, 3}}).Error, "The aircraft drop is not legal.");
    EXPECT_EQ(Do(MatchActionType::UnloadAircraft, {{3, 2}}, {{3, 3}}).FinalPosition(), (GridPos{3, 3}));
    EXPECT_EQ(model.Board(3, 3), soldier);
}

TEST_F(Combat, DamageFollowsRollsTerrainAndTheBreachingOrder) {
    struct Case {
        std::vector<int> rolls;
        TerrainType terrain;
        bool order;
        float dealt;
        float taken;
    };
    // The first roll helps the attacker, the second the defender. On open ground even rolls deal
    // 2, 1 and -1 deal 4, and -1 and 1 still deal 1. In forest even 1 and 0 deal just 2, but with
    // the order even rolls deal 3 there and in a stronghold.
    const Case cases[]{
        {{0, 0}, TerrainType::None, false, 2, 2},  {{1, -1}, TerrainType::None, false, 4, 2},
        {{-1, 1}, TerrainType::None, false, 1, 2}, {{1, 0}, TerrainType::Forest, false, 2, 2},
        {{0, 0}, TerrainType::Forest, true, 3, 2}, {{0, 0}, TerrainType::Stronghold, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The board is not reset between cases. New units go onto the same cells, so the expected
        // ids are read from them, and the terrain and the order are set again each time.
        const UnitPtr artillery = Put(P1, Artillery, {0, 0});
        const UnitPtr mech = Put(P2, Mech, {0, 2});
        artillery->JarekBreachingOrder = c.order;
        model.Terrain(0, 2) = c.terrain;
        RigRolls(c.rolls);
        const MatchActionResult result = Do(MatchActionType::StrategicAttack, {{0, 0}}, {{0, 2}});
        EXPECT_EQ(result.HpChanges,
                  (std::vector<UnitHpChange>{{artillery->UnitId, 4, 4 - c.taken}, {mech->UnitId, 5, 5 - c.dealt}}));
        EXPECT_FALSE(artillery->JarekBreachingOrder || result.AttackerWon);
    }
}

TEST_F(Combat, TheWinnerMovesInAndARetreatingOfficerIsNotDefeated) {
    const UnitPtr artillery = Put(P1, Artillery, {0, 0});
    const UnitPtr scout = Put(P2, Scout, {0, 2});
    MatchActionResult result = Do(MatchActionType::StrategicAttack, {{0, 0}}, {{0, 2}});
    EXPECT_TRUE(result.AttackerWon && result.DefenderDefeated && result.DefenderReturnedFire);
    EXPECT_EQ(result.DestroyedUnitIds, Ids{scout->UnitId});
    EXPECT_EQ(artillery->Hp, 4);

    const UnitPtr kael = PutOfficer(OfficerCatalog::KaelDraven, {0, 3});
    kael->Hp = 1;
    // The artillery won its first fight and moved in, so this attack starts from {0, 2}. An
    // officer who runs out of Hp withdraws instead: the attacker wins, but the defeat flag stays
    // false.
    result = Do(MatchActionType::StrategicAttack, {{0, 2}}, {{0, 3}});
    EXPECT_TRUE(result.AttackerWon && !result.DefenderDefeated && kael->OfficerRetreated);
    EXPECT_EQ(kael->Hp, RetreatedOfficerHp);

    Put(P2, Tank, {0, 4});
    artillery->Hp = 1;
    EXPECT_TRUE(Do(MatchActionType::StrategicAttack, {{0, 3}}, {{0, 4}}).AttackerDefeated);
    EXPECT_FALSE(model.IsUnitOnBoard(artillery));
}

TEST_F(Combat, VarekStrikesTwiceAndAFrozenDefenderHoldsFire) {
    // Varek belongs to P2, so P1's turn has to be passed before he can act.
    model.PassTurn();
    const UnitPtr varek = PutOfficer(OfficerCatalog::VarekThorne, {0, 0});
    const UnitPtr tank = Put(P1, Tank, {0, 1});
    tank->NyxFrozenUntilRound = 2;
    // Each strike takes two rolls. 1 and -1 take 3 of the tank's 6 Hp, 1 and 0 take 2 more, and 1
    // is left.
    RigRolls({1, -1, 1, 0});
    const MatchActionResult result = Do(MatchActionType::StrategicAttack, {{0, 0}}, {{0, 1}});
    EXPECT_TRUE(result.SecondAttack && !result.DefenderReturnedFire);
    EXPECT_EQ(tank->Hp, 6 - 3 - 2);
    EXPECT_EQ(varek->Hp, 8);
}

TEST_F(Combat, SeleneEvadesAfterTheRollsAndAGhostVanishesWithoutAny) {
    const UnitPtr tank = Put(P1, Tank, {0, 0});
    const UnitPtr selene = PutOfficer(OfficerCatalog::SeleneKrynn, {0, 1});
    // Evasion has to be tried first: it leaves Selene at 8, and the hit that follows takes her to
    // 7. The trial below makes its draws in the order combat does, two rolls and then the evasion
    // chance.
    for (const bool evades : {true, false}) {
        Rig([&](core::Random& next) {
            return next.Range(-1, 2) == 0 && next.Range(-1, 2) == 0 && (next.Value() < 0.5f) == evades;
        });
        ResolveDirectCombat(model, {0, 0}, {0, 1}, random);
        EXPECT_EQ(selene->Hp, evades ? 8 : 7);
    }
    PutGhost({1, 0});
    // The copy still equals random afterwards if nothing was drawn, which shows that the ghost
    // falls without a roll. The tank also stays on its cell instead of moving in.
    const core::SeededRandom before = random;
    ResolveDirectCombat(model, {0, 0}, {1, 0}, random);
    EXPECT_TRUE(random == before && !model.Board(1, 0) && model.Board(0, 0) == tank);
}

TEST_F(UnitAbilities, EachLeavesItsModifiersForTwoRounds) {
    using Modifiers = std::array<int, 3>;
    const auto modifiers = [&](const UnitPtr& unit) {
        return Modifiers{TacticalAttackModifier(model, unit), TacticalDefenceModifier(model, unit),
                         TacticalMoveModifier(model, unit)};
    };
    struct Case {
        UnitAbilityType ability;
        GridPos target;
        GridPos tooFar;
        Modifiers actor;
        Modifiers victim;
    };
    // A diagonal step counts as one: {5, 5} is five away and allowed, {5, 6} is six. For Melee and
    // Shield {1, 1} is one away and {0, 2} is two.
    const Case cases[]{
        {UnitAbilityType::MarkTarget, {5, 5}, {5, 6}, {}, {0, -1, 0}},
        {UnitAbilityType::Suppression, {5, 5}, {5, 6}, {}, {-1, 0, -1}},
        {UnitAbilityType::Melee, {1, 1}, {0, 2}, {1, 0, 0}, {0, -1, 0}},
        {UnitAbilityType::Shield, {1, 1}, {0, 2}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        model.NewCustomMap(8, 8);
        const UnitPtr actor = Put(P1, RequiredUnitType(c.ability), {0, 0});
        const UnitPtr victim = Put(P2, Tank, c.target);
        Put(P2, Tank, c.tooFar);
        // The refused attempt comes first and must not use up the ability, or the next line would
        // fail.
        EXPECT_EQ(Use(c.ability, {0, 0}, c.tooFar).Error, "The unit ability is not legal.");
        EXPECT_EQ(Use(c.ability, {0, 0}, c.target).AffectedCount, 1);
        PlayUntilRound(2);
        EXPECT_EQ(modifiers(actor), c.actor);
        EXPECT_EQ(modifiers(victim), c.victim);
        EXPECT_FALSE(IsUnitAbilityReady(model, actor));
        // What was applied in round 1 still holds in round 2 and is gone in round 3, when the
        // ability is ready again.
        PlayUntilRound(3);
        EXPECT_EQ(modifiers(victim), Modifiers{});
        EXPECT_TRUE(IsUnitAbilityReady(model, actor));
    }
}

TEST_F(UnitAbilities, OneATurnAndAnotherUnitMustMove) {
    Put(P1, Tank, {1, 1});
    EXPECT_FALSE(Use(UnitAbilityType::SupportFire, {1, 1}).Success) << "nobody to support";
    Put(P1, Soldier, {1, 2});
    Put(P1, Scout, {0, 1});
    Put(P1, Scout, {0, 0});
    const MatchActionResult result = Use(UnitAbilityType::SupportFire, {1, 1});
    EXPECT_EQ(result.AffectedCount, 2);
    EXPECT_FALSE(result.RequiresTurnCompletion);
    // The limit of one ability a turn holds for the whole side, so the soldier is refused. The
    // tank that acted may not move either, which leaves the turn to be completed by another unit.
    EXPECT_FALSE(Use(UnitAbilityType::Fortify, {1, 2}).Success);
    EXPECT_TRUE(LegalTargets(model, {1, 1}).empty());

    PlayUntilRound(2);
    EXPECT_TRUE(Use(UnitAbilityType::Fortify, {1, 2}).Success);
    EXPECT_EQ(DefenceBonus(model, {1, 2}), 2);
    PlayUntilRound(4);
    // Unlike the two-round modifiers, the fortification from round 2 still stands in round 4 and
    // blocks a second use. It ends when the soldier moves.
    EXPECT_FALSE(Use(UnitAbilityType::Fortify, {1, 2}).Success) << "still fortified";
    Do(MatchActionType::MoveUnit, {{1, 2}}, {{1, 3}});
    EXPECT_EQ(DefenceBonus(model, {1, 3}), 0);
}

} // namespace
} // namespace zentara::rules
