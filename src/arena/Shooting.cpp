/*
 * Turns a fighter's shot into bullets in the duel. Shoot checks ammunition and cooldown,
 * LoadBullet starts from OrdinaryBullet and works in the officer's special, and LaunchFromBarrels
 * decides how many bullets leave and from where. Launch adds each to the duel and counts it.
 * Loading uses up whatever special was ready, so it must come after the checks, when the shot is
 * certain.
 */
#include "arena/Shooting.h"

#include "core/Random.h"
#include "rules/OfficerCatalog.h"

#include <utility>

namespace zentara::arena {

using namespace rules;

namespace {

constexpr double SpecialShotInterval = 6;
constexpr float DariusBarrelOffset = 6;
constexpr float VarekBarrelOffset = 5;
constexpr float NyxSalvoSpread = 28;

/// A weapon whose next shot turns into a special one whenever it has had time to arm.
struct OfficerWeapon {
    std::string_view officerId;
    ShotKind usual;
    ShotKind special;
    // This and the size are factors on the ordinary bullet's values: 0.68 and 1.45 make a shot
    // slower and larger, 1 changes nothing.
    float specialSpeed;
    float specialSize;
};

constexpr OfficerWeapon OfficerWeapons[] = {
    {OfficerCatalog::JarekTal, ShotKind::JarekShot, ShotKind::JarekBreacherShot, 0.78f, 1.3f},
    {OfficerCatalog::DariusKane, ShotKind::DariusShot, ShotKind::DariusInterceptorShot, 0.82f, 1.35f},
    {OfficerCatalog::KaelDraven, ShotKind::KaelShot, ShotKind::KaelRamShot, 0.68f, 1.45f},
    {OfficerCatalog::CassianVeyr, ShotKind::CassianNet, ShotKind::CassianLargeUlvaneNet, 1, 1.65f},
    {OfficerCatalog::MaraVex, ShotKind::MaraShot, ShotKind::MaraTakeoverShot, 1, 1.4f},
    {OfficerCatalog::NyxVar, ShotKind::NyxShot, ShotKind::NyxSignalShot, 1, 1},
};

void LoadOfficerWeapon(const OfficerWeapon& weapon, Fighter& shooter, Bullet& bullet, double now) {
    bullet.kind = weapon.usual;
    if (now < shooter.specialShotReadyAt)
        return;
    // Counted from this shot, so waiting saves nothing up: ready at 12 but fired at 15, the next
    // special comes at 21 at the earliest.
    shooter.specialShotReadyAt = now + SpecialShotInterval;
    bullet.kind = weapon.special;
    bullet.speed *= weapon.specialSpeed;
    bullet.size *= weapon.specialSize;
}

/// The fighter's next bullet; whatever special goes into it is used up.
Bullet LoadBullet(const DuelState& duel, Fighter& shooter) {
    Bullet bullet = OrdinaryBullet(duel, shooter);
    for (const OfficerWeapon& weapon : OfficerWeapons) {
        if (shooter.Unit().IsOfficer(weapon.officerId))
            LoadOfficerWeapon(weapon, shooter, bullet, duel.time.now);
    }
    // Reads the count before Shoot lowers it, so his last own shot still counts as his own.
    if (shooter.Unit().IsOfficer(OfficerCatalog::MarcusRhen))
        bullet.kind = shooter.shots > 0 ? ShotKind::MarcusShot : ShotKind::MarcusReserveShot;
    // Reads and clears the flag in one step, so one passage through the gate gives one surprise
    // shot. Standing after the other kinds, it overrides them.
    if (std::exchange(shooter.lyraGate.surpriseShotReady, false))
        bullet.kind = ShotKind::LyraSurpriseShot;
    if (shooter.fireLine.IsActive(duel.time.now))
        bullet.damageScale = ElaraFireLine::LeadDamageScale;
    return bullet;
}

Bullet MovedDown(Bullet bullet, float offset) {
    bullet.position.y += offset;
    return bullet;
}

/// Three that converge on the enemy, of which only one is real.
void LaunchNyxSalvo(DuelState& duel, const Bullet& signal) {
    // Drawn once before the loop, so that all three lanes are compared with the same number.
    const int realLane = duel.random.Range(-1, 2);
    for (const int lane : {-1, 0, 1}) {
        Bullet bullet = MovedDown(signal, NyxSalvoSpread * static_cast<float>(lane));
        // Aimed after the move, since each lane needs its own angle from its own starting point.
        bullet.AimAt(duel.EnemyOf(bullet.side).Centre());
        if (lane != realLane)
            bullet.kind = ShotKind::NyxPhantom;
        Launch(duel, bullet);
    }
}

void LaunchFromBarrels(DuelState& duel, Fighter& shooter, const Bullet& bullet) {
    // A signal shot is split up here, whereas an interceptor shot falls through to the last
    // branch: it leaves from the middle and doesn't switch barrels.
    if (bullet.kind == ShotKind::NyxSignalShot) {
        LaunchNyxSalvo(duel, bullet);
    } else if (bullet.kind == ShotKind::DariusShot) {
        // y grows downwards, so the negative offset is the upper barrel. The flag flips after each
        // such shot, which makes the barrels alternate.
        Launch(duel, MovedDown(bullet, shooter.dariusUpperBarrel ? -DariusBarrelOffset : DariusBarrelOffset));
        shooter.dariusUpperBarrel = !shooter.dariusUpperBarrel;
    } else if (shooter.Unit().IsOfficer(OfficerCatalog::VarekThorne)) {
        Launch(duel, MovedDown(bullet, -VarekBarrelOffset));
        Launch(duel, MovedDown(bullet, VarekBarrelOffset));
    } else {
        Launch(duel, bullet);
    }
}

} // namespace

void Shoot(DuelState& duel, Fighter& shooter) {
    if (shooter.Ammunition() < 1 || duel.time.Since(shooter.shotAt) < shooter.config.cooldown)
        return;

    const Bullet bullet = LoadBullet(duel, shooter);
    LaunchFromBarrels(duel, shooter, bullet);
    if (shooter.fireLine.IsActive(duel.time.now))
        FireElaraSupportSalvo(duel, shooter);

    // The conditional yields the counter itself, so the decrement reaches the fighter. A shot
    // costs one however many bullets it launched. With 1 own and 2 in reserve, this takes the own
    // one and the next two shots draw on the reserve.
    --(shooter.shots > 0 ? shooter.shots : shooter.marcusReserve.shots);
    shooter.shotAt = duel.time.now;
    shooter.visual.PlayFire(duel.time.now, bullet.direction);
    duel.events.shotSounds.push_back(bullet.type);
}

Bullet OrdinaryBullet(const DuelState& duel, const Fighter& shooter) {
    const float direction = duel.Facing(shooter.side);
    return {.position = shooter.Muzzle(direction),
            .direction = direction,
            .speed = shooter.config.projectileSpeed,
            .size = shooter.config.projectileSize,
            .launchAt = duel.time.now,
            .type = shooter.Unit().Type,
            .side = shooter.side,
            .criticalZoneBoost = duel.criticalZone.IsInArenaCriticalZone(shooter.position)};
}

// Phantoms fly like other bullets but aren't counted, so a Nyx salvo adds one shot to the events
// while Varek's two barrels add two.
void Launch(DuelState& duel, const Bullet& bullet) {
    duel.bullets.push_back(bullet);
    if (bullet.kind != ShotKind::NyxPhantom)
        ++duel.events.shots[bullet.side];
}

} // namespace zentara::arena
