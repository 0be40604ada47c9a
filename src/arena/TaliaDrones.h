#pragma once

#include "arena/DuelTime.h"
#include "core/Geometry.h"

#include <cstdint>

namespace zentara::arena {

struct Bullet;
struct DuelState;
struct Fighter;

enum class Drone : std::int32_t { Upper, Lower };
inline constexpr Drone BothDrones[] = {Drone::Upper, Drone::Lower};

/// Once in a duel two drones join Talia. They fire in turn until they are shot down.
struct ArenaTaliaDroneState {
    double deployAt = Never;
    double deployedAt = 0;
    double nextShotAt = Never;
    bool upperAlive = false;
    bool lowerAlive = false;
    bool fireUpperNext = true;

    bool IsAlive(Drone drone) const { return drone == Drone::Upper ? upperAlive : lowerAlive; }
};

Rect TaliaDroneBox(const Fighter& talia, Drone drone, double now);

void UpdateTaliaArenaDrones(DuelState& duel, Fighter& talia);

/// True when the bullet has brought an enemy drone down.
bool BulletHitsTaliaDrone(DuelState& duel, const Bullet& bullet);

} // namespace zentara::arena
