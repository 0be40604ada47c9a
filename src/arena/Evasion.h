#pragma once

#include "arena/DuelState.h"

// How the computer keeps a fighter out of harm's way.
namespace zentara::arena {

/// The nearest spot behind an obstacle as the enemy sees it; `own` when there is none.
Vec2 ArenaAiCoverTarget(const ArenaField& field, Vec2 own, Vec2 enemy);

/// A direction out of an approaching bullet's row, if the fighter reacts in this step.
std::optional<Vec2> IncomingBulletDodge(DuelState& duel, const Fighter& self, float dodgeChance);

/// The movement, turned away from the bombardment. This may also start or break off a dash.
Vec2 AvoidArenaHazard(const DuelState& duel, Fighter& self, Vec2 movement);

/// Whether a dash would end outside the bombardment.
bool IsSafeDash(const DuelState& duel, const Fighter& self, Vec2 direction);

} // namespace zentara::arena
