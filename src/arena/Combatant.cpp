/*
 * Turns board statistics, boosts, terrain and cover into one multiplier for weapon damage.
 * CombatantOn takes these values from the model once, and DamageFactor later combines them without
 * looking at the board again. A result of 1 leaves the damage as it is.
 */
#include "arena/Combatant.h"

#include "rules/UnitEffects.h"

#include <algorithm>

namespace zentara::arena {

using namespace rules;

namespace {

constexpr float CoverFactor = 0.78f;
constexpr float FactorPerBoost = 0.1f;
constexpr float LeastArmourFactor = 0.35f;
constexpr float LeastTacticalFactor = 0.25f;

float BoostFactor(int boosts) {
    return 1 + FactorPerBoost * static_cast<float>(boosts);
}

// With an attack of 4 and a modifier of 2, the tactical part is 6 / 4 = 1.5. A modifier of -4
// would make it 0, but the floor keeps it at 0.25. The Selene buff counts as one more point, here
// 5 / 4.
float AttackFactor(const Combatant& shooter) {
    const auto attack = static_cast<float>(UnitRules::For(*shooter.unit).Attack);
    const float tactical = (attack + static_cast<float>(shooter.attackModifier)) / std::max(1.0f, attack);
    const float buff = shooter.seleneAttackBuff ? (attack + 1) / std::max(1.0f, attack) : 1;
    return std::max(LeastTacticalFactor, tactical) * buff * TerrainDamage(shooter.terrain) *
           BoostFactor(shooter.attackBoosts);
}

// Compares the defence of this unit with that of its plain type. For defences of 5 and 2 the first
// part is 3 / 6 = 0.5, and a modifier of 2 adds 6 / 8 = 0.75. The added 1 keeps a defence of 0
// from dividing by zero.
float VulnerabilityFactor(const Combatant& target) {
    const float armour = std::max(1.0f, static_cast<float>(UnitRules::For(*target.unit).Defence) + 1);
    const float typeArmour = static_cast<float>(UnitRules::For(target.unit->Type).Defence) + 1;
    const float tactical = armour / std::max(1.0f, armour + static_cast<float>(target.defenceModifier));
    return std::max(LeastArmourFactor, typeArmour / armour) * std::max(LeastTacticalFactor, tactical) /
           BoostFactor(target.defenceBoosts);
}

} // namespace

Combatant CombatantOn(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    return {.unit = unit,
            .terrain = model.Terrain[cell],
            .attackModifier = TacticalAttackModifier(model, unit),
            .defenceModifier = TacticalDefenceModifier(model, unit),
            .attackBoosts = TeamBoostCount(model, unit->Owner, BoostType::Attack),
            .defenceBoosts = TeamBoostCount(model, unit->Owner, BoostType::Defence),
            .seleneAttackBuff = IsSeleneAttackBuffed(model, unit),
            .frozen = IsNyxFrozen(model, unit)};
}

float TerrainDamage(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Forest: return 0.88f;
    case TerrainType::Hill: return 1.12f;
    case TerrainType::Swamp: return 0.95f;
    case TerrainType::Stronghold: return 1.08f;
    default: return 1;
    }
}

float TerrainDefence(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Road: return 0.95f;
    case TerrainType::Forest: return 1.1f;
    case TerrainType::Stronghold: return 1.12f;
    default: return 1;
    }
}

float BreachingOrderFactor(const UnitState& unit) {
    // An attack of 4 gives 1.25. An attack of 0 is raised to 1 and gives 2.
    const auto attack = static_cast<float>(std::max(1, UnitRules::For(unit).Attack));
    return (attack + 1) / attack;
}

float DamageFactor(const Combatant& shooter, const Combatant& target, bool targetInCover) {
    const float shelter = (targetInCover ? CoverFactor : 1) / TerrainDefence(target.terrain);
    // A breaching order sets aside cover and terrain defence together. Without one, cover in a
    // forest leaves 0.78 / 1.1, about 0.71 of the damage.
    return AttackFactor(shooter) * VulnerabilityFactor(target) * (shooter.breachingOrder ? 1 : shelter);
}

} // namespace zentara::arena
