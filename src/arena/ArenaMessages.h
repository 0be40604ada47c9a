#pragma once

#include "core/Geometry.h"
#include "core/Record.h"

#include <optional>

namespace zentara::core {
ZENTARA_RECORD(Vec2, x, y)
ZENTARA_RECORD(Rect, x, y, width, height)
} // namespace zentara::core

// What the two peers of an online duel tell each other.
namespace zentara::arena {

/// How a player steers; sent in both directions.
struct ArenaInputMessage {
    int DashSequence = 0; ///< Counts the dash presses of this duel, so that a lost message loses none.
    float X = 0;
    float Y = 0;
    bool Fire = false;
    bool Retreat = false;
};
ZENTARA_RECORD(ArenaInputMessage, DashSequence, X, Y, Fire, Retreat)

/// The host's dashes, shields, supply drop, bombardment and critical zone.
struct ArenaActionSnapshot {
    float AttackerCooldown = 0;
    float DefenderCooldown = 0;
    float AttackerDash = 0;
    float DefenderDash = 0;
    float AttackerShield = 0;
    float DefenderShield = 0;
    Vec2 AttackerDirection;
    Vec2 DefenderDirection;
    int SupplyKind = 0;
    int SupplyVariant = 0;
    Vec2 SupplyPosition;
    float SupplyRemaining = 0;
    float SupplyArrival = 0;
    float SpecialSupplyLife = 0;
    float SupplyResultRemaining = 0;
    float AttackerSupplyClaim = 0;
    float DefenderSupplyClaim = 0;
    int SupplyResult = 0;
    Vec2 SupplyResultPosition;
    int HazardPhase = 0;
    Rect HazardArea;
    float HazardRemaining = 0;
    float HazardImpactRemaining = 0;
    bool CriticalZoneActive = false;
    float CriticalZoneRemaining = 0;
};
ZENTARA_RECORD(ArenaActionSnapshot, AttackerCooldown, DefenderCooldown, AttackerDash, DefenderDash, AttackerShield,
               DefenderShield, AttackerDirection, DefenderDirection, SupplyKind, SupplyVariant, SupplyPosition,
               SupplyRemaining, SupplyArrival, SpecialSupplyLife, SupplyResultRemaining, AttackerSupplyClaim,
               DefenderSupplyClaim, SupplyResult, SupplyResultPosition, HazardPhase, HazardArea, HazardRemaining,
               HazardImpactRemaining, CriticalZoneActive, CriticalZoneRemaining)

/// The host's view of the duel. Bullets, obstacles and officers' specials are not in it: each peer runs its own.
struct ArenaStateMessage {
    std::optional<ArenaActionSnapshot> Action;
    float AttackerX = 0;
    float AttackerY = 0;
    float DefenderX = 0;
    float DefenderY = 0;
    float AttackerHp = 0;
    float DefenderHp = 0;
    int AttackerShots = 0;
    int DefenderShots = 0;
};
ZENTARA_RECORD(ArenaStateMessage, Action, AttackerX, AttackerY, DefenderX, DefenderY, AttackerHp, DefenderHp,
               AttackerShots, DefenderShots)

} // namespace zentara::arena
