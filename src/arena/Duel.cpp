/*
 * Runs a duel step by step, from building the field to finding an outcome. A step updates the
 * officers' specials, then the timers, then lets both fighters act, and only then resolves
 * supplies, hazard strikes and bullets. These parts share one DuelState, so each sees what the
 * earlier ones changed in the same step. A side with a skill in the setup is steered by a
 * ComputerFighter, the other by its input.
 */
#include "arena/Duel.h"

#include "arena/BulletFlight.h"
#include "arena/Shooting.h"
#include "core/Random.h"

#include <algorithm>

namespace zentara::arena {

namespace {

constexpr float PlayerPace = 90;

bool HasShotsToCome(const Fighter& fighter) {
    // A reserve still pending keeps the duel open even at 0 shots, but not for a frozen fighter.
    return fighter.shots > 0 || (!fighter.combatant.frozen && fighter.marcusReserve.IsPendingOrAvailable());
}

/// Drones never run dry, so their shots do not keep a duel open.
bool HasNonDroneProjectiles(const DuelState& duel) {
    return std::any_of(duel.bullets.begin(), duel.bullets.end(),
                       [](const Bullet& bullet) { return bullet.kind != ShotKind::TaliaDroneShot; });
}

} // namespace

Duel::Duel(const DuelSetup& setup, core::Random& random)
    : state_{.fighters = {Fighter(Side::Attacker, setup.combatants.attacker, setup.startedAt),
                          Fighter(Side::Defender, setup.combatants.defender, setup.startedAt)},
             .random = random,
             .time = {.now = setup.startedAt},
             .decides = setup.decides} {
    core::SeededRandom seeded(static_cast<std::uint64_t>(setup.seed));
    // The seed governs only the field and the side shelled first, while the fight itself draws
    // from the random source passed in. Obstacles must be built before the side is drawn, or the
    // same seed would give another duel.
    core::Random& layout = setup.seed == 0 ? random : seeded;
    state_.field.BuildArenaObstacles(layout);
    state_.hazard.nextTarget = layout.Value() < 0.5f ? Side::Attacker : Side::Defender;

    for (const Side side : BothSides) {
        if (const auto skill = setup.computerSkill[side])
            computers_[side].emplace(*skill);
    }
}

void Duel::Step(const DuelTime& time, const BySide<FighterInput>& inputs) {
    state_.time = time;
    // Events last for one step, so a caller has to read them before the next.
    state_.events = {};

    UpdateOfficerSpecials();
    TickArenaAction();
    for (const Side side : BothSides)
        Steer(state_.fighters[side], inputs[side]);

    // Stops at the first stage that decides the duel, so a later one cannot change the outcome: a
    // fighter felled by the hazard is not followed by bullet hits.
    for (const auto mayEndTheDuel : {UpdateArenaSupply, ResolveArenaHazardImpact, UpdateBullets}) {
        mayEndTheDuel(state_);
        if (state_.outcome)
            return;
    }
    // Checked after the bullets have flown, so a last shot that fells someone wins over a draw.
    if (state_.decides && IsOutOfAmmunition())
        state_.outcome = DuelOutcome::OutOfAmmunition;
}

void Duel::CountSpecialsFrom(double countdownStartedAt) {
    for (const Side side : BothSides)
        state_.fighters[side].ArmSpecials(countdownStartedAt);
}

void Duel::UpdateOfficerSpecials() {
    for (const Side side : BothSides) {
        state_.fighters[side].fireLine.UpdateElaraFireLine(state_.time.now);
        UpdateLyraArenaGate(state_, state_.fighters[side]);
    }
    // After both gates, so that the drones aim at where Lyra has come out.
    for (const Side side : BothSides) {
        UpdateTaliaArenaDrones(state_, state_.fighters[side]);
        state_.fighters[side].marcusReserve.UpdateMarcusArenaReserve(state_.time.now);
    }
}

void Duel::TickArenaAction() {
    const DuelTime& time = state_.time;
    std::erase_if(state_.impactEffects,
                  [&](const ImpactEffect& impact) { return time.Since(impact.startedAt) >= impact.duration; });
    // actionTime advances by the scaled delta, while the supply and the critical zone below count
    // the plain one.
    state_.actionTime += time.ScaledDelta();
    state_.supply.TickTimers(time.delta);
    state_.criticalZone.TickArenaCriticalZone(time.delta, state_.decides);
    for (const Side side : BothSides)
        state_.fighters[side].TickTimers(time);
    TickArenaHazard(state_);
}

void Duel::Steer(Fighter& fighter, const FighterInput& input) {
    if (!fighter.CanAct())
        return;
    // For a computer fighter the input of its side is ignored.
    if (auto& computer = computers_[fighter.side]) {
        computer->UpdateArenaAi(state_, fighter);
    } else {
        if (input.dash)
            fighter.TryArenaDash(input.movement);
        fighter.MoveArenaFighter(state_.field, input.movement, PlayerPace, state_.time);
        // Firing comes after the move, so the shot is taken from the new position.
        if (input.fire)
            Shoot(state_, fighter);
    }
    fighter.visual.SampleWalk(fighter.Unit().Type, fighter.position, state_.time.now);
}

// Both sides must be spent, with no bullet but drone shots in flight and no ammunition left to
// collect. One loaded fighter is enough to keep the duel going.
bool Duel::IsOutOfAmmunition() const {
    return !HasShotsToCome(state_.fighters.attacker) && !HasShotsToCome(state_.fighters.defender) &&
           !HasNonDroneProjectiles(state_) && !HasCollectibleArenaAmmo(state_);
}

} // namespace zentara::arena
