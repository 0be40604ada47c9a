#pragma once

#include "core/Record.h"
#include "rules/Enums.h"
#include "rules/UnitRules.h"

#include <string>

namespace zentara::rules {

/// The officer a unit carries. Settings with a blank id mean no officer at all.
struct OfficerUnitSettings {
    std::string OfficerId;
    std::string DisplayName;
    std::string SpriteResourcePath;
    int Attack = 5;
    int Defence = 5;
    int Move = 2;
    int MaxHp = 8;
    int EntryRound = 1;
    int RetreatRound = 0; ///< 0: never.
    int CargoCapacity = 0;
    int AirStrikeInterval = 3;
    int AirStrikeLimit = 3; ///< 0 or less: no limit.
    int ElaraFirstEntryInfantry = 4;
    int ElaraLaterEntryInfantry = 4;
    int ElaraReturnDelay = 3;
    int TaliaDroneCooldown = 5;
    int TaliaDroneDebuffDuration = 3;
    OfficerDefeatMode DefeatMode = OfficerDefeatMode::Retreat;
    std::string RetreatStatusGerman;
    std::string RetreatStatusEnglish;

    /// The statistics the rules use: attack and defence are one less than set here.
    UnitStats Stats() const;

    bool operator==(const OfficerUnitSettings&) const = default;
};
ZENTARA_RECORD(OfficerUnitSettings, OfficerId, DisplayName, SpriteResourcePath, Attack, Defence, Move, MaxHp,
               EntryRound, RetreatRound, CargoCapacity, AirStrikeInterval, AirStrikeLimit, ElaraFirstEntryInfantry,
               ElaraLaterEntryInfantry, ElaraReturnDelay, TaliaDroneCooldown, TaliaDroneDebuffDuration, DefeatMode,
               RetreatStatusGerman, RetreatStatusEnglish)

} // namespace zentara::rules
