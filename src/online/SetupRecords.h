#pragma once

#include "core/Record.h"
#include "rules/Enums.h"

#include <cstdint>
#include <string>

namespace zentara::online {

/// The match to come. The host owns it and sends it whole after every change.
struct OnlineMatchSetupState {
    bool RandomMap = false;
    int MapSize = 11;
    rules::MapBiome Biome = rules::MapBiome::Mixed;
    bool ArenaCombat = true; ///< The host wants duels, and both players allow them.
    bool HostAllowsArenaCombat = false;
    bool GuestAllowsArenaCombat = false;
    int HostOfficerMask = 0;
    int GuestOfficerMask = 0;
    bool HostCheckedIn = false;
    bool GuestCheckedIn = false;
    bool GuestSelectionExtension = false; ///< The deadline is that of the guest's extra time.
    std::string HostPlayerName;
    std::string GuestPlayerName;
    std::string HostArmyColorsJson;
    std::string GuestArmyColorsJson;
    std::int64_t SetupDeadlineUnixMilliseconds = 0; ///< 0: none.

    bool BothAllowArenaCombat() const { return HostAllowsArenaCombat && GuestAllowsArenaCombat; }

    /// Whether a guest who agreed to the one has agreed to the other.
    bool HasSameTermsAs(const OnlineMatchSetupState& other) const {
        return RandomMap == other.RandomMap && MapSize == other.MapSize && Biome == other.Biome &&
               ArenaCombat == other.ArenaCombat && HostOfficerMask == other.HostOfficerMask;
    }
};
ZENTARA_RECORD(OnlineMatchSetupState, RandomMap, MapSize, Biome, ArenaCombat, HostAllowsArenaCombat,
               GuestAllowsArenaCombat, HostOfficerMask, GuestOfficerMask, HostCheckedIn, GuestCheckedIn,
               GuestSelectionExtension, HostPlayerName, GuestPlayerName, HostArmyColorsJson, GuestArmyColorsJson,
               SetupDeadlineUnixMilliseconds)

/// The guest's part of the setup.
struct GuestMatchSetupState {
    int GuestOfficerMask = 0;
    bool GuestCheckedIn = false;
    std::string GuestPlayerName;
    std::string ArmyColorsJson;
    std::string AdminTestMapJson; ///< An administrator's 3x3 map, or empty.
    bool AllowsArenaCombat = false;
};
ZENTARA_RECORD(GuestMatchSetupState, GuestOfficerMask, GuestCheckedIn, GuestPlayerName, ArmyColorsJson,
               AdminTestMapJson, AllowsArenaCombat)

} // namespace zentara::online
