#pragma once

#include "arena/DuelTime.h"
#include "core/Geometry.h"

namespace zentara::arena {

struct DuelState;
struct Fighter;

/// From time to time a gate opens ahead of Lyra. If she walks into it, she comes out behind her enemy.
struct ArenaLyraGateState {
    static constexpr Vec2 GateSize{34, 68};

    Vec2 gatePosition;
    Vec2 exitPosition;
    double nextGateAt = Never;
    double gateExpiresAt = 0;
    double emergeAt = 0;
    double exitRiftUntil = 0;
    bool gateActive = false;
    bool teleportPending = false;
    bool surpriseShotReady = false;

    static constexpr Rect GateAt(Vec2 position) { return {position.x, position.y, GateSize.x, GateSize.y}; }
    Rect Gate() const { return GateAt(gatePosition); }
};

void UpdateLyraArenaGate(const DuelState& duel, Fighter& lyra);

} // namespace zentara::arena
