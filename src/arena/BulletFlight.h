#pragma once

namespace zentara::arena {

struct DuelState;

/// Moves every launched bullet and applies what it meets, until one of them decides the duel.
void UpdateBullets(DuelState& duel);

} // namespace zentara::arena
