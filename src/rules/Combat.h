#pragma once

#include "rules/ZentarisModel.h"

namespace zentara::core {
class Random;
}

// Attacks that are settled on the board, without a duel.
namespace zentara::rules {

/// What an officer who withdraws in defeat is left with.
inline constexpr float RetreatedOfficerHp = 0.1f;

/// The bonus of the unit on a cell of the board; for an empty cell, the terrain's alone.
int AttackBonus(const ZentarisModel& model, GridPos cell);
int DefenceBonus(const ZentarisModel& model, GridPos cell);

/// The damage the unit on `from` does to the unit on `to`, with `modifier` added: at least 1.
int StrikeDamage(const ZentarisModel& model, GridPos from, GridPos to, int modifier = 0);
/// Whether the unit on the cell would fire back if it survived an attack.
bool CanReturnFire(const ZentarisModel& model, GridPos cell);
/// Selene evades every other hit; for any other unit nothing is drawn.
bool TrySeleneEvade(const UnitPtr& target, core::Random& random);
/// Lets a beaten unit withdraw alive if it is an officer who does so.
bool TryRetreatOfficer(UnitState& beaten);

/// Strike, Varek's second strike, return fire; the attacker takes a fallen defender's cell.
void ResolveDirectCombat(ZentarisModel& model, GridPos from, GridPos to, core::Random& random);

} // namespace zentara::rules
