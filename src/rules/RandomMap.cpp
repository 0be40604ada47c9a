/*
 * Builds a random board in place and has it validated at the end. RandomMapBuilder lays down
 * units, roads, terrain, strongholds, boosts and art in that order, and later steps read what
 * earlier ones left on the board. Terrain features, strongholds and boosts are drawn for one cell
 * and written to its mirror as well. All randomness comes from one generator, so the number and
 * order of the draws belong to the result: a draw added, dropped or moved can give a seed a
 * different map.
 */
#include "rules/BoardGenerator.h"
#include "rules/RandomChoice.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace zentara::rules {
namespace {

constexpr std::array CombatTypes{UnitType::Mech, UnitType::Tank, UnitType::Scout, UnitType::Artillery};
constexpr std::array BoostTypes{BoostType::Attack, BoostType::Defence, BoostType::Speed};
/// Up, down, left, right: not the order of the rules, and a seed's map depends on it.
constexpr std::array<GridPos, 4> ClusterDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

constexpr std::string_view IndustrialTiles[]{"asterion-industrial-floor", "scrapyard", "powerplant1", "city-block"};
constexpr std::string_view WinterTiles[]{"snow1", "ice-arctic", "ice-frozen"};
constexpr std::string_view RockyTiles[]{"gravel1",      "hill",    "volcano-rock", "asterion-basalt-plain",
                                        "volcano-lava", "lavaland"};
constexpr std::string_view ForestTiles[]{"forest", "gravel1"};
constexpr std::string_view SwampTiles[]{"swamp", "forest"};
constexpr std::string_view WaterTile = "water1";

/// The rows at either end that stay free of terrain features.
constexpr int HomeRows = 2;
constexpr int DeploymentZoneHalfWidth = 2;
constexpr float RoadBendChance = 0.35f;
constexpr int PairsPerCluster = 4;
constexpr int MostClusters = 4;
constexpr int SmoothingPasses = 2;
constexpr int FewestArtSeeds = 3;
constexpr int MostArtSeeds = 5;
constexpr int QuarterTurns = 4;

// A map on which the draws run out simply has fewer features.
constexpr int SeedDraws = 80;
// The budgets are 64 bits wide so that a large number of pairs can't overflow the product.
constexpr int64_t GrowthDrawsPerPair = 30;
constexpr int64_t StrongholdDrawsPerPair = 50;
constexpr int64_t BoostDrawsPerPair = 30;

// Rounds 9 / 4 up to 3. A dividend of 0 gives 1, because -1 / 4 is 0 in C++; PlaceClusteredTerrain
// guards against that with its test of `remaining`.
int DivideRoundingUp(int dividend, int divisor) {
    return (dividend - 1) / divisor + 1;
}

std::span<const std::string_view> TilesOf(MapBiome biome) {
    switch (biome) {
    case MapBiome::Industrial: return IndustrialTiles;
    case MapBiome::Winter: return WinterTiles;
    case MapBiome::Forest: return ForestTiles;
    case MapBiome::Swamp: return SwampTiles;
    default: return RockyTiles;
    }
}

TerrainType RandomTerrainForBiome(MapBiome biome, core::Random& random) {
    const auto chance = [&](float probability) { return random.Value() < probability; };
    switch (biome) {
    case MapBiome::Industrial:
    case MapBiome::Rocky: return TerrainType::Hill;
    case MapBiome::Winter: return chance(0.7f) ? TerrainType::Hill : TerrainType::Swamp;
    case MapBiome::Forest: return chance(0.8f) ? TerrainType::Forest : TerrainType::Hill;
    // The second draw only happens when the first fails, so its chance applies to the remaining 82
    // percent: about 70 percent swamp and 12 percent forest overall. The default case gives 34
    // percent forest and 33 each of hill and swamp.
    case MapBiome::Swamp:
        if (chance(0.18f)) {
            return TerrainType::Water;
        }
        return chance(0.85f) ? TerrainType::Swamp : TerrainType::Forest;
    default:
        if (chance(0.34f)) {
            return TerrainType::Forest;
        }
        return chance(0.5f) ? TerrainType::Hill : TerrainType::Swamp;
    }
}

/// A patch of terrain with hardly a neighbour of its kind becomes what surrounds it.
TerrainType SmoothedTerrain(const ZentarisModel& model, GridPos cell) {
    const auto neighboursOf = [&](TerrainType terrain) {
        const auto isSuchANeighbour = [&](GridPos other) { return other != cell && model.Terrain[other] == terrain; };
        return model.CellsAround(cell, 1).Where(isSuchANeighbour).size();
    };
    const TerrainType own = model.Terrain[cell];
    if ((!IsRough(own) && own != TerrainType::Water) || neighboursOf(own) > 1) {
        return own;
    }
    // None is the mark to beat, so a kind must outnumber the empty neighbours: 3 hills against 2
    // empty cells give a hill, while 2 against 2 clear the cell. Between equal kinds the one
    // listed first wins.
    TerrainType commonest = TerrainType::None;
    for (const TerrainType terrain : {TerrainType::Forest, TerrainType::Hill, TerrainType::Swamp, TerrainType::Water}) {
        if (neighboursOf(terrain) > 1 && neighboursOf(terrain) > neighboursOf(commonest)) {
            commonest = terrain;
        }
    }
    return commonest;
}

/// The art that spreads over the cells nearest to it.
struct ArtSeed {
    GridPos cell;
    std::string_view tile;
    int rotation = 0;
};

const ArtSeed& NearestSeed(const std::vector<ArtSeed>& seeds, GridPos cell) {
    const auto squaredDistance = [&](const ArtSeed& seed) {
        const int rows = seed.cell.Row - cell.Row;
        const int columns = seed.cell.Col - cell.Col;
        return rows * rows + columns * columns;
    };
    // Returns a reference into `seeds`, which must not be empty and has to outlive the result. On
    // equal distances the earlier seed wins.
    return *std::min_element(seeds.begin(), seeds.end(), [&](const ArtSeed& a, const ArtSeed& b) {
        return squaredDistance(a) < squaredDistance(b);
    });
}

/// Lays out a map that is the same for both sides when turned about its centre.
class RandomMapBuilder {
public:
    // Keeps references to all three arguments. The board needs a size of at least 3, or the bounds
    // for the HQ row cross. That row is at least 1, which leaves space behind it for the aircraft.
    RandomMapBuilder(ZentarisModel& model, const MapConfig& config, core::Random& random)
        : model_(model), config_(config), random_(random), size_(model.Size()), last_(size_ - 1), centre_(size_ / 2),
          hqRow_(std::clamp(config.HqInset, 1, last_ - 1)) {}

