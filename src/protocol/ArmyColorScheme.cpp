/*
 * Reads and writes a player's colour scheme as JSON and manages its overrides per unit type.
 * FindOverride looks for an override in force, whereas EnsureOverride also reuses a disabled one.
 */
#include "protocol/ArmyColorScheme.h"

#include "core/Json.h"

#include <algorithm>
#include <utility>

namespace zentara::protocol {

ArmyColorSchemeData ArmyColorSchemeData::FromJson(std::string_view json) {
    // A region that the text leaves out gets a region's defaults, not those of its place in the scheme.
    ArmyColorSchemeData scheme{.Secondary = {}, .Accent = {}};
    try {
        const core::JsonDocument document(json);
        core::ReadJson(document.Root(), scheme);
        // The text "null" parses without an error, so it is caught here. A wrong version discards
        // the whole scheme, including the parts that were read.
        return !document.Root().IsNull() && scheme.Version == CurrentVersion ? scheme : ArmyColorSchemeData();
    } catch (const core::JsonError&) {
        return {};
    }
}

std::string ArmyColorSchemeData::ToJson() const {
    return core::ToJson(*this);
}

const ArmyColorUnitOverrideData* ArmyColorSchemeData::FindOverride(std::string_view unitId) const {
    for (const ArmyColorUnitOverrideData& entry : UnitOverrides) {
        if (entry.Enabled && entry.UnitId == unitId)
            return &entry;
    }
    return nullptr;
}

ArmyColorUnitOverrideData* ArmyColorSchemeData::FindOverride(std::string_view unitId) {
    // The cast is sound because this overload runs on a scheme that is not const.
    return const_cast<ArmyColorUnitOverrideData*>(std::as_const(*this).FindOverride(unitId));
}

ArmyColorUnitOverrideData& ArmyColorSchemeData::EnsureOverride(std::string_view unitId) {
    // Ignores Enabled, unlike FindOverride, so that a disabled entry is revived instead of being
    // joined by a second one for the same unit.
    const auto found = std::find_if(UnitOverrides.begin(), UnitOverrides.end(),
                                    [&](const ArmyColorUnitOverrideData& entry) { return entry.UnitId == unitId; });
    // The override gets copies of the regions: later changes to the army's colours do not reach
    // it.
    ArmyColorUnitOverrideData reset{std::string(unitId), true, Primary, Secondary, Accent};
    if (found == UnitOverrides.end())
        return UnitOverrides.emplace_back(std::move(reset));
    return *found = std::move(reset);
}

} // namespace zentara::protocol
