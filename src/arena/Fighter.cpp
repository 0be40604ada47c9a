/*
 * Prepares one side of a duel and carries out its timers, dashes, walking and damage. TryArenaDash
 * only sets the direction and the times of a dash; MoveArenaFighter then turns them into distance
 * over the following steps.
 */
#include "arena/Fighter.h"

#include "rules/OfficerCatalog.h"

#include <algorithm>

namespace zentara::arena {

using namespace rules;

namespace {

constexpr Vec2 AttackerStart{90, 215};
constexpr Vec2 DefenderStart{730, 215};
constexpr float RightMuzzleOffset = 50;
constexpr float LeftMuzzleOffset = -4;
constexpr float BlastDamage = 1;

// Seconds into the fight.
constexpr double FirstSpecialDelay = 6;
constexpr double FirstFireLineDelay = 3;

bool HasDirection(Vec2 movement) {
    constexpr float DeadZone = 0.1f;
    return movement.SquaredLength() > DeadZone * DeadZone;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. `combatant` must
// stay declared before `config` and `hp`, which read it through Unit(), and `position` before
// `visual`.
Fighter::Fighter(Side ownSide, Combatant from, double startedAt)
    : side(ownSide), combatant(std::move(from)), config(ArenaConfig(Unit())),
      position(side == Side::Attacker ? AttackerStart : DefenderStart), hp(Unit().Hp),
      maxHp(static_cast<float>(UnitRules::For(Unit()).Hp)),
      shots(combatant.frozen ? 0 : config.shots), visual{.lastWalkPosition = position} {
    if (combatant.breachingOrder)
        config.damage *= BreachingOrderFactor(Unit());
    ArmSpecials(startedAt);
}

void Fighter::ArmSpecials(double countdownStartedAt) {
    const double fightStartsAt = countdownStartedAt + ArenaCountdownActionDelay;
    const auto dueFor = [&](std::string_view officerId, double delay) {
        return Unit().IsOfficer(officerId) ? fightStartsAt + delay : Never;
    };
    // For a countdown starting at 100 the fight starts at 103, this falls due at 109 and Elara's
    // line at 106. Unlike the officers' specials below, it is set for every unit.
    specialShotReadyAt = fightStartsAt + FirstSpecialDelay;
    fireLine.readyAt = dueFor(OfficerCatalog::ElaraVoss, FirstFireLineDelay);
    lyraGate.nextGateAt = dueFor(OfficerCatalog::LyraSen, FirstSpecialDelay);
    taliaDrones.deployAt = dueFor(OfficerCatalog::TaliaRourke, FirstSpecialDelay);
    marcusReserve.supplyAt = dueFor(OfficerCatalog::MarcusRhen, FirstSpecialDelay);
}

Vec2 Fighter::Muzzle(float direction) const {
    return {position.x + (direction > 0 ? RightMuzzleOffset : LeftMuzzleOffset), Centre().y};
}

void Fighter::TickTimers(const DuelTime& time) {
    // The shield runs on unscaled time, the dash on scaled time: at speedScale 2, a step of 0.1
    // takes 0.1 from the shield but 0.2 from the cooldown.
    RunDown(shieldRemaining, time.delta);
    RunDown(dash.cooldown, time.ScaledDelta());
    if (!CanAct())
        dash.remaining = 0;
}

void Fighter::TryArenaDash(Vec2 movement) {
    // A fighter that has not moved yet has no last movement either, so its dash is refused without
    // starting the cooldown.
    const Vec2 direction = HasDirection(movement) ? movement : dash.lastMovement;
    if (dash.cooldown > 0 || !CanAct() || !HasDirection(direction))
        return;
    dash.direction = direction.Normalized();
    dash.cooldown = ArenaDashCooldown;
    dash.remaining = ArenaDashDuration;
}

void Fighter::MoveArenaFighter(const ArenaField& field, Vec2 movement, float pace, const DuelTime& time) {
    if (HasDirection(movement))
        dash.lastMovement = movement.Normalized();

    // A step longer than the dash is split: with 0.2 scaled seconds and 0.16 left, the dash covers
    // its full 125 units and walking gets the other 0.04.
    const float dashTime = std::min(time.ScaledDelta(), dash.remaining);
    const float dashLength = dashTime * ArenaDashDistance / ArenaDashDuration;
    // Short strides let the field check the way in between. Without a dash there are none, so the
    // division in the loop is never reached with 0.
    const int strides = core::CeilToInt(dashLength / LongestStride);
    for (int stride = 0; stride < strides; ++stride)
        position = field.MoveArenaUnit(position, dash.direction, dashLength / static_cast<float>(strides));
    RunDown(dash.remaining, dashTime);

    position = field.MoveArenaUnit(position, movement, config.speed * pace * (time.ScaledDelta() - dashTime));
}

void Fighter::TakeDamage(float damage, double now) {
    hp = std::max(0.0f, hp - damage);
    visual.PlayHit(now);
}

void Fighter::TakeBlast(double now) {
    if (IsOnField() && !IsShielded())
        TakeDamage(BlastDamage, now);
}

} // namespace zentara::arena