    // Smoothing precedes the strongholds, since it can clear or change cells that CanDecorate then
    // judges. Boosts need the finished terrain to find free land, and the art needs it to leave
    // out roads and strongholds.
    void Build() {
        PlaceCombatUnits();
        PlaceHeadquarters();
        CreateTacticalRoutes();
        PlaceClusteredTerrain();
        SmoothTerrain();
        PlaceStrategicStrongholds();
        PlaceMirroredBoosts();
        ApplyBiomeSurface();
    }

private:
    // A half turn about the centre: with size 9, {1, 2} goes to {7, 6}, and a second turn leads
    // back.
    GridPos Mirror(GridPos cell) const { return {last_ - cell.Row, last_ - cell.Col}; }

    template <class T>
    void SetPair(Grid<T>& grid, GridPos cell, T value) {
        grid[cell] = value;
        grid[Mirror(cell)] = value;
    }

    void Place(Player owner, UnitType type, GridPos cell) { model_.Board[cell] = model_.CreateUnit(owner, type); }

    // The upper bound of Range is excluded: with size 9 and a margin of 2 the rows run from 2 to
    // 6.
    GridPos RandomCell(int rowMargin) {
        const int row = random_.Range(rowMargin, size_ - rowMargin);
        const int column = random_.Range(0, size_);
        return {row, column};
    }

