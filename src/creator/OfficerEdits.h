#pragma once

#include "rules/UnitState.h"

// The steps on an officer's settings that touch more than one value.
namespace zentara::creator {

inline constexpr int LastSettableRound = 99;
inline constexpr int MostElaraInfantry = 12;

/// The unit starts at full strength.
void StepMaxHp(rules::UnitState& officer, int direction);
/// A retreat round, if one is set, stays after the entry.
void StepEntryRound(rules::OfficerUnitSettings& officer, int direction);
/// "Never" lies below the first round after the entry.
void StepRetreatRound(rules::OfficerUnitSettings& officer, int direction);
/// The transport gets room for the larger of its two loads.
void StepElaraInfantry(rules::OfficerUnitSettings& officer, int rules::OfficerUnitSettings::*load, int direction);

} // namespace zentara::creator
