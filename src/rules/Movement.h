#pragma once

#include "rules/ZentarisModel.h"

#include <limits>
#include <optional>
#include <vector>

// Where a unit may go: onto an empty cell, onto a friend it can load, or onto an enemy to attack.
namespace zentara::rules {

inline constexpr int UnreachableCost = std::numeric_limits<int>::max();

/// Whether the unit on `from` may move, load or attack onto `to`.
bool IsLegal(const ZentarisModel& model, GridPos from, GridPos to);
/// Every cell for which `IsLegal` holds, in reading order; far cheaper than asking for each.
std::vector<GridPos> LegalTargets(const ZentarisModel& model, GridPos from);

/// The cost of the cheapest path around water and other units, or `UnreachableCost`.
int ScenarioTravelCost(const ZentarisModel& model, GridPos from, GridPos to, const UnitPtr& unit);
/// The move value shown for the unit on the cell.
int MoveValue(const ZentarisModel& model, GridPos cell);

/// Moves the unit, loading a friend on `to`. The caller has asked `IsLegal`.
void MoveWithoutCombat(ZentarisModel& model, GridPos from, GridPos to);

/// The side's units that are neither HQ nor ghost, those aboard aircraft included.
int RemainingCombatUnits(const ZentarisModel& model, Player player);
/// An HQ can be attacked only once its side is down to two combat units.
bool CanAttackHQ(const ZentarisModel& model, Player defender);

bool IsTransportableBy(const UnitPtr& aircraft, const UnitPtr& target);
/// Whether an aircraft that moved from `from` to `to` would have a cell to drop its cargo on.
bool HasDropFieldAfterMove(const ZentarisModel& model, GridPos from, GridPos to);
bool IsLegalDrop(const ZentarisModel& model, GridPos aircraftPosition, GridPos dropPosition);
std::optional<GridPos> TryFindDropField(const ZentarisModel& model, GridPos aircraftPosition);
bool TryUnloadAircraft(ZentarisModel& model, GridPos aircraftPosition, GridPos dropPosition);

} // namespace zentara::rules
