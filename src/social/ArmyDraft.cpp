/*
 * Holds the colour scheme being edited together with the current selection: unit, region, first or
 * second colour, and whether edits go to one unit or to the army. Edits to a region copy it,
 * change the copy and hand it to Store, which decides where it belongs. Reading falls back from
 * the unit's own region to the army's.
 */
#include "social/ArmyDraft.h"

namespace zentara::social {
namespace {

using assets::ArmyColorUnitCatalog::SupportedUnits;
using protocol::ArmyColorSchemeData;
using protocol::ArmyColorUnitOverrideData;

constexpr int UnitCount = SupportedUnits.size();
constexpr int DirectionCount = 3;

// Indexed by region number; both tables must keep the same order, or an edit would land in another
// region.
constexpr ArmyDraft::Region ArmyColorSchemeData::*ArmyRegions[] = {
    &ArmyColorSchemeData::Primary, &ArmyColorSchemeData::Secondary, &ArmyColorSchemeData::Accent};
constexpr std::optional<ArmyDraft::Region> ArmyColorUnitOverrideData::*UnitRegions[] = {
    &ArmyColorUnitOverrideData::Primary, &ArmyColorUnitOverrideData::Secondary, &ArmyColorUnitOverrideData::Accent};

} // namespace

const assets::ArmyColorUnitDefinition& ArmyDraft::Unit() const {
    return SupportedUnits[static_cast<std::size_t>(unitIndex_)];
}

void ArmyDraft::ShiftUnit(int amount) {
    // Adding the count keeps the result from going negative: with 10 units, going back from 0
    // gives (0 - 1 + 10) % 10 = 9.
    unitIndex_ = (unitIndex_ + amount + UnitCount) % UnitCount;
    // Looks at the new unit, so it must follow the change of index. Without an override there,
    // editing returns to the army.
    editsUnit_ = editsUnit_ && scheme_.FindOverride(Unit().UnitId);
}

void ArmyDraft::EditUnit() {
    editsUnit_ = true;
    scheme_.UseOriginalColors = false;
    if (!scheme_.FindOverride(Unit().UnitId))
        scheme_.EnsureOverride(Unit().UnitId);
}

const ArmyDraft::Region& ArmyDraft::CurrentRegion() const {
    const ArmyColorUnitOverrideData* own = editsUnit_ ? scheme_.FindOverride(Unit().UnitId) : nullptr;
    // Each region of an override is optional, so a unit can have its own primary colour and still
    // show the army's accent.
    if (own && own->*UnitRegions[regionIndex_])
        return *(own->*UnitRegions[regionIndex_]);
    return scheme_.*ArmyRegions[regionIndex_];
}

const std::string& ArmyDraft::CurrentColorHex() const {
    return editsSecondColor_ ? CurrentRegion().ColorBHex : CurrentRegion().ColorAHex;
}

void ArmyDraft::SetColor(std::string hex) {
    Region region = CurrentRegion();
    (editsSecondColor_ ? region.ColorBHex : region.ColorAHex) = std::move(hex);
    Store(region);
}

void ArmyDraft::ToggleGradient() {
    Region region = CurrentRegion();
    region.Gradient = !region.Gradient;
    Store(region);
}

void ArmyDraft::TurnDirection() {
    Region region = CurrentRegion();
    // Steps through 0, 1, 2 and back to 0. A stored value outside that range is treated as Upwards
    // before the step.
    const bool isKnown = region.GradientDirection >= 0 && region.GradientDirection < DirectionCount;
    region.GradientDirection = ((isKnown ? region.GradientDirection : Region::Upwards) + 1) % DirectionCount;
    Store(region);
}

void ArmyDraft::RestoreOriginalColors() {
    scheme_ = {};
    editsUnit_ = false;
}

void ArmyDraft::ResetUnit() {
    std::erase_if(scheme_.UnitOverrides,
                  [this](const ArmyColorUnitOverrideData& entry) { return entry.UnitId == Unit().UnitId; });
    // With the override gone, the unit shows the army's regions again.
    editsUnit_ = false;
}

void ArmyDraft::Store(const Region& region) {
    scheme_.UseOriginalColors = false;
    if (ArmyColorUnitOverrideData* own = editsUnit_ ? scheme_.FindOverride(Unit().UnitId) : nullptr) {
        own->*UnitRegions[regionIndex_] = region;
        return;
    }
    scheme_.*ArmyRegions[regionIndex_] = region;
    // Painting the army also writes this region into every override, replacing the units' own
    // colours there. Their other regions stay as they are.
    for (ArmyColorUnitOverrideData& entry : scheme_.UnitOverrides)
        entry.*UnitRegions[regionIndex_] = region;
}

} // namespace zentara::social
