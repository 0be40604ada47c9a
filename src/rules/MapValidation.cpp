/*
 * Examines a generated board and reports the first flaw it meets; an empty reason means that the
 * board passes. The checks run in a fixed order, from boosts and HQs to opening moves and routes.
 * Both reachability checks share one flood fill and differ only in the start cells and in what
 * counts as passable.
 */
#include "rules/BoardGenerator.h"
#include "rules/TurnEnd.h"

#include <fmt/format.h>

namespace zentara::rules {
namespace {

/// The cells that can be reached from a passable start over passable neighbours. Units do not block.
template <class IsStart, class IsPassable>
Grid<bool> Flood(const ZentarisModel& model, IsStart isStart, IsPassable isPassable) {
    Grid<bool> reached(model.Size());
    std::vector<GridPos> open = model.Cells().Where(isStart);
    while (!open.empty()) {
        const GridPos cell = open.back();
        open.pop_back();
        // Neighbours are pushed unchecked, so the board test must come before the grid and the
        // predicate are asked about the cell. A cell can be pushed several times; the `reached`
        // test drops the repeats and lets the loop end. Start cells pass the same tests, so an
        // impassable start spreads nowhere.
        if (!model.IsInside(cell) || reached[cell] || !isPassable(cell)) {
            continue;
        }
        reached[cell] = true;
        for (const GridPos direction : CardinalDirections) {
            open.push_back(Offset(cell, direction));
        }
    }
    return reached;
}

bool HasExactlyOneHq(const ZentarisModel& model, Player player) {
    const auto isHq = [&](GridPos cell) {
        return model.HoldsUnitOf(cell, player) && model.Board[cell]->Type == UnitType::HQ;
    };
    return model.Cells().Where(isHq).size() == 1;
}

// One flood starts from all P1 units at once, so a boost counts as reachable if a single one of
// them has a way to it. Only water blocks the way.
bool AllBoostsReachable(const ZentarisModel& model) {
    const auto holdsAllianceUnit = [&](GridPos cell) { return model.HoldsUnitOf(cell, Player::P1); };
    const auto isDry = [&](GridPos cell) { return model.Terrain[cell] != TerrainType::Water; };
    const Grid<bool> reached = Flood(model, holdsAllianceUnit, isDry);
    return !model.Cells().Any([&](GridPos cell) { return model.Boosts[cell] != BoostType::None && !reached[cell]; });
}

bool IsVehicleFriendly(TerrainType terrain) {
    return terrain == TerrainType::None || terrain == TerrainType::Road || terrain == TerrainType::Stronghold;
}

// The route may wind sideways or back up, but must stay within the given columns, both included.
// It may start at any passable cell of the top row and end at any cell of the bottom row.
bool HasVerticalVehicleRoute(const ZentarisModel& model, int firstColumn, int lastColumn) {
    const auto isInTopRow = [](GridPos cell) { return cell.Row == 0; };
    const auto isPassable = [&](GridPos cell) {
        return cell.Col >= firstColumn && cell.Col <= lastColumn && IsVehicleFriendly(model.Terrain[cell]);
    };
    const Grid<bool> reached = Flood(model, isInTopRow, isPassable);
    return model.Cells().Any([&](GridPos cell) { return cell.Row == model.Rows() - 1 && reached[cell]; });
}

bool HasTacticalRoutes(const ZentarisModel& model) {
    // With 9 columns the centre is 4, and the three bands are columns 0 to 3, 4 alone, and 5 to 8.
    // As the middle band is one column wide, a single forest, hill, swamp or water cell in it
    // fails the board.
    const int centre = model.Columns() / 2;
    return HasVerticalVehicleRoute(model, 0, centre - 1) && HasVerticalVehicleRoute(model, centre, centre) &&
           HasVerticalVehicleRoute(model, centre + 1, model.Columns() - 1);
}

std::string FindFlaw(const ZentarisModel& model) {
    const auto hidesBoost = [&](GridPos cell) { return model.Board[cell] && model.Boosts[cell] != BoostType::None; };
    if (const auto cell = model.Cells().First(hidesBoost)) {
        return fmt::format("boost under unit at {},{}", cell->Row, cell->Col);
    }
    if (!HasExactlyOneHq(model, Player::P1) || !HasExactlyOneHq(model, Player::P2)) {
        return "each player must have exactly one HQ";
    }
    if (!HasAnyLegalMove(model, Player::P1) || !HasAnyLegalMove(model, Player::P2)) {
        return "a player has no legal opening move";
    }
    if (!AllBoostsReachable(model)) {
        return "a boost is unreachable";
    }
    if (!HasTacticalRoutes(model)) {
        return "fewer than three usable ground routes connect both sides";
    }
    return {};
}

} // namespace

bool BoardGenerator::Validate(const ZentarisModel& model, std::string& reason) {
    // The caller's text is replaced on each call, so a reason from an earlier board does not
    // linger.
    reason = FindFlaw(model);
    return reason.empty();
}

} // namespace zentara::rules
