#pragma once

#include "core/Record.h"
#include "rules/Enums.h"
#include "rules/GridPos.h"
#include "rules/OfficerUnitSettings.h"
#include "rules/SpecialTileSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::missions {

/// One cell of a stored map that holds anything.
struct CustomMapCell {
    int Row = 0;
    int Column = 0;
    rules::TerrainType Terrain = rules::TerrainType::None;
    std::string TerrainTile; ///< Empty for the terrain's plain art.
    int TerrainRotation = 0; ///< Quarter turns.
    rules::BoostType Boost = rules::BoostType::None;
    rules::SpecialTileType Special = rules::SpecialTileType::None;
    std::optional<rules::SpecialTileSettings> SpecialSettings;
    bool HasUnit = false;
    rules::Player UnitOwner = rules::Player::P1;
    rules::UnitType UnitType = rules::UnitType::Mech;
    std::optional<rules::OfficerUnitSettings> Officer;

    rules::GridPos Position() const { return {Row, Column}; }

    /// Whether every enumeration holds one of its named values, which a clipboard or a peer does not promise.
    bool HasKnownKinds() const;
};
ZENTARA_RECORD(CustomMapCell, Row, Column, Terrain, TerrainTile, TerrainRotation, Boost, Special, SpecialSettings,
               HasUnit, UnitOwner, UnitType, Officer)

/// The stored form of a board. A copy shares nothing with its source.
struct CustomMapDefinition {
    static constexpr int CurrentVersion = 9;
    static constexpr int MinimumSize = 4;
    static constexpr int MaximumSize = 24;
    static constexpr std::string_view DefaultName = "Custom Map";

    int Version = CurrentVersion;
    std::string Name{DefaultName};
    int Rows = 8;
    int Columns = 7;
    std::vector<CustomMapCell> Cells;

    static CustomMapDefinition Capture(const rules::ZentarisModel& model, std::string_view name);

    /// Replaces the model's match by this map, after clamping this map's own size. Cells outside it are skipped.
    void ApplyTo(rules::ZentarisModel& model, int minimumSize = MinimumSize);

    /// Whether a match can be played on it; otherwise `message` says why not, in English.
    bool ValidateForPlay(std::string& message, int minimumSize = MinimumSize) const;

    bool IsInside(const CustomMapCell& cell) const {
        return cell.Row >= 0 && cell.Row < Rows && cell.Column >= 0 && cell.Column < Columns;
    }
};
ZENTARA_RECORD(CustomMapDefinition, Version, Name, Rows, Columns, Cells)

} // namespace zentara::missions
