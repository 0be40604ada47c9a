/*
 * Plays out the officers' special rules: their figures, timed arrivals and departures, abilities,
 * ranges and cooldowns. The tests put officers on the fixture's model, act through Use or Do and
 * then look at the result, the board and the fields kept on the unit. The side to move matters, so
 * a test passes or finishes a turn before the second player's officers act. Where entry or retreat
 * is timed, InitializeOfficerTimings has to run after the officer is placed and before rounds are
 * played.
 */
#include "RulesFixture.h"
#include "rules/AllianceOfficers.h"
#include "rules/Combat.h"
#include "rules/DiduriziOfficers.h"
#include "rules/JumpGates.h"
#include "rules/Movement.h"
#include "rules/OfficerGates.h"
#include "rules/OfficerTimings.h"
#include "rules/TurnEnd.h"
#include "rules/UnitEffects.h"

namespace zentara::rules {
namespace {

using enum UnitType;
using enum OfficerAbilityType;
using namespace OfficerCatalog;
using Officers = RulesTest;

TEST_F(Officers, TheCatalogueGivesEachTheirSettings) {
    const auto figures = [](std::string_view id) {
        const UnitStats stats = Create(id)->Stats();
        return std::array{stats.Attack, stats.Defence, stats.Move, stats.Hp};
    };
    EXPECT_EQ(figures(KaelDraven), (std::array{5, 4, 2, 9}));
    EXPECT_EQ(figures(SeleneKrynn), (std::array{1, 4, 10, 8}));
    EXPECT_EQ(figures(LyraSen), (std::array{4, 4, 3, 8}));
    // The index counts from zero, so 6 gives officer 7.
    EXPECT_EQ(Create(Id(true, 6))->RetreatStatusEnglish, "Didurizi-Offizier 7 withdraws from the mission.");
    // Ids are matched with their case. TryGetFemale must give no answer at all here, while the
    // next line unwraps its answer, because a known false is not the same as an unknown officer.
    EXPECT_FALSE(Create("Cassian-Veyr") || Create("") || TryGetFemale(Id(false, 7)));
    EXPECT_TRUE(*TryGetFemale(NyxVar) && !*TryGetFemale(JarekTal));
    EXPECT_EQ(Id(true, 8) + Name(false, -1), "");

    const UnitPtr aircraft = Put(P1, Aircraft, {0, 0});
    // An id made of a space and a no-break space counts as blank, so no officer is applied and the
    // aircraft keeps its transport role.
    aircraft->ApplyOfficer(OfficerUnitSettings{.OfficerId = " \u00A0"});
    EXPECT_TRUE(!aircraft->Officer && aircraft->Hp == 3 && aircraft->IsAircraftTransport());
    aircraft->ApplyOfficer(Create(SeleneKrynn));
    EXPECT_FALSE(aircraft->IsTransport());
}

TEST_F(Officers, EnterOnceTheirCellIsFreeAndRetreatEvenFromCargo) {
    const UnitPtr jarek = PutOfficer(JarekTal, {0, 0});
    // Both rounds must be set before InitializeOfficerTimings, which takes him off the board until
    // his entry is due.
    jarek->Officer->EntryRound = 2;
    jarek->Officer->RetreatRound = 4;
    InitializeOfficerTimings(model);
    EXPECT_FALSE(model.Board(0, 0));
    EXPECT_TRUE(HasAnyLegalMove(model, P1)) << "he is still to come";
    // The aircraft sits on his entry cell, so the arrival due in round 2 has to wait. Once it has
    // moved aside he comes in round 3.
    Put(P1, Aircraft, {0, 0});
    PlayUntilRound(2);
    EXPECT_FALSE(model.TryConsumeTimedOfficerArrival());
    model.Relocate({0, 0}, {0, 1});
    PlayUntilRound(3);
    EXPECT_EQ(model.TryConsumeTimedOfficerArrival(), jarek);

    // The aircraft flies back onto his cell and takes him aboard. He is still found there, and his
    // retreat must pull him out of the cargo. The retreat is handed over once, so a second consume
    // call finds nothing.
    ASSERT_TRUE(Do(MatchActionType::MoveUnit, {{0, 1}}, {{0, 0}}).Success);
    EXPECT_EQ(model.FindOfficer(JarekTal), jarek);
    PlayUntilRound(6);
    EXPECT_EQ(model.TryConsumeTimedOfficerRetreat(), jarek);
    EXPECT_FALSE(model.FindOfficer(JarekTal) || model.TryConsumeTimedOfficerRetreat());
}

TEST_F(Officers, ElaraDropsRingByRingAndReturnsWithFreshSoldiers) {
    const UnitPtr elara = PutOfficer(ElaraVoss, {0, 1}, Aircraft);
    InitializeOfficerTimings(model);
    // Her entry cell {0, 1} is already recorded, so this move must come after the timings are set
    // up.
    model.Relocate({0, 1}, {0, 0});
    model.Terrain(1, 1) = TerrainType::Water;
    // She needs four free cells within two steps. Without {0, 1} and the water at {1, 1} there are
    // three: {1, 0}, {0, 2} and {2, 0}. Once the water is gone there are exactly four.
    EXPECT_FALSE(Use(DeployElaraInfantry, {0, 0}).Success) << "her entry cell does not count";
    model.Terrain(1, 1) = TerrainType::None;

    const MatchActionResult result = Use(DeployElaraInfantry, {0, 0});
    EXPECT_EQ(result.AffectedCount, 4);
    EXPECT_TRUE(result.DestroyedUnitIds.empty());
    Cells soldiers;
    for (const int id : {2, 3, 4, 5}) {
        soldiers.push_back(model.TryFindUnitById(id).value());
    }
    EXPECT_EQ(soldiers, (Cells{{1, 0}, {0, 2}, {1, 1}, {2, 0}}));
    PlayUntilRound(3);
    EXPECT_FALSE(model.IsUnitOnBoard(elara));
    PlayUntilRound(4);
    EXPECT_TRUE(model.Board(0, 1) == elara && elara->CargoCount() == 4 && !elara->OfficerRetreated);
}

TEST_F(Officers, MarcusStrikesEveryThirdRoundThreeTimes) {
    const UnitPtr marcus = PutOfficer(MarcusRhen, {0, 0});
    const UnitPtr target = Put(P2, Tank, {9, 9});
    // A float of this size does not change when 3 is subtracted, so the target outlasts the whole
    // loop.
    target->Hp = 1e30f;
    InitializeOfficerTimings(model);
    std::vector<int> strikeRounds;
    // The loop header raises round and plays the model up to it, so the two stay equal. A strike
    // is tried in each round, and refused ones are not recorded.
    for (int round = 1; round <= 12; PlayUntilRound(++round)) {
        const MatchActionResult result = Use(MarcusAirStrike, {0, 0}, {{9, 9}});
        if (result.Success) {
            strikeRounds.push_back(round);
            EXPECT_FALSE(result.RequiresTurnCompletion);
            EXPECT_TRUE(result.AirStrike.Damage >= 1 && result.AirStrike.Damage <= 3);
        }
    }
    EXPECT_EQ(strikeRounds, (std::vector{1, 4, 7}));

    // The wait of three rounds would have allowed a fourth strike in round 10, but the limit
    // stopped it. A limit of 0 lifts it, so he can strike again.
    marcus->Officer->AirStrikeLimit = 0;
    const UnitPtr kael = PutOfficer(KaelDraven, {8, 8});
    kael->Hp = 1.5f;
    Rig([](core::Random& next) { return next.Range(1, 4) == 3; });
    const AirStrikeResolution strike = Use(MarcusAirStrike, {0, 0}, {{8, 8}}).AirStrike;
    // An air strike reports a retreating officer as both defeated and retreated, whereas ground
    // combat leaves its defeat flag false.
    EXPECT_TRUE(strike.Damage == 2 && strike.TargetDefeated && strike.TargetRetreated && !model.Board(8, 8));
    EXPECT_EQ(model.TryConsumeTimedOfficerRetreat(), kael);
}

TEST_F(Officers, TaliaAttacksFromHidingAndRetreatsEvenAfterAUnitAbility) {
    const UnitPtr talia = PutOfficer(TaliaRourke, {0, 0});
    Put(P1, Soldier, {9, 9});
    Put(P2, Tank, {0, 1});
    ASSERT_TRUE(Use(ActivateTaliaHide, {0, 0}).Success);
    EXPECT_FALSE(IsLegal(model, {0, 1}, {0, 0}));
    PlayUntilRound(2);
    EXPECT_EQ(TaliaHiddenRoundsRemaining(model, talia), 4);

    // Fortify spends the side's ability for this turn, so the drone is refused. The attack from
    // hiding is not an ability and goes through, and the retreat it calls for is allowed all the
    // same, up to three cells.
    ASSERT_TRUE(Use(UnitAbilityType::Fortify, {9, 9}).Success);
    EXPECT_EQ(Use(TaliaDroneAttack, {0, 0}).Error,
              "A unit ability was already used this turn; another unit must move.");
    EXPECT_TRUE(Do(MatchActionType::StrategicAttack, {{0, 0}}, {{0, 1}}).RequiresTaliaRetreat);
    EXPECT_EQ(TaliaHideCooldownRemaining(model, talia), 3);
    EXPECT_EQ(Use(TaliaRetreat, {0, 0}, {{4, 0}}).Error, "The officer ability is not legal.");
    EXPECT_EQ(Use(TaliaRetreat, {0, 0}, {{3, 0}}).FinalPosition(), (GridPos{3, 0}));
}

TEST_F(Officers, TaliasDroneAndSelenesAuraReachFiveCells) {
    PutOfficer(TaliaRourke, {0, 0});
    PutOfficer(SeleneKrynn, {10, 0});
    // This tank is five cells from both Talia and Selene and the next one six from each, so the
    // pair shows both limits at once.
    Put(P2, Tank, {5, 0});
    Put(P2, Tank, {5, 1});
    EXPECT_EQ(Use(TaliaDroneAttack, {0, 0}).AffectedCount, 1);
    EXPECT_FALSE(Use(TaliaDroneAttack, {0, 0}).Success);
    FinishTurn();
    EXPECT_EQ((std::array{DefenceBonus(model, {5, 0}), DefenceBonus(model, {5, 1})}), (std::array{-1, 0}));
    EXPECT_EQ((std::array{AttackBonus(model, {5, 0}), AttackBonus(model, {5, 1})}), (std::array{1, 0}));
    FinishTurn();
    EXPECT_EQ(AttackBonus(model, {5, 0}), 0);
}

TEST_F(Officers, JarekOrdersGroundUnitsWithinTwoCells) {
    const UnitPtr jarek = PutOfficer(JarekTal, {0, 0}, Tank);
    Put(P1, Aircraft, {0, 1});
    Put(P1, HQ, {1, 0});
    Put(P2, Mech, {1, 1});
    Put(P1, Mech, {0, 3});
    const UnitPtr soldier = Put(P1, Soldier, {0, 2});
    // He may order himself and the soldier. The aircraft, the HQ, the enemy mech and the mech
    // three cells away each drop out for a different reason.
    EXPECT_EQ(model.Cells().Where([&](GridPos cell) {
        return IsValidJarekBreachingOrderTarget(model, {0, 0}, cell, jarek);
    }),
              (Cells{{0, 0}, {0, 2}}));
    EXPECT_TRUE(Use(JarekBreachingOrder, {0, 0}, {{0, 2}}).Success && soldier->JarekBreachingOrder);
    EXPECT_EQ(JarekBreachingOrderCooldownRemaining(model, jarek), 4);
}

TEST_F(Officers, LyraOpensOneConnectionWhichCassianCanTakeOrDestroy) {
    const UnitPtr lyra = PutOfficer(LyraSen, {0, 0});
    PutOfficer(CassianVeyr, {0, 5});
    PutTile(SpecialTileType::JumpGate, {6, 5});
    EXPECT_FALSE(Use(CreateLyraGate, {0, 0}, {{6, 5}}).Success);
    ASSERT_TRUE(Use(CreateLyraGate, {0, 0}, {{11, 11}}).Success);
    EXPECT_EQ(TryGetOpenJumpGateExit(model, {11, 11}, P1), (GridPos{0, 0}));
    // Opening the gate carried Lyra to {11, 11}. She steps aside to show that no second gate is
    // allowed while the connection stands, and that naming its far end {0, 0} is enough to remove
    // it.
    model.Relocate({11, 11}, {11, 10});
    EXPECT_FALSE(CanPlaceLyraGate(model, {11, 10}, lyra));
    ASSERT_TRUE(Use(RemoveLyraGate, {11, 10}, {{0, 0}}).Success);
    model.Relocate({11, 10}, {0, 0});
    ASSERT_TRUE(Use(CreateLyraGate, {0, 0}, {{11, 11}}).Success);

    FinishTurn();
    EXPECT_FALSE(Use(CassianCaptureGate, {0, 5}, {{6, 5}}).Success) << "six cells away";
    ASSERT_TRUE(Use(CassianCaptureGate, {0, 5}, {{0, 0}}).Success);
    // Access is read at the other end, because taking {0, 0} must hand over both. Destroying one
    // end likewise closes the connection, while the separate gate at {6, 5} stays.
    EXPECT_EQ(model.GetSpecialSettings({11, 11}).Access, SpecialFactionAccess::Player2);
    ASSERT_TRUE(Use(CassianDestroyGate, {0, 5}, {{0, 0}}).Success);
    EXPECT_FALSE(HasLyraGateConnection(model));
    EXPECT_TRUE(IsJumpGate(model, {6, 5}));
}

TEST_F(Officers, ConversionAndTakeoverGetLessLikelyWithDistance) {
    const UnitPtr cassian = PutOfficer(CassianVeyr, {0, 0});
    const UnitPtr mara = PutOfficer(MaraVex, {1, 0});
    std::vector<int> conversion;
    std::vector<int> takeover;
    for (int column = 1; column < 12; ++column) {
        Put(P1, Tank, {0, column});
        PutTile(SpecialTileType::Hospital, {1, column}).Access = SpecialFactionAccess::Player1;
        conversion.push_back(ChancePercent(CassianConversionChance(model, {0, 0}, {0, column}, cassian)));
        takeover.push_back(ChancePercent(MaraTakeoverChance(model, {1, 0}, {1, column}, mara)));
    }
    // Conversion holds 50 percent up to 3 cells, 25 up to 5 and 10 up to 9, then nothing. Takeover
    // holds 25 up to 5 and 15 up to 10.
    EXPECT_EQ(conversion, (std::vector{50, 50, 50, 25, 25, 10, 10, 10, 10, 0, 0}));
    EXPECT_EQ(takeover, (std::vector{25, 25, 25, 25, 25, 15, 15, 15, 15, 15, 0}));
    // Officers cannot be won over, although 50 and 25 percent would apply at these distances.
    // Chances are not negative, so a sum of 0 means that both are 0.
    PutOfficer(JarekTal, {1, 1});
    EXPECT_EQ(CassianConversionChance(model, {0, 0}, {1, 1}, cassian) + MaraTakeoverChance(model, {1, 0}, {1, 1}, mara),
              0);
}

TEST_F(Officers, CassianLeavesAFreezeAndMaraClearsIt) {
    model.PassTurn();
    const UnitPtr cassian = PutOfficer(CassianVeyr, {0, 0});
    PutOfficer(MaraVex, {1, 0});
    const UnitPtr first = Put(P1, Tank, {0, 1});
    const UnitPtr second = Put(P1, Tank, {1, 1});
    first->NyxFrozenUntilRound = second->NyxFrozenUntilRound = 9;
    RigChance(false);
    const MatchActionResult failed = Use(CassianConvertUnit, {0, 0}, {{0, 1}});
    // Success says that the attempt was carried out, Outcome whether it worked. The cooldown
    // starts after a failure too, which is why the ready round is reset by hand below.
    EXPECT_TRUE(failed.Success && !failed.Outcome && failed.ChancePercent == 50);
    EXPECT_EQ(CassianConversionCooldownRemaining(model, cassian), 3);

    cassian->CassianConversionReadyRound = 0;
    RigChance(true);
    EXPECT_EQ(Use(CassianConvertUnit, {0, 0}, {{0, 1}}).OwnerChanges, (std::vector<UnitOwnerChange>{{3, P1, P2}}));
    RigChance(true);
    EXPECT_TRUE(Use(MaraTakeover, {1, 0}, {{1, 1}}).Outcome);
    EXPECT_TRUE(IsNyxFrozen(model, first) && !IsNyxFrozen(model, second));

    PutTile(SpecialTileType::Factory, {3, 3}).Access = SpecialFactionAccess::Player1;
    model.FactoryHasOrder(3, 3) = true;
    RigChance(true);
    EXPECT_TRUE(Use(MaraTakeover, {1, 0}, {{3, 3}}).Outcome);
    // The order pending in the factory goes over to the new owner along with the building.
    EXPECT_EQ(model.FactoryOrderOwner(3, 3), P2);
}

TEST_F(Officers, KaelRushesFiveStepsAndVarekCallsArtilleryOnce) {
    model.NewScenario(8, 8);
    model.PassTurn();
    const UnitPtr kael = PutOfficer(KaelDraven, {0, 0}, Tank);
    // With path movement the forest counts two, so this fifth cell costs 6 and is out of reach,
    // while five plain steps to {5, 0} fit.
    model.Terrain(0, 5) = TerrainType::Forest;
    EXPECT_FALSE(Use(KaelBlitzkrieg, {0, 0}, {{0, 5}}).Success);
    EXPECT_EQ(Use(KaelBlitzkrieg, {0, 0}, {{5, 0}}).FinalPosition(), (GridPos{5, 0}));
    EXPECT_EQ(KaelBlitzkriegCooldownRemaining(model, kael), 5);

    PutOfficer(VarekThorne, {7, 7});
    EXPECT_EQ(Use(VarekArtillery, {7, 7}).CreatedUnitIds, (Ids{3, 4, 5}));
    EXPECT_EQ((Ids{model.Board(6, 7)->UnitId, model.Board(7, 6)->UnitId, model.Board(5, 7)->UnitId}), (Ids{3, 4, 5}));
    // There is room around {3, 3}, so a lack of free cells cannot explain the second refusal.
    model.Relocate({7, 7}, {3, 3});
    EXPECT_FALSE(Use(VarekArtillery, {3, 3}).Success);
}

TEST_F(Officers, NyxsFreezeSkipsTwoTurnsWithoutLosingTheMatch) {
    Put(P1, HQ, {0, 0});
    Put(P1, Mech, {0, 1});
    Put(P2, HQ, {11, 11});
    PutOfficer(NyxVar, {9, 9});
    FinishTurn(true);
    EXPECT_EQ(Use(NyxFreeze, {9, 9}).AffectedCount, 2);
    FinishTurn(true);
    // The freeze from round 1 holds both P1 units through rounds 2 and 3 and is over in round 4.
    // Having no legal move in that time must not end the match.
    EXPECT_TRUE(!model.GameOver() && ShouldSkipFrozenTurn(model, P1));
    PlayUntilRound(3);
    EXPECT_TRUE(ShouldSkipFrozenTurn(model, P1));
    PutTile(SpecialTileType::Factory, {5, 5});
    EXPECT_FALSE(ShouldSkipFrozenTurn(model, P1)) << "an order is still possible";
    PlayUntilRound(4);
    EXPECT_FALSE(HasNyxFrozenUnit(model, P1));
}

TEST_F(Officers, NyxsGhostsSurviveASaveAndFallToATouch) {
    model.NewCustomMap(1, 6);
    model.PassTurn();
    PutOfficer(NyxVar, {0, 5});
    Put(P1, Mech, {0, 0});
    // Nyx and the mech leave columns 1 to 4 free, and ghosts fill them. They are not combat units,
    // so P2 still counts one.
    EXPECT_EQ(Use(NyxGhosts, {0, 5}).AffectedCount, 4);
    EXPECT_EQ(RemainingCombatUnits(model, P2), 1);
    FinishTurn();
    // An edit that changes nothing still takes the match through its saved state, and the ghosts
    // must come back as ghosts.
    EditState([](auto&) {});
    EXPECT_EQ(Do(MatchActionType::RemoveNyxGhost, {{0, 0}}, {{0, 2}}).DestroyedUnitIds.size(), 1u);
    EXPECT_TRUE(model.Board(0, 0) && model.Board(0, 1) && !model.Board(0, 2));
}

} // namespace
} // namespace zentara::rules
