#pragma once

#include "rules/ZentarisModel.h"

#include <vector>

// What is acting on a unit in the current round. Every query accepts a missing unit.
namespace zentara::rules {

/// Effects of unit abilities and tactical drops last for the current round and the next.
inline constexpr int TacticalEffectRounds = 2;

int CountActiveTimedEffects(const ZentarisModel& model, const std::vector<int>& expiries);
void AddTimedEffect(std::vector<int>& expiries, int expiry);

/// The sums of unit abilities and drops alone, without boosts, terrain and officers.
int TacticalAttackModifier(const ZentarisModel& model, const UnitPtr& unit);
int TacticalDefenceModifier(const ZentarisModel& model, const UnitPtr& unit);
int TacticalMoveModifier(const ZentarisModel& model, const UnitPtr& unit);

/// False for the unit that used this turn's unit ability.
bool CanMoveAfterUnitAbility(const ZentarisModel& model, const UnitPtr& unit);

bool IsNyxFrozen(const ZentarisModel& model, const UnitPtr& unit);
int NyxFrozenRoundsRemaining(const ZentarisModel& model, const UnitPtr& unit);
bool HasNyxFrozenUnit(const ZentarisModel& model, Player player);

bool IsTaliaHidden(const ZentarisModel& model, const UnitPtr& unit);
int TaliaHiddenRoundsRemaining(const ZentarisModel& model, const UnitPtr& unit);

bool IsDroneDefenceDebuffed(const ZentarisModel& model, const UnitPtr& unit);
int DroneDebuffRoundsRemaining(const ZentarisModel& model, const UnitPtr& unit);

bool IsSeleneAttackBuffed(const ZentarisModel& model, const UnitPtr& unit);

/// The boost cells of this type that the side holds; each strengthens all its units.
int TeamBoostCount(const ZentarisModel& model, Player player, BoostType type);

/// Whether the unit has lost hit points.
bool IsHurt(const UnitState& unit);
/// Restores hit points, up to the unit's full strength.
void Heal(UnitState& unit, int hitPoints);

} // namespace zentara::rules
