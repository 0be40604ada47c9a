#pragma once

#include "rules/GridPos.h"
#include "rules/UnitState.h"

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::arena {

/// A unit and all that it brings from the board into a duel.
struct Combatant {
    rules::UnitPtr unit; ///< The duel only reads it.
    rules::TerrainType terrain = rules::TerrainType::None;
    int attackModifier = 0;
    int defenceModifier = 0;
    int attackBoosts = 0;
    int defenceBoosts = 0;
    bool seleneAttackBuff = false;
    bool frozen = false;
    bool breachingOrder = false; ///< Only an attacker has one.
};

/// The cell must hold a unit. The breaching order is left to the caller, who uses it up.
Combatant CombatantOn(const rules::ZentarisModel& model, rules::GridPos cell);

float TerrainDamage(rules::TerrainType terrain);
float TerrainDefence(rules::TerrainType terrain);

/// A breaching order is worth one more point of attack.
float BreachingOrderFactor(const rules::UnitState& unit);

/// What statistics, effects, terrain and cover make of the damage of the shooter's weapon.
float DamageFactor(const Combatant& shooter, const Combatant& target, bool targetInCover);

} // namespace zentara::arena
