/*
 * Tests the four neighbours of a cell against one terrain at a time and gathers a bit for each
 * side that matches; the joins and the road look of strongholds both rest on these masks.
 */
#include "assets/Roads.h"

#include "assets/TerrainTileOption.h"
#include "core/Text.h"
#include "rules/ZentarisModel.h"

namespace zentara::assets {
namespace {

using rules::GridPos;
using rules::TerrainType;

struct Side {
    RoadMask bit;
    GridPos step;
};

constexpr Side Sides[] = {{RoadLeft, {0, -1}}, {RoadRight, {0, 1}}, {RoadUp, {-1, 0}}, {RoadDown, {1, 0}}};

RoadMask SidesWith(TerrainType terrain, const rules::ZentarisModel& model, GridPos cell) {
    RoadMask mask = 0;
    for (const Side& side : Sides) {
        const GridPos neighbour = Offset(cell, side.step);
        // The bounds test comes first, so a cell at the map's edge reads no terrain outside it.
        if (model.IsInside(neighbour) && model.Terrain[neighbour] == terrain) {
            mask |= side.bit;
        }
    }
    return mask;
}

} // namespace

RoadMask RoadConnections(const rules::ZentarisModel& model, GridPos cell) {
    return SidesWith(TerrainType::Road, model, cell) | SidesWith(TerrainType::Stronghold, model, cell);
}

bool IsDrawnAsRoad(const rules::ZentarisModel& model, GridPos cell) {
    const TerrainType terrain = model.Terrain[cell];
    // Only neighbouring roads count here, not strongholds as in RoadConnections, so a stronghold
    // with nothing but strongholds around it is not a road.
    return terrain == TerrainType::Road ||
           (terrain == TerrainType::Stronghold && SidesWith(TerrainType::Road, model, cell) != 0);
}

bool IsCyberstreetTile(const rules::ZentarisModel& model, GridPos cell) {
    return model.IsInside(cell) && core::EqualsIgnoreCase(model.TerrainTiles[cell], CyberstreetTerrainTile);
}

} // namespace zentara::assets
