/*
 * Finds the cheapest costs from one cell by spreading outward step by step, and queues a cell
 * again when a cheaper way to it turns up.
 */
#include "rules/PathCosts.h"

#include "rules/Movement.h"

namespace zentara::rules {

PathCosts::PathCosts(const ZentarisModel& model, GridPos from, const UnitPtr& unit, int limit)
    : costs_(model.Size(), UnreachableCost) {
    costs_[from] = 0;
    // Steps cost 1 or 2, so a plain queue revisits few cells and beats a sorted one.
    std::vector<GridPos> open{from};
    for (size_t next = 0; next < open.size(); ++next) {
        const GridPos current = open[next];
        for (const GridPos direction : CardinalDirections) {
            const GridPos neighbour = Offset(current, direction);
            if (!model.IsInside(neighbour) || model.Terrain[neighbour] == TerrainType::Water) {
                continue;
            }
            const int cost = costs_[current] + 1 + RoughTerrainSurcharge(model.Terrain[neighbour], unit);
            if (cost > limit || cost >= costs_[neighbour]) {
                continue;
            }
            costs_[neighbour] = cost;
            // An occupied cell keeps its cost but isn't queued, so nothing spreads on from it.
            if (!model.Board[neighbour]) {
                open.push_back(neighbour);
            }
        }
    }
}

int RoughTerrainSurcharge(TerrainType terrain, const UnitPtr& unit) {
    const bool isScout = unit && unit->Type == UnitType::Scout;
    // A missing unit pays the surcharge too: entering rough terrain costs it 2 in all, and a scout
    // 1.
    return IsRough(terrain) && !isScout ? 1 : 0;
}

} // namespace zentara::rules
