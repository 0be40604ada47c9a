#pragma once

#include "assets/ArmyColorUnitCatalog.h"
#include "protocol/ArmyColorScheme.h"

#include <string>

namespace zentara::social {

/// The army designer's working copy of a scheme, and which of its colours is being edited.
class ArmyDraft {
public:
    using Region = protocol::ArmyColorRegionData;

    explicit ArmyDraft(protocol::ArmyColorSchemeData scheme = {}) : scheme_(std::move(scheme)) {}

    const protocol::ArmyColorSchemeData& Scheme() const { return scheme_; }
    /// Keeps what is being edited.
    void ReplaceScheme(protocol::ArmyColorSchemeData scheme) { scheme_ = std::move(scheme); }

    const assets::ArmyColorUnitDefinition& Unit() const;
    /// Round the carousel, by -1 or 1.
    void ShiftUnit(int amount);

    /// The unit type's own colours are edited, not those of the whole army.
    bool EditsUnit() const { return editsUnit_; }
    void EditArmy() { editsUnit_ = false; }
    void EditUnit();

    int RegionIndex() const { return regionIndex_; }
    void SelectRegion(int index) { regionIndex_ = index; }
    const Region& CurrentRegion() const;

    bool EditsSecondColor() const { return editsSecondColor_; }
    void SelectColor(bool second) { editsSecondColor_ = second; }
    const std::string& CurrentColorHex() const;

    // An edit of the whole army also replaces that region in every unit type's own colours.

    void SetColor(std::string hex);
    void ToggleGradient();
    void TurnDirection();

    void RestoreOriginalColors();
    void ResetUnit();

private:
    void Store(const Region& region);

    protocol::ArmyColorSchemeData scheme_;
    int unitIndex_ = 0;
    int regionIndex_ = 0;
    bool editsUnit_ = false;
    bool editsSecondColor_ = false;
};

} // namespace zentara::social
