#pragma once

#include "rules/ZentarisModel.h"

namespace zentara::rules {

/// The cheapest path from one cell to every other for one unit. A path avoids water and may end
/// on another unit, but not pass through it.
class PathCosts {
public:
    /// Looks no further than paths that cost `limit`.
    PathCosts(const ZentarisModel& model, GridPos from, const UnitPtr& unit, int limit);

    /// `UnreachableCost` when no path within the limit leads there.
    int To(GridPos cell) const { return costs_[cell]; }

private:
    Grid<int> costs_;
};

/// What entering the terrain costs the unit beyond the step itself.
int RoughTerrainSurcharge(TerrainType terrain, const UnitPtr& unit);

} // namespace zentara::rules