    bool CanDecorate(GridPos cell) const { return !model_.Board[cell] && model_.Terrain[cell] == TerrainType::None; }

    void PlaceCombatUnits() {
        std::vector<int> columns;
        for (int column = 0; column < size_; ++column) {
            if (column != centre_) {
                columns.push_back(column);
            }
        }
        Shuffle(columns, random_);
        // The list holds one column less than the board, as the centre is left out, so the clamp
        // to last_ keeps resize from appending zeros. Cutting a shuffled list gives each unit of a
        // side its own column.
        columns.resize(static_cast<size_t>(std::clamp(config_.UnitsPerSide, 0, last_)));
        const int row = std::clamp(config_.UnitSpawnRow, 0, last_);
        for (const int column : columns) {
            const UnitType type = PickOne(CombatTypes, random_);
            Place(Player::P1, type, {row, column});
            // With size 9, a unit at {2, 1} gets its counterpart at {6, 7} when turned, or at {6,
            // 1} when only the rows are flipped.
            Place(Player::P2, type, {last_ - row, config_.RotationalSymmetry ? last_ - column : column});
        }
    }

    void PlaceHeadquarters() {
        const int enemyHqRow = last_ - hqRow_;
        Place(Player::P1, UnitType::HQ, {hqRow_, centre_});
        Place(Player::P2, UnitType::HQ, {enemyHqRow, centre_});
        Place(Player::P1, UnitType::Aircraft, {hqRow_ - 1, centre_});
        Place(Player::P2, UnitType::Aircraft, {enemyHqRow + 1, centre_});
        Place(Player::P1, UnitType::Soldier, {hqRow_, centre_ - 1});
        Place(Player::P1, UnitType::Soldier, {hqRow_, centre_ + 1});
        Place(Player::P2, UnitType::Soldier, {enemyHqRow, centre_ - 1});
        Place(Player::P2, UnitType::Soldier, {enemyHqRow, centre_ + 1});
    }

    void CreateTacticalRoutes() {
        for (int row = 0; row < size_; ++row) {
            model_.Terrain(row, centre_) = TerrainType::Road;
        }
        CreateFlankRoads();
        // One row in front of the HQ, but short of the middle row: size 9 and an HQ row of 1 give
        // rows 2 and 6.
        const int routeRow = std::min(hqRow_ + 1, centre_ - 1);
        ConnectRoadsAcross(routeRow);
        ConnectRoadsAcross(last_ - routeRow);
        if (config_.Biome == MapBiome::Industrial) {
            ConnectRoadsAcross(centre_);
        }
    }

    void CreateFlankRoads() {
        // Leaves a free column between this road and the centre one. It must be at least 1 for the
        // clamp below, which takes a size of 6 or more.
        const int innermost = centre_ - 2;
        int column = std::min(size_ / 4, innermost);
        for (int row = 0; row < size_; ++row) {
            const bool bends = row > 0 && random_.Value() < RoadBendChance;
            const int next = bends ? std::clamp(column + random_.Range(-1, 2), 1, innermost) : column;
            // Both columns of the row are paved, so a bend stays joined edge to edge: going from
            // column 2 to 1 paves both in the same row.
            SetPair(model_.Terrain, {row, column}, TerrainType::Road);
            SetPair(model_.Terrain, {row, next}, TerrainType::Road);
            column = next;
        }
    }

    void ConnectRoadsAcross(int row) {
        const auto roads = CellRange({row, 0}, {row, last_}).Where([&](GridPos cell) { return IsRoad(cell); });
        // The centre road crosses each row, so `roads` is never empty and has a front and a back.
        // This relies on CreateTacticalRoutes paving that road first.
        for (const GridPos cell : CellRange(roads.front(), roads.back())) {
            model_.Terrain[cell] = TerrainType::Road;
        }
    }

    bool IsRoad(GridPos cell) const { return model_.IsInside(cell) && model_.Terrain[cell] == TerrainType::Road; }

    bool HasAdjacentRoad(GridPos cell) const {
        return FirstNeighbour(cell, [&](GridPos neighbour) { return IsRoad(neighbour); }).has_value();
    }

