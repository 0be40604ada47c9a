/*
 * Carries launched bullets through one step of a duel and settles what they run into. A bullet is
 * first steered and moved, then tested against what may stop it on the way, then against the enemy
 * fighter, and last against the side bounds. The first test that stops it also spends it, so an
 * obstacle protects a fighter behind it. Once a hit decides the duel, the remaining bullets are
 * left where they are.
 */
#include "arena/BulletFlight.h"

#include "arena/SpecialShots.h"
#include "core/Random.h"
#include "rules/Combat.h"

#include <algorithm>

namespace zentara::arena {

using rules::UnitType;

namespace {

constexpr float LeftBound = -20;
constexpr float RightBound = 940;
constexpr float LeastDamage = 0.1f;
constexpr float ObstacleWear = 1;
constexpr float BreacherWear = 6;
constexpr float DamageLeftAfterBreach = 0.6f;

void Move(const DuelState& duel, Bullet& bullet) {
    if (bullet.kind == ShotKind::DariusInterceptorShot)
        SteerDariusInterceptor(duel, bullet);
    if (bullet.kind == ShotKind::KaelRamShot)
        AccelerateKaelRam(duel, bullet);
    const float boost = bullet.criticalZoneBoost ? CriticalZone::SpeedBoost : 1;
    // The boost scales both parts of the speed, so the slope stays and an aimed bullet still
    // passes through its target.
    bullet.position += Vec2{bullet.direction * bullet.speed, bullet.verticalSpeed} * (duel.time.ScaledDelta() * boost);
}

Obstacle* FindTouchedObstacle(ArenaField& field, const Bullet& bullet) {
    const auto touched = std::find_if(field.obstacles.rbegin(), field.obstacles.rend(), [&](const Obstacle& obstacle) {
        // An empty piercedObstacle differs from every id, so a bullet that has pierced nothing can
        // touch any obstacle. After a breach it passes freely through the one it opened.
        return obstacle.id != bullet.piercedObstacle && obstacle.rect.Contains(bullet.position);
    });
    return touched == field.obstacles.rend() ? nullptr : &*touched;
}

/// True when the bullet is stopped.
bool BulletHitsObstacle(DuelState& duel, Bullet& bullet) {
    Obstacle* obstacle = FindTouchedObstacle(duel.field, bullet);
    if (!obstacle)
        return false;

    const bool pierces = bullet.kind == ShotKind::JarekBreacherShot && !bullet.piercedObstacle;
    if (pierces) {
        // The id is kept before worn obstacles are erased, because the erasure can leave the
        // obstacle pointer dangling. It also marks the breach as used: the next obstacle stops the
        // shot.
        bullet.piercedObstacle = obstacle->id;
        bullet.damageScale *= DamageLeftAfterBreach;
    }
    obstacle->hp -= pierces ? BreacherWear : ObstacleWear;
    std::erase_if(duel.field.obstacles, [](const Obstacle& worn) { return worn.hp <= 0; });

    const UnitType blast = pierces ? UnitType::Tank : bullet.type;
    duel.SpawnImpact(bullet.position, blast, duel.OwnerColor(bullet.side));
    duel.PlayExplosion(blast);
    return !pierces;
}

bool IsStoppedOnTheWay(DuelState& duel, Bullet& bullet) {
    // A phantom vanishes at an obstacle without wearing it down or setting off a blast.
    if (bullet.kind == ShotKind::NyxPhantom)
        return FindTouchedObstacle(duel.field, bullet) != nullptr;
    if (bullet.kind == ShotKind::MaraTakeoverShot && TryMaraHijack(duel, bullet))
        return true;
    return BulletHitsTaliaDrone(duel, bullet) || BulletHitsObstacle(duel, bullet);
}

void Hit(DuelState& duel, const Bullet& bullet) {
    const Fighter& shooter = duel.fighters[bullet.side];
    Fighter& target = duel.EnemyOf(bullet.side);
    // The caller spends the bullet even when the shield holds, but no impact, hit or damage is
    // recorded.
    if (bullet.kind == ShotKind::NyxPhantom || target.IsShielded())
        return;
    duel.SpawnImpact(bullet.position, bullet.type, duel.OwnerColor(bullet.side));
    // The impact is already shown by now, so an evaded shot still leaves a mark but does not count
    // as a hit.
    if (rules::TrySeleneEvade(target.combatant.unit, duel.random))
        return;

    const float factor = DamageFactor(shooter.combatant, target.combatant, duel.field.IsNearCover(target.position));
    target.TakeDamage(std::max(LeastDamage, factor * shooter.config.damage * bullet.damageScale), duel.time.now);
    ++duel.events.hits[bullet.side];
    duel.EndIfAnyFell();
    if (bullet.kind == ShotKind::KaelRamShot)
        ApplyKaelRamPush(duel.field, target, bullet.direction);
    duel.PlayExplosion(shooter.Unit().Type);
}

/// False when the bullet is spent.
bool Fly(DuelState& duel, Bullet& bullet) {
    Move(duel, bullet);
    if (IsStoppedOnTheWay(duel, bullet))
        return false;
    const Fighter& target = duel.EnemyOf(bullet.side);
    if (target.IsOnField() && target.Box().Contains(bullet.position)) {
        Hit(duel, bullet);
        return false;
    }
    return bullet.position.x >= LeftBound && bullet.position.x <= RightBound;
}

} // namespace

void UpdateBullets(DuelState& duel) {
    // Going backwards, an erased bullet shifts only those already handled, so none is skipped.
    for (auto index = std::ssize(duel.bullets) - 1; index >= 0 && !duel.outcome; --index) {
        const auto bullet = duel.bullets.begin() + index;
        if (bullet->IsLaunched(duel.time.now) && !Fly(duel, *bullet))
            duel.bullets.erase(bullet);
    }
}

} // namespace zentara::arena
