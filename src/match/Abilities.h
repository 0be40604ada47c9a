#pragma once

#include "rules/UnitState.h"

// Which abilities the board offers for a unit.
namespace zentara::match {

struct MatchState;

/// The one or two buttons under the info card.
enum class AbilitySet { None, Marcus, Jarek, Elara, Lyra, Talia, Cassian, Kael, Varek, Nyx, Mara, Unit };

/// The set of a Didurizi officer, whoever is to move; None for any other unit.
AbilitySet DiduriziAbilitySet(const rules::UnitPtr& unit);

/// The set whose buttons may be pressed now: that of the selected unit of the side to move. A single button of it may
/// still be cooling down or lack a target.
AbilitySet ActiveAbilitySet(const MatchState& state);

/// None for the mech, which has two, and for the types that have none.
rules::UnitAbilityType UnitAbilityFor(rules::UnitType type);

/// Fortify and support fire need no target.
bool ActsAtOnce(rules::UnitAbilityType ability);

/// An Alliance unit that is neither officer nor HQ.
bool IsRegularAllianceUnit(const rules::UnitPtr& unit);

} // namespace zentara::match
