#pragma once

#include "arena/Duel.h"
#include "core/Random.h"
#include "rules/OfficerCatalog.h"
#include "support/game/DuelStaging.h"

namespace zentara::arena {

/// A duel between two players on an empty field, without drops, whose fight begins at game time 0.
struct DuelRig {
    static constexpr float StepSeconds = 1.0f / 64;

    explicit DuelRig(support::Contender attacking = {}, support::Contender defending = {}, std::uint64_t seed = 1)
        : random(seed),
          duel({.combatants = {{MakeUnit(rules::Player::P1, attacking)}, {MakeUnit(rules::Player::P2, defending)}},
                .startedAt = -ArenaCountdownActionDelay},
               random) {
        state.field.obstacles.clear();
        state.supply.nextAt = 1000;
    }

    void Step() {
        now += StepSeconds;
        duel.Step({now, StepSeconds}, inputs);
        for (const Side side : BothSides) {
            shots[side] += state.events.shots[side];
            hits[side] += state.events.hits[side];
        }
    }

    /// Stops early at the duel's end.
    void Run(double seconds) {
        for (const double end = now + seconds; now < end && !state.outcome;)
            Step();
    }

    /// One step with the trigger pulled.
    void Fire(Side side = Side::Attacker) {
        inputs[side].fire = true;
        Step();
        inputs[side].fire = false;
    }

    /// What one shot of the attacker costs the defender.
    float DamageOfOneShot() {
        const float before = defender.hp;
        Fire();
        Run(3);
        return before - defender.hp;
    }

    void AddObstacle(Rect rect, float hp) {
        state.field.obstacles.push_back(
            {.id = static_cast<int>(state.field.obstacles.size()), .rect = rect, .hp = hp, .maxHp = hp});
    }

    core::SeededRandom random;
    Duel duel;
    DuelState& state = duel.State();
    Fighter& attacker = state.fighters.attacker;
    Fighter& defender = state.fighters.defender;
    BySide<FighterInput> inputs;
    BySide<int> shots;
    BySide<int> hits;
    double now = 0;
};

} // namespace zentara::arena
