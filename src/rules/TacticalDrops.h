#pragma once

#include "rules/ZentarisModel.h"

#include <array>

namespace zentara::core {
class Random;
}

// Supplies that are announced in one round and land near the middle of the board in the next.
namespace zentara::rules {

inline constexpr std::array TacticalSupplyUnitTypes{UnitType::Mech,      UnitType::Tank,     UnitType::Scout,
                                                    UnitType::Artillery, UnitType::Aircraft, UnitType::Soldier};

/// With drops on, one is announced in rounds 2, 5, 8, ... and lands in rounds 3, 6, 9, ...
void ResolveTacticalDropSchedule(ZentarisModel& model, core::Random& random);
void PlanTacticalDrop(ZentarisModel& model, core::Random& random);
void LandTacticalDrop(ZentarisModel& model, core::Random& random);

/// The unit on the cell takes the drop lying there, unless it would be of no use.
bool TryCollectTacticalDrop(ZentarisModel& model, GridPos position, core::Random& random);
/// Puts a random unit on one of the free cells nearest to the side's HQ.
bool TrySpawnTacticalSupply(ZentarisModel& model, Player owner, core::Random& random);

} // namespace zentara::rules
