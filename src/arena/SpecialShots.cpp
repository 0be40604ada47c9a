/*
 * Changes bullets that are already in flight and carries out the shove of a ram. Steering and
 * acceleration scale with the step's delta and write to the bullet passed in, so one call stands
 * for one step. The hijack looks through the duel's bullets and rewrites the nearest eligible one
 * in place, so the number of bullets stays the same.
 */
#include "arena/SpecialShots.h"

#include <algorithm>

namespace zentara::arena {

namespace {

constexpr float HomingGain = 2.2f;
constexpr float FastestHoming = 155;
constexpr float HomingAcceleration = 360;

// As multiples of the weapon's own projectile speed.
constexpr float RamTopSpeed = 1.55f;
constexpr float RamAcceleration = 1.15f;
constexpr float RamPushDistance = 88;

constexpr float LeastHijackReach = 16;
constexpr float HijackReachPerSize = 1.15f;
constexpr float LeastHijackerDamage = 0.1f;
constexpr double HijackDelay = 0.12;

bool CanBeHijacked(const Bullet& bullet, const Bullet& pulse, double now) {
    const float reach = std::max(LeastHijackReach, HijackReachPerSize * (bullet.size + pulse.size));
    return bullet.side != pulse.side && bullet.IsLaunched(now) && bullet.kind != ShotKind::NyxPhantom &&
           bullet.kind != ShotKind::MaraTakeoverShot && Distance(bullet.position, pulse.position) <= reach;
}

Bullet* FindPrey(DuelState& duel, const Bullet& pulse) {
    Bullet* prey = nullptr;
    for (Bullet& bullet : duel.bullets) {
        if (CanBeHijacked(bullet, pulse, duel.time.now) &&
            (!prey || Distance(bullet.position, pulse.position) < Distance(prey->position, pulse.position)))
            prey = &bullet;
    }
    return prey;
}

} // namespace

void SteerDariusInterceptor(const DuelState& duel, Bullet& interceptor) {
    const float offTarget = duel.EnemyOf(interceptor.side).Centre().y - interceptor.position.y;
    // The wanted speed grows with the distance: 50 off target asks for 110, and from about 70 on
    // the limit of 155 holds.
    const float wanted = core::Clamp(HomingGain * offTarget, -FastestHoming, FastestHoming);
    interceptor.verticalSpeed =
        core::MoveTowards(interceptor.verticalSpeed, wanted, HomingAcceleration * duel.time.delta);
}

void AccelerateKaelRam(const DuelState& duel, Bullet& ram) {
    const float base = duel.fighters[ram.side].config.projectileSpeed;
    ram.speed = std::min(RamTopSpeed * base, ram.speed + RamAcceleration * base * duel.time.delta);
}

void ApplyKaelRamPush(const ArenaField& field, Fighter& target, float direction) {
    // The field resolves each stride by itself instead of one jump of 88; the last stride covers
    // what is left.
    for (float remaining = RamPushDistance; remaining > 0; remaining -= LongestStride)
        target.position = field.MoveArenaUnit(target.position, {direction, 0}, std::min(LongestStride, remaining));
}

bool TryMaraHijack(DuelState& duel, const Bullet& pulse) {
    Bullet* prey = FindPrey(duel, pulse);
    if (!prey)
        return false;

    // A hit is reckoned with the weapon of the bullet's side, and the prey is to keep the damage it had.
    prey->damageScale *= duel.fighters[prey->side].config.damage /
                         std::max(LeastHijackerDamage, duel.fighters[pulse.side].config.damage);
    // The side may change only after the damage scale, which reads the weapon of the old side. A
    // bullet from a weapon of damage 3, taken by a fighter with damage 2, is scaled by 1.5.
    prey->side = pulse.side;
    prey->direction = pulse.direction;
    prey->verticalSpeed = -prey->verticalSpeed;
    prey->maraHijacked = true;
    prey->launchAt = duel.time.now + HijackDelay;
    duel.SpawnImpact(pulse.position, rules::UnitType::Mech, MaraViolet);
    return true;
}

} // namespace zentara::arena
