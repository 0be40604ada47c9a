/*
 * Opens a line of three salvos whenever one is due, then adds two delayed, weaker soldier bullets
 * per salvo until the salvos or the time run out.
 */
#include "arena/ElaraFireLine.h"

#include "arena/Shooting.h"

#include <algorithm>

namespace zentara::arena {

namespace {

constexpr double LineDuration = 5;
constexpr double LineInterval = 10;
constexpr double LingerAfterLastSalvo = 0.55;
constexpr int SalvosPerLine = 3;
constexpr float SupportDamageScale = 0.3f;

struct Soldier {
    float verticalOffset;
    double delay;
};
constexpr Soldier Soldiers[] = {{-54, 0.09}, {54, 0.18}};

void AddElaraSupportShot(DuelState& duel, const Fighter& elara, Soldier soldier) {
    Bullet bullet = OrdinaryBullet(duel, elara);
    bullet.position.y += soldier.verticalOffset;
    bullet.type = rules::UnitType::Soldier;
    bullet.size = ArenaConfig(bullet.type).projectileSize;
    bullet.damageScale = SupportDamageScale;
    bullet.launchAt += soldier.delay;
    // Aiming comes after the vertical offset, so both soldiers' shots head for the enemy's centre
    // from their own places.
    bullet.AimAt(duel.EnemyOf(elara.side).Centre());
    Launch(duel, bullet);
}

} // namespace

void ElaraFireLine::UpdateElaraFireLine(double now) {
    if (IsActive(now) || now < readyAt)
        return;
    until = now + LineDuration;
    // Counted from the line's start: one opened at 3 ends by 8, and the next may open at 13.
    readyAt = now + LineInterval;
    salvos = SalvosPerLine;
}

void FireElaraSupportSalvo(DuelState& duel, Fighter& elara) {
    for (const Soldier soldier : Soldiers)
        AddElaraSupportShot(duel, elara, soldier);
    ElaraFireLine& line = elara.fireLine;
    // The last salvo shortens the line's visible time but never extends it.
    if (--line.salvos == 0)
        line.until = std::min(line.until, duel.time.now + LingerAfterLastSalvo);
}

} // namespace zentara::arena
