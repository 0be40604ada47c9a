#pragma once

#include "core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

/// The paint of one of a unit's three colour regions.
struct ArmyColorRegionData {
    static constexpr int32_t Upwards = 0;
    static constexpr int32_t Rightwards = 1;
    static constexpr int32_t Diagonal = 2;

    std::string ColorAHex = "#1976D2";
    std::string ColorBHex = "#0D2742"; ///< The far end of the gradient.
    bool Gradient = false;
    int32_t GradientDirection = Upwards; ///< An unknown direction counts as upwards.

    bool operator==(const ArmyColorRegionData&) const = default;
};
ZENTARA_RECORD(ArmyColorRegionData, ColorAHex, ColorBHex, Gradient, GradientDirection)

/// The colours of one unit type. An absent region takes the army's.
struct ArmyColorUnitOverrideData {
    std::string UnitId; ///< The unit type's name, such as "Tank"; case matters.
    bool Enabled = true;
    std::optional<ArmyColorRegionData> Primary;
    std::optional<ArmyColorRegionData> Secondary;
    std::optional<ArmyColorRegionData> Accent;

    bool operator==(const ArmyColorUnitOverrideData&) const = default;
};
ZENTARA_RECORD(ArmyColorUnitOverrideData, UnitId, Enabled, Primary, Secondary, Accent)

/// A player's army colours, as stored in the profile and sent to an online opponent.
struct ArmyColorSchemeData {
    static constexpr int32_t CurrentVersion = 1;

    int32_t Version = CurrentVersion;
    bool UseOriginalColors = true; ///< The regions are ignored.
    ArmyColorRegionData Primary;
    ArmyColorRegionData Secondary{"#172432", "#05090D"};
    ArmyColorRegionData Accent{"#FFD54F", "#FF8F00"};
    std::vector<ArmyColorUnitOverrideData> UnitOverrides;

    /// Never fails: blank or broken text and any other version give the default scheme.
    static ArmyColorSchemeData FromJson(std::string_view json);
    std::string ToJson() const;

    /// The first enabled override of the unit type; null when there is none.
    const ArmyColorUnitOverrideData* FindOverride(std::string_view unitId) const;
    ArmyColorUnitOverrideData* FindOverride(std::string_view unitId);
    /// The unit type's override, created if need be, enabled and reset to the army's regions.
    ArmyColorUnitOverrideData& EnsureOverride(std::string_view unitId);

    bool operator==(const ArmyColorSchemeData&) const = default;
};
ZENTARA_RECORD(ArmyColorSchemeData, Version, UseOriginalColors, Primary, Secondary, Accent, UnitOverrides)

} // namespace zentara::protocol
