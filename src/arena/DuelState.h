#pragma once

#include "arena/Bombardment.h"
#include "arena/Bullet.h"
#include "arena/CriticalZone.h"
#include "arena/Fighter.h"
#include "arena/SupplyDrop.h"

namespace zentara::arena {

enum class DuelOutcome : std::int32_t { AttackerWon, DefenderWon, BothFell, OutOfAmmunition, AttackerRetreated };

/// The flash where something was hit.
struct ImpactEffect {
    Vec2 position;
    rules::UnitType type = rules::UnitType::Mech;
    Color energyColor;
    double startedAt = 0;
    float duration = 0;
    int seed = 0;
};

/// What one step asks of the world outside the duel.
struct DuelEvents {
    std::vector<rules::UnitType> shotSounds;
    std::vector<rules::UnitType> explosionSounds;
    BySide<int> shots;
    BySide<int> hits;
};

/// Everything about one duel. Its rules are free functions over it, which `Duel` calls in order.
struct DuelState {
    BySide<Fighter> fighters;
    core::Random& random;
    DuelTime time;

    /// False for an online guest, who runs the duel only to show it: the host decides its events and its end.
    bool decides = true;

    float actionTime = 0; ///< Speed-scaled seconds since the fight began.
    ArenaField field;
    std::vector<Bullet> bullets;
    std::vector<ImpactEffect> impactEffects;
    SupplyDrop supply;
    Bombardment hazard;
    CriticalZone criticalZone;
    DuelEvents events;
    std::optional<DuelOutcome> outcome;

    Fighter& EnemyOf(Side side) { return fighters[Other(side)]; }
    const Fighter& EnemyOf(Side side) const { return fighters[Other(side)]; }

    /// +1 when the side's enemy is to its right.
    float Facing(Side side) const { return HorizontalDirection(fighters[side].position, EnemyOf(side).position); }

    /// The colour of the player whose unit fights on that side.
    Color OwnerColor(Side side) const;

    void SpawnImpact(Vec2 position, rules::UnitType type, Color energyColor);
    void PlayExplosion(rules::UnitType type) { events.explosionSounds.push_back(type); }

    /// Sets the outcome if a fighter has no hit points left.
    void EndIfAnyFell();
};

} // namespace zentara::arena
