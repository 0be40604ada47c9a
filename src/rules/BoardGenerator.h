#pragma once

#include "rules/MapConfig.h"
#include "rules/ZentarisModel.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::core {
class Random;
}

// A skirmish is set up by `NewGame`, then `ApplySelectedOfficers`, then `InitializeOfficerTimings`.
namespace zentara::rules {

/// A random map failed validation.
class MapGenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Replaces the match by a new one on the standard or a random map. A rejected map is generated
/// again; only a configuration that keeps failing throws, and leaves the old match in place.
void NewGame(ZentarisModel& model, bool randomMap, const std::optional<MapConfig>& mapConfig, core::Random& random);
/// `NewGame` on the standard map, for callers without a random source.
void NewStandardGame(ZentarisModel& model);

namespace BoardGenerator {

/// A unit of a fixed layout.
struct Placement {
    Player owner;
    UnitType type;
    GridPos cell;
};
/// Puts a new unit of each placement on its cell.
void Place(ZentarisModel& model, std::span<const Placement> placements);

/// Fills an empty board of the standard size.
void GenerateStandardMap(ZentarisModel& model);
/// Fills an empty square board of at least 8 cells a side; throws `MapGenerationError`.
void GenerateRandomMap(ZentarisModel& model, const MapConfig& config, core::Random& random);
/// Whether a generated map is playable; otherwise `reason` says why not.
bool Validate(const ZentarisModel& model, std::string& reason);

UnitType PreferredOfficerUnitType(std::string_view officerId);
/// Turns ordinary units into the officers, as long as units are left.
void ApplySelectedOfficers(ZentarisModel& model, const std::vector<std::string>& allianceIds,
                           const std::vector<std::string>& diduriziIds);

} // namespace BoardGenerator

} // namespace zentara::rules
