/*
 * Fills a match with units, boosts and terrain, and turns placed units into officers. The fixed
 * layout comes from the constant tables and is written straight into the caller's model, while a
 * random map grows in a separate candidate that replaces the model only once it is accepted.
 * Officers are not extra units: they take over units already on the board, so the map has to be
 * there first.
 */
#include "rules/BoardGenerator.h"

#include "rules/OfficerCatalog.h"

#include <algorithm>

namespace zentara::rules {
namespace {

constexpr int SmallestRandomBoard = 8;
constexpr int DefaultRandomSize = 11;
constexpr int MostGenerationAttempts = 64;

// Both sides use this list from column 0 on, so equal types share a column. Together with
// SecondRow it gives each side ten units, nine of which can become officers, since the HQ cannot.
constexpr std::array HomeRow{UnitType::Mech,  UnitType::Tank, UnitType::Scout, UnitType::Aircraft,
                             UnitType::Scout, UnitType::Tank, UnitType::Mech};

using BoardGenerator::Placement;

constexpr std::array<Placement, 6> SecondRow{{
    {Player::P1, UnitType::HQ, {1, 3}},
    {Player::P2, UnitType::HQ, {6, 3}},
    {Player::P1, UnitType::Soldier, {1, 2}},
    {Player::P1, UnitType::Soldier, {1, 4}},
    {Player::P2, UnitType::Soldier, {6, 2}},
    {Player::P2, UnitType::Soldier, {6, 4}},
}};

constexpr std::array<std::pair<GridPos, BoostType>, 4> StandardBoosts{{
    {{2, 2}, BoostType::Attack},
    {{2, 4}, BoostType::Speed},
    {{5, 2}, BoostType::Defence},
    {{5, 4}, BoostType::Attack},
}};

// One string per row, one character per column. The lookup has no bounds check, so every string
// needs a character for each column of the board.
constexpr std::array<std::string_view, ZentarisModel::StandardRows> StandardTerrain{
    "...=...", //
    ".f.=.f.", //
    "..h=h..", //
    "===#===", //
    "===#===", //
    "..h=s..", //
    ".f.=.f.", //
    "...=...",
};

TerrainType TerrainOf(char symbol) {
    switch (symbol) {
    case '=': return TerrainType::Road;
    case 'f': return TerrainType::Forest;
    case 'h': return TerrainType::Hill;
    case 's': return TerrainType::Swamp;
    case '#': return TerrainType::Stronghold;
    default: return TerrainType::None;
    }
}

// Sizes below 8 are raised, so a BoardSize of 5 gives an 8 by 8 board. The random source runs on
// between attempts instead of starting over, and the 64th rejection is passed to the caller. Any
// other exception ends the loop at once.
ZentarisModel GenerateValidRandomMap(const MapConfig& config, core::Random& random) {
    const int size = std::max(SmallestRandomBoard, config.BoardSize);
    ZentarisModel candidate;
    for (int attempt = 1;; ++attempt) {
        try {
            candidate.NewCustomMap(size, size);
            BoardGenerator::GenerateRandomMap(candidate, config, random);
            return candidate;
        } catch (const MapGenerationError&) {
            if (attempt == MostGenerationAttempts) {
                throw;
            }
        }
    }
}

/// The units an officer may take over, from the side's home edge inward.
std::vector<UnitPtr> OfficerCandidates(const ZentarisModel& model, Player side) {
    std::vector<UnitPtr> candidates;
    for (const GridPos scanned : model.Cells()) {
        // P2's rows are counted from the far edge: on 8 rows, scanned row 0 becomes row 7. Columns
        // are not mirrored.
        const GridPos cell{side == Player::P1 ? scanned.Row : model.Rows() - 1 - scanned.Row, scanned.Col};
        const UnitPtr& unit = model.Board[cell];
        if (model.HoldsUnitOf(cell, side) && unit->Type != UnitType::HQ && !unit->IsOfficer()) {
            candidates.push_back(unit);
        }
    }
    return candidates;
}

void PlaceOfficers(ZentarisModel& model, Player side, const std::vector<std::string>& officerIds) {
    std::vector<UnitPtr> candidates = OfficerCandidates(model, side);
    for (const std::string& id : officerIds) {
        if (candidates.empty()) {
            return;
        }
        const UnitType type = BoardGenerator::PreferredOfficerUnitType(id);
        const auto ofThatType =
            std::find_if(candidates.begin(), candidates.end(), [&](const UnitPtr& unit) { return unit->Type == type; });
        // Without a unit of the preferred type, the first candidate is retyped. The standard map
        // gives each side one Aircraft, so if a side picks both DariusKane and ElaraVoss, the
        // second of them turns another unit into an Aircraft.
        const auto chosen = ofThatType != candidates.end() ? ofThatType : candidates.begin();
        (*chosen)->Type = type;
        (*chosen)->ApplyOfficer(OfficerCatalog::Create(id));
        // A unit that is taken must leave the list, or the next officer could be put on top of
        // this one.
        candidates.erase(chosen);
    }
}

} // namespace

void NewGame(ZentarisModel& model, bool randomMap, const std::optional<MapConfig>& mapConfig, core::Random& random) {
    if (!randomMap) {
        NewStandardGame(model);
        return;
    }
    const MapConfig config = mapConfig.value_or(MapConfig::RuntimeRandom(DefaultRandomSize, MapBiome::Mixed));
    model = GenerateValidRandomMap(config, random);
}

void NewStandardGame(ZentarisModel& model) {
    // The generator writes units and boosts only to the cells in its tables, so leftovers on other
    // cells would survive without this.
    model.ClearMatch();
    BoardGenerator::GenerateStandardMap(model);
}

void BoardGenerator::Place(ZentarisModel& model, std::span<const Placement> placements) {
    for (const Placement& placement : placements)
        model.Board[placement.cell] = model.CreateUnit(placement.owner, placement.type);
}

void BoardGenerator::GenerateStandardMap(ZentarisModel& model) {
    int column = 0;
    for (const UnitType type : HomeRow) {
        model.Board(0, column) = model.CreateUnit(Player::P1, type);
        model.Board(ZentarisModel::StandardRows - 1, column) = model.CreateUnit(Player::P2, type);
        ++column;
    }
    BoardGenerator::Place(model, SecondRow);
    for (const auto& [cell, boost] : StandardBoosts) {
        model.Boosts[cell] = boost;
    }
    for (const GridPos cell : model.Cells()) {
        model.Terrain[cell] = TerrainOf(StandardTerrain[static_cast<size_t>(cell.Row)][static_cast<size_t>(cell.Col)]);
    }
}

UnitType BoardGenerator::PreferredOfficerUnitType(std::string_view officerId) {
    using namespace OfficerCatalog;
    if (officerId == DariusKane || officerId == ElaraVoss) {
        return UnitType::Aircraft;
    }
    if (officerId == JarekTal || officerId == KaelDraven) {
        return UnitType::Tank;
    }
    if (officerId == LyraSen || officerId == TaliaRourke) {
        return UnitType::Scout;
    }
    return officerId == MarcusRhen ? UnitType::Artillery : UnitType::Soldier;
}

void BoardGenerator::ApplySelectedOfficers(ZentarisModel& model, const std::vector<std::string>& allianceIds,
                                           const std::vector<std::string>& diduriziIds) {
    PlaceOfficers(model, Player::P1, allianceIds);
    PlaceOfficers(model, Player::P2, diduriziIds);
}

} // namespace zentara::rules
