/*
 * Stages short duels to check officers' weapons and special abilities through expected damage,
 * shot counts, positions and outcomes. A test sets up fighters, obstacles and inputs on a rig,
 * moves time on with Run or Step, then reads the resulting state. Since the abilities depend on
 * fight time, how long a test has run decides whether its next shot is usual or special.
 */
#include "DuelRig.h"

#include <gtest/gtest.h>

namespace zentara::arena {
namespace {

using namespace rules::OfficerCatalog;
using support::Officer;
using enum rules::UnitType;

// Seconds into the fight at which a special is ready; running this long again after a special shot
// readies the next one.
constexpr double UntilArmed = 6;

/// The officer attacks a mech that survives everything.
struct OfficerRig : DuelRig {
    explicit OfficerRig(std::string_view officerId) : DuelRig(Officer(officerId), {Mech}) { defender.hp = 100; }

    float WeaponDamage() const { return attacker.config.damage; }
};

TEST(OfficerWeapons, ArmSixSecondsIntoTheFightAndSixAfterEachUse) {
    using enum ShotKind;
    const std::tuple<std::string_view, ShotKind, ShotKind> weapons[] = {
        {CassianVeyr, CassianNet, CassianLargeUlvaneNet},
        {DariusKane, DariusShot, DariusInterceptorShot},
        {JarekTal, JarekShot, JarekBreacherShot},
        {KaelDraven, KaelShot, KaelRamShot},
        {MaraVex, MaraShot, MaraTakeoverShot},
        {NyxVar, NyxShot, NyxSignalShot}};
    for (const auto& [id, usual, special] : weapons) {
        OfficerRig rig(id);
        // Times are counted from the start while Run takes a duration, hence the subtraction. The
        // special fired at 6.5 is ready again at 12.5, so 12.0 still gives the usual shot and 13.0
        // the special.
        for (const auto& [time, kind] : {std::pair{5.5, usual}, {6.5, special}, {12.0, usual}, {13.0, special}}) {
            rig.Run(time - rig.now);
            rig.state.bullets.clear();
            rig.Fire();
            // Phantoms go first, as one of them could otherwise stand at index 0 in place of the
            // shot being checked.
            std::erase_if(rig.state.bullets, [](const Bullet& bullet) { return bullet.kind == NyxPhantom; });
            EXPECT_EQ(rig.state.bullets.at(0).kind, kind) << id << " at " << time;
        }
    }
}

TEST(OfficerWeapons, ScaleWithTheOfficersStatistics) {
    const auto unit = support::MakeUnit(rules::Player::P2, {Aircraft, SeleneKrynn});
    unit->Officer->Move = 99;
    unit->Officer->Attack = 2 * rules::UnitRules::For(Soldier).Attack + 1;
    const ArenaUnitConfig config = ArenaConfig(*unit);
    EXPECT_EQ(config.speed, 6);
    EXPECT_EQ(config.damage, 2);
    EXPECT_EQ(config.shots, 9);
}

TEST(Darius, AlternatesBarrelsAndHisInterceptorFindsAnotherRow) {
    OfficerRig rig(DariusKane);
    // With the target 70 off the row, the straight shots miss. Three runs of two seconds then
    // reach the sixth second, so the last shot is the interceptor, which must find the other row.
    rig.defender.position.y -= 70;
    for (const float barrel : {18.0f, 30.0f, 18.0f}) {
        rig.Fire();
        EXPECT_EQ(rig.state.bullets.back().position.y - rig.attacker.position.y, barrel);
        rig.Run(2);
    }
    EXPECT_EQ(rig.hits.attacker, 0);
    EXPECT_GT(rig.DamageOfOneShot(), 0);
}

TEST(Jarek, BreachesOneObstacleAtACostAndStopsAtTheNext) {
    OfficerRig rig(JarekTal);
    rig.AddObstacle({300, 200, 100, 80}, 8);
    rig.Run(UntilArmed);
    EXPECT_NEAR(rig.DamageOfOneShot(), 0.6f * rig.WeaponDamage(), 0.001f);
    EXPECT_EQ(rig.state.field.obstacles.at(0).hp, 2);

    rig.AddObstacle({500, 200, 100, 80}, 3);
    rig.Run(UntilArmed);
    EXPECT_EQ(rig.DamageOfOneShot(), 0);
    // The first obstacle had 2 points left and falls to the breach; the one behind it stops the
    // shot and drops from 3 to 2.
    ASSERT_EQ(rig.state.field.obstacles.size(), 1u);
    EXPECT_EQ(rig.state.field.obstacles[0].hp, 2);
}

TEST(Kael, RamPushesTheTarget) {
    OfficerRig rig(KaelDraven);
    rig.Run(UntilArmed);
    rig.DamageOfOneShot();
    EXPECT_EQ(rig.defender.position.x, 730 + 88);
}

TEST(Varek, FiresTwoBulletsForOneRound) {
    OfficerRig rig(VarekThorne);
    EXPECT_NEAR(rig.DamageOfOneShot(), 2 * rig.WeaponDamage(), 0.001f);
    EXPECT_EQ(rig.shots.attacker, 2);
    EXPECT_EQ(rig.attacker.shots, rig.attacker.config.shots - 1);
}

TEST(Nyx, SalvoIsAimedAndOnlyOneOfItsThreeIsReal) {
    OfficerRig rig(NyxVar);
    rig.defender.position.y = 25;
    rig.Run(UntilArmed);
    rig.Fire();
    EXPECT_EQ(rig.state.bullets.size(), 3u);
    rig.Run(3);
    EXPECT_EQ(rig.shots.attacker, 1);
    EXPECT_EQ(rig.hits.attacker, 1);
}

TEST(Mara, TurnsAShotAgainstItsShooterWithItsOwnDamage) {
    DuelRig rig(Officer(MaraVex), {Tank});
    rig.defender.hp = 100;
    rig.Run(UntilArmed);
    // The tank's shot must be in flight before Mara fires, or hers has nothing to turn; the damage
    // measured is then the tank's.
    rig.Fire(Side::Defender);
    EXPECT_NEAR(rig.DamageOfOneShot(), 1.85f, 0.001f);
    EXPECT_EQ(rig.attacker.hp, rig.attacker.maxHp);
}

TEST(Selene, EvadesAboutHalfOfAllHits) {
    DuelRig rig({Scout}, Officer(SeleneKrynn));
    rig.defender.hp = 1000;
    rig.attacker.shots = 100;
    rig.inputs.attacker.fire = true;
    rig.Run(25);
    EXPECT_EQ(rig.shots.attacker, 100);
    EXPECT_NEAR(rig.hits.attacker, 50, 15);
}

TEST(Elara, SoldiersJoinThreeShotsOfEachLine) {
    OfficerRig rig(ElaraVoss);
    rig.Run(3);
    EXPECT_NEAR(rig.DamageOfOneShot(), (0.6f + 2 * 0.3f) * rig.WeaponDamage(), 0.001f);
    rig.inputs.attacker.fire = true;
    rig.Run(0.8);
    // Three joined shots give three bullets each, the one from DamageOfOneShot included, and two
    // more shots are hers alone: 9 + 2 = 11.
    EXPECT_EQ(rig.shots.attacker, 3 * 3 + 2);
    rig.Run(0.3);
    EXPECT_FALSE(rig.attacker.fireLine.IsVisible(rig.now));
    rig.Run(13.1 - rig.now);
    EXPECT_TRUE(rig.attacker.fireLine.IsVisible(rig.now));
}

TEST(Marcus, ReserveHoldsTheDuelOpenUnlessHeIsFrozen) {
    for (const bool frozen : {false, true}) {
        OfficerRig rig(MarcusRhen);
        rig.attacker.combatant.frozen = frozen;
        rig.attacker.shots = rig.defender.shots = 0;
        rig.inputs.attacker.fire = true;
        rig.Run(20);
        EXPECT_EQ(rig.state.outcome, DuelOutcome::OutOfAmmunition);
        // Unfrozen, the reserve keeps a duel without ammunition going past six seconds and lands
        // two hits; frozen, the duel ends before that with none.
        EXPECT_EQ(rig.hits.attacker, frozen ? 0 : 2);
        EXPECT_EQ(rig.now > UntilArmed, !frozen);
    }
}

TEST(Lyra, GateCarriesHerUnharmedToAFreeSpotBehindTheEnemy) {
    OfficerRig rig(LyraSen);
    rig.AddObstacle({800, 210, 50, 50}, 3);
    rig.Run(UntilArmed);
    rig.inputs.attacker.movement = {1, 0};
    rig.Run(0.15);
    ASSERT_FALSE(rig.attacker.IsOnField());

    rig.inputs.attacker = {};
    rig.state.bullets.push_back({.position = rig.attacker.Centre(), .side = Side::Defender});
    rig.Run(0.3);
    EXPECT_EQ(rig.attacker.hp, rig.attacker.maxHp);
    // The obstacle covers x 800 to 850 and y 210 to 260, which blocks her own row at x 806, so she
    // comes out 70 away from it at y 145.
    EXPECT_EQ(rig.attacker.position, (Vec2{730 + 76, 215 - 70}));
    rig.Fire();
    EXPECT_EQ(rig.state.bullets.back().kind, ShotKind::LyraSurpriseShot);
    EXPECT_EQ(rig.state.bullets.back().direction, -1);
}

TEST(Talia, DronesFireEvenWhenSheIsFrozenAndCanBeShotDown) {
    OfficerRig rig(TaliaRourke);
    rig.attacker.combatant.frozen = true;
    rig.Run(UntilArmed + 2.8);
    EXPECT_EQ(rig.shots.attacker, 4);

    rig.state.bullets.push_back(
        {.position = TaliaDroneBox(rig.attacker, Drone::Lower, rig.now).Centre(), .side = Side::Defender});
    rig.Run(2.8);
    EXPECT_EQ(rig.hits.defender, 1);
    // Two drones fired twice each before; with the lower one gone, the same 2.8 seconds add only
    // two shots, 4 + 2 = 6.
    EXPECT_EQ(rig.shots.attacker, 6);
    EXPECT_LT(rig.defender.hp, 100);

    rig.attacker.shots = rig.defender.shots = 0;
    rig.Step();
    EXPECT_EQ(rig.state.outcome, DuelOutcome::OutOfAmmunition);
}

} // namespace
} // namespace zentara::arena
