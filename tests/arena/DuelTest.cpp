/*
 * Tests the rules of a duel without screen or input devices, by stepping it in game time. Most
 * tests use a DuelRig, change its fighters, field, supply or hazard directly and then run a
 * stretch of seconds. Others let two computer fighters play whole duels from a seed, to check that
 * duels end, stay within bounds and repeat exactly. The rig's fight begins at time 0, so times
 * such as 32.2 s count from there.
 */
#include "DuelRig.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace zentara::arena {
namespace {

using rules::Player;
using rules::TerrainType;
using enum rules::UnitType;

TEST(Movement, WalksAtItsSpeedAlsoDiagonallyAndStopsAtTheEdge) {
    DuelRig rig({Tank});
    const Vec2 start = rig.attacker.position;
    rig.inputs.attacker.movement = {1, 1};
    rig.Run(1);
    // Moving diagonally must cover 108 units in a second, the same as straight ahead, and not the
    // 153 that adding both directions would give.
    EXPECT_NEAR(Distance(start, rig.attacker.position), 1.2f * 90, 0.01f);

    rig.inputs.attacker.movement = {-1, -1};
    rig.Run(6);
    // Six seconds are more than enough to reach the corner, where the position is held at the
    // walkable area's smallest values.
    EXPECT_EQ(rig.attacker.position, (Vec2{10, 25}));
}

TEST(Movement, SlidesAlongAWall) {
    const ArenaField field{{{.rect = {148, 0, 20, 400}}}};
    // The full step would lead to (106, 105). The wall refuses the x part, and the y part is still
    // carried out.
    EXPECT_EQ(field.MoveArenaUnit({100, 100}, {0.6f, 0.5f}, 10), (Vec2{100, 105}));
}

TEST(Movement, DashNeedsADirectionCoolsDownAndCannotJumpAThinWall) {
    DuelRig rig;
    rig.inputs.attacker.dash = true;
    rig.Step();
    EXPECT_EQ(rig.attacker.dash.cooldown, 0);

    // Gives the held dash the direction it lacked. In 3.4 s the fighter moves 125 units in all, so
    // holding the key does not start a second dash in that time.
    rig.attacker.dash.lastMovement = {1, 0};
    rig.Run(3.4);
    EXPECT_NEAR(rig.attacker.position.x, 90 + 125, 0.01f);

    // The wall is only 2 wide, and a dash from x 215 would carry the fighter well past it. The
    // next dash must end with the fighter's right edge between 292 and 300.
    rig.AddObstacle({300, 0, 2, 465}, 5);
    rig.Run(0.5);
    EXPECT_NEAR(rig.attacker.Box().Right(), 296, 4);
}

TEST(Damage, FollowsTheBoardAndTheCover) {
    struct Case {
        const char* name;
        void (*arrange)(DuelRig&);
        float damage;
    };
    // The open field gives the base of 1.85, and the other cases show what changes it. A hugely
    // negative modifier stops at a quarter of that, a weapon without damage still costs 0.1, and
    // only the shield brings it to 0.
    const Case cases[] = {
        {"open field", [](DuelRig&) {}, 1.85f},
        {"cover",
         [](DuelRig& rig) {
             // Together with the next case this pins down the limit of cover: a tenth of a unit
             // further away and the obstacle no longer helps.
             rig.AddObstacle({789.9f, 200, 50, 80}, 3);
         },
         1.85f * 0.78f},
        {"just out of cover",
         [](DuelRig& rig) {
             rig.AddObstacle({790, 200, 50, 80}, 3);
         },
         1.85f},
        {"hill against forest",
         [](DuelRig& rig) {
             rig.attacker.combatant.terrain = TerrainType::Hill;
             rig.defender.combatant.terrain = TerrainType::Forest;
         },
         1.85f * 1.12f / 1.1f},
        {"boosts",
         [](DuelRig& rig) {
             // Two attack boosts against one defence boost: 1.85 * 1.2 / 1.1 is 2.0182.
             rig.attacker.combatant.attackBoosts = 2;
             rig.defender.combatant.defenceBoosts = 1;
         },
         2.0182f},
        {"crippled attack", [](DuelRig& rig) { rig.attacker.combatant.attackModifier = -99; }, 1.85f * 0.25f},
        {"breach ignores shelter",
         [](DuelRig& rig) {
             // Both kinds of shelter are set up, terrain and cover, and neither may lower the
             // damage.
             rig.attacker.combatant.breachingOrder = true;
             rig.defender.combatant.terrain = TerrainType::Stronghold;
             rig.AddObstacle({780, 200, 50, 80}, 3);
         },
         1.85f},
        {"harmless weapon", [](DuelRig& rig) { rig.attacker.config.damage = 0; }, 0.1f},
        {"shield", [](DuelRig& rig) { rig.defender.shieldRemaining = 4; }, 0},
    };
    for (const Case& each : cases) {
        DuelRig rig({Tank}, {Mech});
        each.arrange(rig);
        EXPECT_NEAR(rig.DamageOfOneShot(), each.damage, 0.001f) << each.name;
        // A shot stopped by the shield does not count as a hit in the statistics either.
        EXPECT_EQ(rig.hits.attacker, each.damage > 0 ? 1 : 0) << each.name;
    }
}

TEST(Shots, WearAnObstacleDownAndThenFlyThrough) {
    DuelRig rig;
    rig.AddObstacle({400, 200, 50, 80}, 1);
    // The first shot spends itself on the obstacle and removes it, so the second one reaches the
    // defender.
    EXPECT_EQ(rig.DamageOfOneShot(), 0);
    EXPECT_TRUE(rig.state.field.obstacles.empty());
    EXPECT_GT(rig.DamageOfOneShot(), 0);
}

TEST(Shots, KeepTheirCooldownAndTheDuelEndsWhenTheLastHasLeftTheField) {
    DuelRig rig({Artillery}, {HQ});
    // Moved out of the line of fire, so the shots fly on to the edge of the field. Without
    // ammunition of its own the defender cannot keep the duel going.
    rig.defender.position.y = 25;
    rig.defender.shots = 0;
    rig.inputs.attacker.fire = true;
    rig.Run(1.2);
    EXPECT_EQ(rig.shots.attacker, 3);
    rig.Run(3);
    EXPECT_EQ(rig.attacker.shots, 0);
    // The last shot has been fired but is still in flight and could yet hit, so the duel must wait
    // for it.
    EXPECT_FALSE(rig.state.outcome);
    rig.Run(3);
    EXPECT_EQ(rig.state.outcome, DuelOutcome::OutOfAmmunition);
}

TEST(Shots, OnlyTheFirstOfTwoFatalHitsCounts) {
    DuelRig rig;
    rig.attacker.hp = rig.defender.hp = 1;
    // The defender's bullet comes first in the list, yet the attacker's is the one that counts.
    // Once it has decided the duel, the other does no damage.
    rig.state.bullets = {{.position = rig.attacker.Centre(), .side = Side::Defender},
                         {.position = rig.defender.Centre()}};
    rig.Step();
    EXPECT_EQ(rig.state.outcome, DuelOutcome::AttackerWon);
    EXPECT_EQ(rig.attacker.hp, 1);
}

// Puts a supply under the attacker and keeps the next one away. Special kinds still need 2 s to
// arrive; the others lie there at once.
void Drop(DuelRig& rig, SupplyKind kind) {
    rig.state.supply = {.kind = kind,
                        .position = rig.attacker.Centre(),
                        .nextAt = 1000,
                        .expiresAt = rig.state.actionTime + 7,
                        .arrival = 2,
                        .specialLife = 5};
    if (!rig.state.supply.IsSpecial())
        rig.state.supply.arrival = 0;
}

TEST(Supply, IsClaimedByStandingOnItWithoutABreak) {
    DuelRig rig;
    Drop(rig, SupplyKind::Ammunition);
    rig.Run(0.6);
    // A single step away from the supply has to reset the claim. Otherwise the two stretches of
    // 0.6 s would add up to far more than is needed.
    const Vec2 onDrop = std::exchange(rig.attacker.position, {400, 25});
    rig.Step();
    rig.attacker.position = onDrop;
    rig.Run(0.6);
    EXPECT_EQ(rig.attacker.shots, 12);
    // Now about 0.7 s without a break, which is enough: 5 shots are added to the 12.
    rig.Run(0.1);
    EXPECT_EQ(rig.attacker.shots, 17);
    EXPECT_EQ(rig.state.supply.kind, SupplyKind::None);
}

TEST(Supply, GoesToNobodyInATieAndRepairsOnlyTheHurt) {
    DuelRig rig;
    rig.defender.position = rig.attacker.position;
    Drop(rig, SupplyKind::Shield);
    rig.Run(3);
    // Both stood on it for 3 s, and neither got the shield.
    EXPECT_EQ(rig.state.supply.kind, SupplyKind::Shield);

    Drop(rig, SupplyKind::Repair);
    // Both still share the spot, but only the defender is hurt, so there is no tie over the
    // repair.
    rig.defender.hp -= 0.5f;
    rig.Run(1);
    EXPECT_EQ(rig.defender.hp, rig.defender.maxHp);
}

TEST(Supply, MysteryCrateOpensOnLandingAndGivesTwoGoodsOrExplodes) {
    std::set<int> results;
    for (int seed = 1; seed <= 60; ++seed) {
        DuelRig rig({}, {}, seed);
        rig.defender.position = rig.attacker.position + Vec2{100, 0};
        rig.attacker.hp = rig.defender.hp = 1;
        rig.attacker.shots = rig.defender.shots = 0;
        Drop(rig, SupplyKind::MysteryCrate);
        // Just before the crate lands nothing may have happened, although both fighters are out of
        // ammunition.
        rig.Run(1.98);
        ASSERT_FALSE(rig.state.outcome || rig.state.supply.result);
        rig.Run(0.02);

        const int result = rig.state.supply.result;
        results.insert(result);
        EXPECT_EQ(rig.state.outcome == DuelOutcome::BothFell, result == SupplyGoods::Exploded);
        // Results 3 and 6 raise the health from 1 to 3, and the others must not.
        EXPECT_EQ(rig.attacker.hp == 3, result == 3 || result == 6);
    }
    // Sixty seeds have to produce all four results and no other.
    EXPECT_EQ(results, (std::set{-1, 3, 5, 6}));
}

TEST(Supply, ComesFourTimesAndNeverWhereAFighterCannotGo) {
    DuelRig rig;
    // Keeps the bombardment out of the test.
    rig.state.hazard.remaining = 1000;
    rig.state.supply.nextAt = 2;
    // Reaches over the height of the field and parts the fighters. The supply due at 2 s must hold
    // back for as long as the wall stands.
    rig.AddObstacle({400, 0, 10, 465}, 5);
    rig.Run(10);
    EXPECT_EQ(rig.state.supply.count, 0);
    rig.state.field.obstacles.clear();
    rig.Run(1.1);
    EXPECT_EQ(rig.state.supply.count, 1);
    // Time enough for many more, but the count stops at 4.
    rig.Run(60);
    EXPECT_EQ(rig.state.supply.count, 4);
}

TEST(Bombardment, WarnsThenStrikesSevenTimesAndTakesTheSidesInTurn) {
    DuelRig rig;
    rig.attacker.hp = 20;
    rig.attacker.position = {10, 392};
    rig.state.hazard.nextTarget = Side::Attacker;
    rig.Run(32.2);
    EXPECT_EQ(rig.attacker.hp, 20);
    EXPECT_EQ(rig.state.hazard.area.x, 0);
    EXPECT_EQ(rig.state.hazard.area.Bottom(), 450);
    rig.Run(7.9);
    // Seven strikes of 1 each, from 20 down to 13. The next area then threatens the other side.
    EXPECT_EQ(rig.attacker.hp, 13);
    EXPECT_TRUE(rig.state.hazard.ArenaHazardThreatens(rig.defender.position));

    // The shield lasts 4 s and covers the 3.9 s of the run, so the strikes cost nothing.
    rig.defender.shieldRemaining = 4;
    rig.Run(3.9);
    EXPECT_EQ(rig.defender.hp, rig.defender.maxHp);
}

TEST(CriticalZone, SpeedsUpShotsFromInsideWhileItIsActive) {
    DuelRig rig;
    rig.attacker.position = ArenaCriticalZoneCentre - FighterCentreOffset;
    const auto flightOfFirstStepAt = [&](double time) {
        rig.Run(time - rig.now);
        rig.Fire();
        // The bullet has flown for one step, so this distance divided by the step's length is its
        // speed: about 6.1 units for 390 per second.
        const float flight = rig.state.bullets.back().position.x - rig.attacker.Muzzle(1).x;
        rig.state.bullets.clear();
        return flight / DuelRig::StepSeconds;
    };
    EXPECT_NEAR(flightOfFirstStepAt(7.5), 390, 0.1f);
    EXPECT_NEAR(flightOfFirstStepAt(8.5), 390 * 1.25f, 0.1f);
    EXPECT_NEAR(flightOfFirstStepAt(14.5), 390, 0.1f);
}

struct Fight {
    std::optional<DuelOutcome> outcome;
    double seconds = 0;
    BySide<float> hp;
    bool stayedSound = true;
};

// Lets two computer fighters play a duel to its end. The clock starts after the countdown, and a
// duel still open after 600 s comes back without an outcome.
Fight FightOut(const support::Contender& attacker, const support::Contender& defender, BySide<float> skill, int speed,
               std::uint64_t seed) {
    constexpr double TimeLimit = 600;
    core::SeededRandom random(seed);
    Duel duel({.combatants = {{MakeUnit(Player::P1, attacker)}, {MakeUnit(Player::P2, defender)}},
               .computerSkill = {skill.attacker, skill.defender}},
              random);
    const DuelState& state = duel.State();
    Fight fight{.seconds = ArenaCountdownActionDelay};
    for (; !state.outcome && fight.seconds < TimeLimit; fight.seconds += Duel::LongestStep) {
        duel.Step({fight.seconds, Duel::LongestStep, ArenaSpeedScale(speed)}, {});
        for (const Side side : BothSides) {
            const Fighter& fighter = state.fighters[side];
            // Collected over all steps, so one moment outside the area, inside an obstacle or with
            // impossible health spoils the result for good.
            fight.stayedSound &= ClampInto(WalkableArea, fighter.position) == fighter.position &&
                                 state.field.IsClear(fighter.Box()) && fighter.hp >= 0 && fighter.hp <= fighter.maxHp;
            fight.hp[side] = fighter.hp;
        }
    }
    fight.outcome = state.outcome;
    return fight;
}

class EveryPairing : public testing::TestWithParam<int> {};

TEST_P(EveryPairing, EndsSoundlyAndTheSameForOneSeed) {
    const auto contenders = support::AllContenders();
    // The parameter is the speed and also parts the seeds: speed 2 begins at 2001.
    std::uint64_t seed = GetParam() * 1000;
    for (const auto& attacker : contenders) {
        for (const auto& defender : contenders) {
            SCOPED_TRACE(testing::Message() << "seed " << ++seed);
            // The remainders by 3 and 5 vary independently, so fifteen seeds in a row meet every
            // pairing of three attacker skills with five defender skills. Seed 1001 gives 1 and
            // 0.25.
            const BySide<float> skill{static_cast<float>(seed % 3) / 2, static_cast<float>(seed % 5) / 4};
            const Fight fight = FightOut(attacker, defender, skill, GetParam(), seed);
            EXPECT_TRUE(fight.outcome);
            EXPECT_TRUE(fight.stayedSound);

            const Fight again = FightOut(attacker, defender, skill, GetParam(), seed);
            // Compared exactly, without tolerance: a duel may depend on nothing but its setup and
            // its seed.
            EXPECT_EQ(std::tie(fight.seconds, fight.hp.attacker, fight.hp.defender),
                      std::tie(again.seconds, again.hp.attacker, again.hp.defender));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Speeds, EveryPairing, testing::Values(1, 2, 3));

TEST(UnitAnimation, RecoilFadesAndAHitFlashesBriefly) {
    ArenaUnitVisualState visual;
    const auto poseAt = [&](double now) { return UnitSpriteAnimator::PoseAt(visual, rules::UnitType::Mech, 1, now); };
    // Leaves room for a small movement of the figure that is there besides the recoil.
    constexpr float Sway = 0.1f;
    visual.PlayFire(10, -1);
    // Firing towards negative x throws the figure the other way, by 6.5, and half of that is left
    // after 0.1 s.
    EXPECT_NEAR(poseAt(10).offset.x, 6.5f, Sway);
    EXPECT_NEAR(poseAt(10.1).offset.x, 3.25f, Sway);
    EXPECT_NEAR(poseAt(10.3).offset.x, 0, Sway);

    visual.PlayHit(11);
    EXPECT_NE(poseAt(11.04).tint, core::White);
    // The tint is gone after 0.05 s, while the shaking still goes on for a moment.
    EXPECT_EQ(poseAt(11.05).tint, core::White);
    EXPECT_NE(poseAt(11.05).offset.y, 0);
    EXPECT_EQ(poseAt(11.09).offset.y, 0);
}

TEST(ComputerFighter, SkillPays) {
    int lead = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        const Fight fight = FightOut({Mech}, {Mech}, {0.9f, 0.18f}, 2, seed);
        // Adds 1 if the more skilled attacker has more health left, takes 1 away if less, and
        // leaves a draw out. 60 duels ahead and 40 behind would give 20.
        lead += (fight.hp.attacker > fight.hp.defender) - (fight.hp.attacker < fight.hp.defender);
    }
    EXPECT_GT(lead, 15);
}

TEST(ComputerFighter, LeavesAnAnnouncedStripInTime) {
    DuelRig rig({Tank}, {Tank});
    ComputerFighter computer(0);
    rig.state.hazard = {.remaining = 0, .nextTarget = Side::Defender};
    while (rig.now < 7) {
        rig.Step();
        // Healed after every step, so the defender's shots cannot end the duel before the strikes
        // are over.
        rig.attacker.hp = rig.attacker.maxHp;
        computer.UpdateArenaAi(rig.state, rig.defender);
    }
    EXPECT_EQ(rig.defender.hp, rig.defender.maxHp);
}

} // namespace
} // namespace zentara::arena
