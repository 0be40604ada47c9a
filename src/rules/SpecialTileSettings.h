#pragma once

#include "core/Record.h"
#include "rules/Enums.h"

#include <string>

namespace zentara::rules {

/// What the special tile or objective on one cell does in detail.
struct SpecialTileSettings {
    SpecialFactionAccess Access = SpecialFactionAccess::Both;
    int GateChannel = 1;
    int ProductionInterval = 3;
    UnitType FactoryUnit = UnitType::Mech; ///< What any producing tile brings.
    int UsageLimit = 0;                    ///< 0 or less: no limit.
    int HealingPerRound = 1;
    SupplyTriggerMode SupplyTrigger = SupplyTriggerMode::OnEnter;
    MissionObjectiveLogic ObjectiveLogic = MissionObjectiveLogic::InstantVictory;
    int ObjectiveTurns = 1; ///< Turns to hold, or units to evacuate.
    bool IsMissionObjective = false;
    MissionObjectiveType ObjectiveType = MissionObjectiveType::Goal;
    int ObjectiveIndex = 1;
    int ObjectiveDeadlineRound = 0; ///< 0: no deadline.
    bool ObjectiveRequired = true;
    std::string ObjectiveNameGerman;
    std::string ObjectiveNameEnglish;
    bool IsLyraGate = false; ///< Such a gate connects by its connection id, not by channel.
    std::string GateConnectionId;

    bool operator==(const SpecialTileSettings&) const = default;
};
ZENTARA_RECORD(SpecialTileSettings, Access, GateChannel, ProductionInterval, FactoryUnit, UsageLimit, HealingPerRound,
               SupplyTrigger, ObjectiveLogic, ObjectiveTurns, IsMissionObjective, ObjectiveType, ObjectiveIndex,
               ObjectiveDeadlineRound, ObjectiveRequired, ObjectiveNameGerman, ObjectiveNameEnglish, IsLyraGate,
               GateConnectionId)

} // namespace zentara::rules
