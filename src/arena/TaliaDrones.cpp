/*
 * Moves, fires and destroys the two drones that accompany a fighter. No position is stored: the
 * box is worked out from the fighter's position and the time whenever it is needed, so shots, hits
 * and explosions agree on it. The update deploys the drones once and then lets them take turns,
 * and the hit test switches off the one that was struck.
 */
#include "arena/TaliaDrones.h"

#include "arena/Shooting.h"

#include <cmath>

namespace zentara::arena {

using rules::UnitType;

namespace {

constexpr Vec2 DroneSize{30, 26};
constexpr Vec2 UpperStation{9, -48};
constexpr Vec2 LowerStation{9, 70};
constexpr double OrbitSpeed = 2.6;
constexpr double FirstShotDelay = 0.45;
constexpr double ShotInterval = 0.7;
constexpr float ShotSpeed = 360;
constexpr float ShotSize = 4;
constexpr float ShotDamageScale = 0.2f;

void AddTaliaDroneShot(DuelState& duel, const Fighter& talia, Drone drone) {
    const Vec2 target = duel.EnemyOf(talia.side).Centre();
    // Starting from the fighter's ordinary bullet fills in whatever is not replaced below.
    Bullet bullet = OrdinaryBullet(duel, talia);
    bullet.position = TaliaDroneBox(talia, drone, duel.time.now).Centre();
    bullet.direction = HorizontalDirection(bullet.position, target);
    bullet.speed = ShotSpeed;
    bullet.size = ShotSize;
    bullet.damageScale = ShotDamageScale;
    bullet.type = UnitType::Scout;
    bullet.kind = ShotKind::TaliaDroneShot;
    bullet.AimAt(target);
    Launch(duel, bullet);
    duel.events.shotSounds.push_back(bullet.type);
}

void DestroyTaliaDrone(DuelState& duel, Fighter& talia, Drone drone) {
    (drone == Drone::Upper ? talia.taliaDrones.upperAlive : talia.taliaDrones.lowerAlive) = false;
    duel.SpawnImpact(TaliaDroneBox(talia, drone, duel.time.now).Centre(), UnitType::Scout, duel.OwnerColor(talia.side));
    duel.PlayExplosion(UnitType::Scout);
    ++duel.events.hits[Other(talia.side)];
}

} // namespace

Rect TaliaDroneBox(const Fighter& talia, Drone drone, double now) {
    const bool upper = drone == Drone::Upper;
    // Half a turn apart, so the drones do not bob in step.
    const double angle = (upper ? 0 : core::Pi) + OrbitSpeed * now;
    const Vec2 hover{static_cast<float>(8 * std::sin(angle)), static_cast<float>(5 * std::cos(0.83 * angle))};
    const Vec2 corner =
        ClampInto(RoomOnField(DroneSize), talia.position + (upper ? UpperStation : LowerStation) + hover);
    return {corner.x, corner.y, DroneSize.x, DroneSize.y};
}

void UpdateTaliaArenaDrones(DuelState& duel, Fighter& talia) {
    ArenaTaliaDroneState& drones = talia.taliaDrones;
    const double now = duel.time.now;
    if (now >= drones.deployAt) {
        // The fields left out return to their defaults. That puts deployAt back to Never, so this
        // branch does not run again, and gives the upper drone the first shot.
        drones = {.deployedAt = now, .nextShotAt = now + FirstShotDelay, .upperAlive = true, .lowerAlive = true};
    } else if (now >= drones.nextShotAt) {
        const Drone inTurn = drones.fireUpperNext ? Drone::Upper : Drone::Lower;
        // The turn passes even if the drone is down, so a lone survivor fires every 1.4 seconds,
        // not every 0.7.
        drones.fireUpperNext = !drones.fireUpperNext;
        drones.nextShotAt = now + ShotInterval;
        if (drones.IsAlive(inTurn))
            AddTaliaDroneShot(duel, talia, inTurn);
    }
}

bool BulletHitsTaliaDrone(DuelState& duel, const Bullet& bullet) {
    Fighter& talia = duel.EnemyOf(bullet.side);
    for (const Drone drone : BothDrones) {
        if (talia.taliaDrones.IsAlive(drone) && TaliaDroneBox(talia, drone, duel.time.now).Contains(bullet.position)) {
            DestroyTaliaDrone(duel, talia, drone);
            return true;
        }
    }
    return false;
}

} // namespace zentara::arena
