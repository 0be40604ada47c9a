/*
 * Spreads the vertical distance to a target over the horizontal flight time, so both are covered
 * together.
 */
#include "arena/Bullet.h"

#include <algorithm>
#include <cmath>

namespace zentara::arena {

void Bullet::AimAt(Vec2 target) {
    const float flightTime = std::abs(target.x - position.x) / std::max(1.0f, speed);
    // A target straight above or below gives no flight time to divide by, so the bullet flies
    // level.
    verticalSpeed = flightTime > 0 ? (target.y - position.y) / flightTime : 0;
}

} // namespace zentara::arena
