#pragma once

#include "rules/ZentarisModel.h"

#include <optional>

// The abilities of ordinary units: one a turn, after which another unit must make the move.
namespace zentara::rules {

/// The type that has the ability; the HQ, which never uses one, for any other value.
UnitType RequiredUnitType(UnitAbilityType ability);

bool IsUnitAbilityReady(const ZentarisModel& model, const UnitPtr& unit);
int UnitAbilityCooldownRemaining(const ZentarisModel& model, const UnitPtr& unit);

/// Fortify and support fire take the unit's own cell as their target.
bool IsValidUnitAbilityTarget(const ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& unit,
                              UnitAbilityType ability);
/// The number of units affected; none when the ability cannot be used.
std::optional<int> TryUseUnitAbility(ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& unit,
                                     UnitAbilityType ability);

} // namespace zentara::rules
