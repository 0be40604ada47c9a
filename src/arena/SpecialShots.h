#pragma once

#include "arena/DuelState.h"

// What the officers' special shots do once they fly.
namespace zentara::arena {

inline constexpr Color MaraViolet{0.78f, 0.08f, 0.92f};

void SteerDariusInterceptor(const DuelState& duel, Bullet& interceptor);

void AccelerateKaelRam(const DuelState& duel, Bullet& ram);
void ApplyKaelRamPush(const ArenaField& field, Fighter& target, float direction);

/// Turns the nearest enemy bullet within the pulse's reach against its shooter. True when there was one.
bool TryMaraHijack(DuelState& duel, const Bullet& pulse);

} // namespace zentara::arena
