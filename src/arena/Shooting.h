#pragma once

#include "arena/DuelState.h"

namespace zentara::arena {

/// Fires, if the fighter has ammunition and has cooled down. An officer's armed special goes into the shot.
void Shoot(DuelState& duel, Fighter& shooter);

/// What the fighter's type would fire now.
Bullet OrdinaryBullet(const DuelState& duel, const Fighter& shooter);

/// Puts the bullet on the field and counts the shot.
void Launch(DuelState& duel, const Bullet& bullet);

} // namespace zentara::arena