    bool IsProtectedDeploymentCell(GridPos cell) const {
        const int rowsFromEdge = std::min(cell.Row, last_ - cell.Row);
        return rowsFromEdge <= hqRow_ + 1 && std::abs(cell.Col - centre_) <= DeploymentZoneHalfWidth;
    }

    bool CanPlaceTerrainPair(GridPos cell) const {
        const GridPos mirror = Mirror(cell);
        // Accepts a pair only from its cell in the first half, which also rules out a cell that is
        // its own mirror, such as {4, 4} with size 9.
        const bool comesFirst = std::pair(cell.Row, cell.Col) < std::pair(mirror.Row, mirror.Col);
        return comesFirst && !IsProtectedDeploymentCell(cell) && !IsProtectedDeploymentCell(mirror) &&
               CanDecorate(cell) && CanDecorate(mirror);
    }

    bool TryPlaceTerrainPair(GridPos cell, TerrainType terrain) {
        if (!CanPlaceTerrainPair(cell)) {
            return false;
        }
        SetPair(model_.Terrain, cell, terrain);
        return true;
    }

    std::optional<GridPos> TryFindClusterSeed() {
        for (int draw = 0; draw < SeedDraws; ++draw) {
            const GridPos cell = RandomCell(HomeRows);
            if (CanPlaceTerrainPair(cell)) {
                return cell;
            }
        }
        return std::nullopt;
    }

    void AddClusterNeighbours(GridPos cell, std::vector<GridPos>& frontier) const {
        for (const GridPos direction : ClusterDirections) {
            const GridPos neighbour = Offset(cell, direction);
            if (model_.IsInside(neighbour) && neighbour.Row >= HomeRows && neighbour.Row <= last_ - HomeRows) {
                frontier.push_back(neighbour);
            }
        }
    }

    /// Returns the number of pairs placed.
    int GrowCluster(GridPos seed, int wantedPairs) {
        const TerrainType terrain = RandomTerrainForBiome(config_.Biome, random_);
        std::vector<GridPos> frontier{seed};
        int placed = 0;
        for (int64_t draws = GrowthDrawsPerPair * wantedPairs; draws > 0 && !frontier.empty() && placed < wantedPairs;
             --draws) {
            // Taking a random frontier cell gives irregular shapes. The frontier may hold a cell
            // twice or one already taken; TryPlaceTerrainPair turns those down, and they use up a
            // draw.
            const auto taken = frontier.begin() + static_cast<ptrdiff_t>(RandomIndex(frontier.size(), random_));
            const GridPos cell = *taken;
            frontier.erase(taken);
            if (TryPlaceTerrainPair(cell, terrain)) {
                ++placed;
                AddClusterNeighbours(cell, frontier);
            }
        }
        return placed;
    }

    void PlaceClusteredTerrain() {
        int remaining = std::max(0, config_.TerrainPairs);
        // Ten pairs give 3 clusters, which aim for 4, 3 and 3 pairs. What one falls short is
        // shared among those left, and ScatterTerrain takes the rest.
        const int clusters = std::min(DivideRoundingUp(remaining, PairsPerCluster), MostClusters);
        for (int clustersLeft = clusters; clustersLeft > 0 && remaining > 0; --clustersLeft) {
            if (const auto seed = TryFindClusterSeed()) {
                remaining -= GrowCluster(*seed, DivideRoundingUp(remaining, clustersLeft));
            }
        }
        ScatterTerrain(remaining);
    }

    void ScatterTerrain(int pairs) {
        for (; pairs > 0; --pairs) {
            const auto seed = TryFindClusterSeed();
            if (!seed) {
                return;
            }
            SetPair(model_.Terrain, *seed, RandomTerrainForBiome(config_.Biome, random_));
        }
    }

    void SmoothTerrain() {
        for (int pass = 0; pass < SmoothingPasses; ++pass) {
            // A separate grid, so each cell is judged by the terrain as it was before the pass; in
            // place, the result would depend on the order of the cells.
            Grid<TerrainType> smoothed(size_);
            for (const GridPos cell : model_.Cells()) {
                smoothed[cell] = SmoothedTerrain(model_, cell);
            }
            model_.Terrain = smoothed;
        }
    }

