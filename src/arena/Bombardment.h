#pragma once

#include "arena/Side.h"
#include "core/Geometry.h"

namespace zentara::arena {

struct DuelState;

inline constexpr float ArenaHazardFirstDelay = 30;
inline constexpr float ArenaHazardWarning = 2;
inline constexpr float ArenaHazardDuration = 5;
inline constexpr float ArenaHazardInterval = 0.75f;
inline constexpr float ArenaHazardFlight = 0.3f;
inline constexpr float ArenaHazardCell = 50;
inline constexpr int ArenaHazardCellCount = 3;

enum class HazardPhase : std::int32_t { Idle, Warning, Impacts };

/// Keeps a long duel moving: a strip is announced over each fighter in turn, and then shelled.
struct Bombardment {
    HazardPhase phase = HazardPhase::Idle;
    Rect area;
    float remaining = ArenaHazardFirstDelay;
    float impactRemaining = 0;
    bool impactDue = false;
    Side nextTarget = Side::Attacker;

    /// Whether a fighter at that position stands in an announced strip.
    bool ArenaHazardThreatens(Vec2 position) const;
};

void TickArenaHazard(DuelState& duel);

/// Strikes, if the tick of this step said so; the fighters have moved in between.
void ResolveArenaHazardImpact(DuelState& duel);

} // namespace zentara::arena
