#pragma once

#include "rules/Enums.h"

namespace zentara::rules {
class UnitState;
}

namespace zentara::arena {

/// How a unit walks and shoots in a duel.
struct ArenaUnitConfig {
    float speed = 0;
    int shots = 0;
    float cooldown = 0;        ///< Seconds of game time between two shots.
    float projectileSpeed = 0; ///< Field units a second, horizontally.
    float projectileSize = 0;
    float damage = 0;
};

ArenaUnitConfig ArenaConfig(rules::UnitType type);

/// That of the unit's type; an officer's attack and move scale its damage and speed.
ArenaUnitConfig ArenaConfig(const rules::UnitState& unit);

/// What the menu's arena speed does to walking, dashes and bullets.
float ArenaSpeedScale(int arenaSpeed);

} // namespace zentara::arena