    /// Draws cells until `pairs` of them, each with its mirror, have been suitable and been placed on.
    template <class IsSuitable, class PlaceOn>
    void PlacePairs(int pairs, int64_t drawsPerPair, IsSuitable isSuitable, PlaceOn placeOn) {
        // One budget for all pairs together: 3 pairs at 50 draws each get 200 draws. A negative
        // count places nothing.
        for (int64_t draws = drawsPerPair * (int64_t{pairs} + 1); draws > 0 && pairs > 0; --draws) {
            const GridPos cell = RandomCell(HomeRows);
            if (isSuitable(cell) && isSuitable(Mirror(cell))) {
                placeOn(cell);
                --pairs;
            }
        }
    }

    void PlaceStrategicStrongholds() {
        const auto isSuitable = [&](GridPos cell) { return CanDecorate(cell) && HasAdjacentRoad(cell); };
        const auto placeOn = [&](GridPos cell) { SetPair(model_.Terrain, cell, TerrainType::Stronghold); };
        PlacePairs(config_.StrongholdPairs, StrongholdDrawsPerPair, isSuitable, placeOn);
    }

    void PlaceMirroredBoosts() {
        const auto isSuitable = [&](GridPos cell) {
            return model_.IsFreeLand(cell) && model_.Boosts[cell] == BoostType::None;
        };
        // The boost is drawn once and goes to both cells, so neither side gets a different one.
        const auto placeOn = [&](GridPos cell) { SetPair(model_.Boosts, cell, PickOne(BoostTypes, random_)); };
        PlacePairs(config_.BoostPairs, BoostDrawsPerPair, isSuitable, placeOn);
    }

    std::vector<ArtSeed> DrawArtSeeds() {
        std::vector<ArtSeed> seeds;
        for (int pairs = std::clamp(size_ / 3, FewestArtSeeds, MostArtSeeds); pairs > 0; --pairs) {
            const GridPos cell = RandomCell(0);
            const std::string_view tile = PickOne(TilesOf(config_.Biome), random_);
            const int rotation = random_.Range(0, QuarterTurns);
            seeds.push_back({cell, tile, rotation});
            // The mirror's art is turned by two quarters more: rotation 3 becomes (3 + 2) % 4 = 1.
            seeds.push_back({Mirror(cell), tile, (rotation + QuarterTurns / 2) % QuarterTurns});
        }
        return seeds;
    }

    void ApplyBiomeSurface() {
        if (config_.Biome == MapBiome::Mixed) {
            return;
        }
        const std::vector<ArtSeed> seeds = DrawArtSeeds();
        for (const GridPos cell : model_.Cells()) {
            const TerrainType terrain = model_.Terrain[cell];
            if (terrain == TerrainType::Water) {
                model_.TerrainTiles[cell] = WaterTile;
            } else if (terrain != TerrainType::Road && terrain != TerrainType::Stronghold) {
                const ArtSeed& seed = NearestSeed(seeds, cell);
                model_.TerrainTiles[cell] = seed.tile;
                model_.TerrainTileRotations[cell] = seed.rotation;
            }
        }
    }

    ZentarisModel& model_;
    const MapConfig& config_;
    core::Random& random_;
    // Members are initialised in the order of declaration, and last_, centre_ and hqRow_ are
    // computed from earlier ones, so this order has to stay.
    int size_;
    int last_;
    int centre_;
    int hqRow_;
};

} // namespace

void BoardGenerator::GenerateRandomMap(ZentarisModel& model, const MapConfig& config, core::Random& random) {
    RandomMapBuilder(model, config, random).Build();
    std::string reason;
    // The map is already in `model` when this fails, so a caller that catches the error is left
    // with the rejected board.
    if (!Validate(model, reason)) {
        throw MapGenerationError("Random map generation failed validation: " + reason);
    }
}

} // namespace zentara::rules
