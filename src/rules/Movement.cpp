/*
 * Decides which cells a unit may move to, load on or attack, and carries out moves without combat
 * as well as unloading. IsLegal and LegalTargets both put the question to Reach, which works out
 * the unit's allowance once and its path costs only when a target needs them, so the two agree.
 * The count of combat units feeds back into these rules, because it decides whether an HQ may be
 * attacked. MoveWithoutCombat relies on an earlier legality check, while TryUnloadAircraft makes
 * its own.
 */
#include "rules/Movement.h"

#include "rules/PathCosts.h"
#include "rules/SteadyBoard.h"
#include "rules/UnitEffects.h"

#include <algorithm>

namespace zentara::rules {
namespace {

constexpr int RoadBonus = 1;
constexpr int HqFireRange = 1;
constexpr int ArtilleryFireRange = 2;
constexpr int AircraftAttackRange = 2;
constexpr int UnitsThatShieldTheHq = 3;

/// Selene's is her bare move value: neither boosts nor debuffs touch it.
int MoveAllowance(const ZentarisModel& model, const UnitPtr& unit) {
    const int base = UnitRules::For(unit).Move;
    if (unit->IsSeleneFighter()) {
        return base;
    }
    const int modifier = TeamBoostCount(model, unit->Owner, BoostType::Speed) + TacticalMoveModifier(model, unit);
    // Debuffs stop at zero: a base of 3 with one boost and a modifier of -5 gives 0, not -1.
    return std::max(0, core::SaturatingAdd(base, modifier));
}

int DirectFireRange(UnitType type) {
    switch (type) {
    case UnitType::HQ: return HqFireRange;
    case UnitType::Artillery: return ArtilleryFireRange;
    // Zero means no direct fire, since a target is at least one cell away.
    default: return 0;
    }
}

bool IsAbleToMove(const ZentarisModel& model, const UnitPtr& unit) {
    return CanMoveAfterUnitAbility(model, unit) && !unit->IsNyxGhost && !IsNyxFrozen(model, unit);
}

/// Answers for any number of targets where one unit may go, counting boosts and paths only once.
class Reach {
public:
    // `unit_` is declared before `allowance_` and so is set first, which the call to MoveAllowance
    // depends on. `from` must hold a unit.
    Reach(const ZentarisModel& model, GridPos from)
        : model_(model), from_(from), unit_(model.Board[from]), allowance_(MoveAllowance(model, unit_)) {}

    /// No legal target is further away than this.
    int Radius() const {
        // An allowance of 4 gives 5 because of the road bonus, and an allowance of 0 still gives 2
        // for attacks. LegalTargets looks no further than this, so a new rule with a longer range
        // has to be added here too.
        return std::max({core::SaturatingAdd(allowance_, RoadBonus), ArtilleryFireRange, AircraftAttackRange});
    }

    bool Covers(GridPos to) {
        const int distance = Manhattan(from_, to);
        if (distance == 0 || distance > Radius() || !MayEnterOrAttack(model_.Board[to])) {
            return false;
        }
        // Comes before the terrain checks on purpose: for her only the distance and the occupant
        // of the cell count, so water and rough ground do not stop her.
        if (unit_->IsSeleneFighter()) {
            return distance <= allowance_;
        }
        // Stands before direct fire, so a target on water is out of reach for Artillery as well.
        if (model_.Terrain[to] == TerrainType::Water) {
            return false;
        }
        // Direct fire needs no path and ignores terrain cost. An enemy beyond this range can still
        // be attacked if the movement rules below reach its cell.
        if (IsEnemy(model_.Board[to]) && distance <= DirectFireRange(unit_->Type)) {
            return true;
        }
        if (unit_->IsAircraftTransport()) {
            return CanFly(to, distance);
        }
        return model_.UsesPathMovement() ? CanFollowPath(to, distance) : CanGoStraight(to, distance);
    }

private:
    bool IsEnemy(const UnitPtr& other) const { return other && other->Owner != unit_->Owner; }

    bool MayEnterOrAttack(const UnitPtr& target) const {
        if (!target) {
            return true;
        }
        if (!IsEnemy(target)) {
            // A friend's cell can only be entered to be loaded: by an aircraft with room, and not
            // while the friend is frozen.
            return unit_->IsAircraftTransport() && unit_->HasCargoSpace() && IsTransportableBy(unit_, target) &&
                   !IsNyxFrozen(model_, target);
        }
        // An aircraft with cargo aboard may not attack, and a hidden Talia cannot be chosen as a
        // target.
        if (IsTaliaHidden(model_, target) || (unit_->IsAircraftTransport() && unit_->HasCargo())) {
            return false;
        }
        return target->Type != UnitType::HQ || CanAttackHQ(model_, target->Owner);
    }

    bool CanFly(GridPos to, int distance) const {
        const TerrainType terrain = model_.Terrain[to];
        if (terrain != TerrainType::None && terrain != TerrainType::Road) {
            return false;
        }
        const UnitPtr& target = model_.Board[to];
        // Attacks have a fixed range of 2 whatever the allowance; landing and loading use the
        // allowance, without a road bonus.
        if (distance > (IsEnemy(target) ? AircraftAttackRange : allowance_)) {
            return false;
        }
        // An aircraft with cargo may land on an empty cell only if it could unload beside it. On
        // an occupied cell it loads or attacks, so the question does not arise.
        return target || !unit_->HasCargo() || HasDropFieldAfterMove(model_, from_, to);
    }

    bool CanGoStraight(GridPos to, int distance) const {
        const TerrainType terrain = model_.Terrain[to];
        // A road cell 4 away costs 3, but one step never costs less than 1. Other terrain costs
        // the distance plus its surcharge, and only the target cell's terrain counts.
        const int required = terrain == TerrainType::Road ? std::max(1, distance - RoadBonus)
                                                          : distance + RoughTerrainSurcharge(terrain, unit_);
        return required <= allowance_;
    }

    bool CanFollowPath(GridPos to, int distance) {
        const int budget = core::SaturatingAdd(allowance_, model_.Terrain[to] == TerrainType::Road ? RoadBonus : 0);
        // Refuses distant targets before the path costs have to be built.
        if (distance > budget) {
            return false;
        }
        if (!paths_) {
            // Searching up to Radius() covers every later target, because no budget exceeds the
            // allowance plus the road bonus.
            paths_.emplace(model_, from_, unit_, Radius());
        }
        // The first test is needed because UnreachableCost is the largest int: a budget that has
        // saturated to the same value would otherwise accept it.
        return paths_->To(to) != UnreachableCost && paths_->To(to) <= budget;
    }

    const ZentarisModel& model_;
    GridPos from_;
    const UnitPtr& unit_;
    int allowance_;
    std::optional<PathCosts> paths_;
};

} // namespace

bool IsLegal(const ZentarisModel& model, GridPos from, GridPos to) {
    // The bounds check must come first, as Covers indexes the board with `to`.
    return model.IsInside(to) && IsAbleToMove(model, model.UnitAt(from)) && Reach(model, from).Covers(to);
}

std::vector<GridPos> LegalTargets(const ZentarisModel& model, GridPos from) {
    if (!IsAbleToMove(model, model.UnitAt(from))) {
        return {};
    }
    Reach reach(model, from);
    return model.CellsAround(from, reach.Radius()).Where([&](GridPos to) { return reach.Covers(to); });
}

int ScenarioTravelCost(const ZentarisModel& model, GridPos from, GridPos to, const UnitPtr& unit) {
    if (!model.IsInside(from) || !model.IsInside(to)) {
        return UnreachableCost;
    }
    // The limit is UnreachableCost, so the search is in effect unbounded. The unit is passed in
    // and need not stand on `from`.
    return PathCosts(model, from, unit, UnreachableCost).To(to);
}

int MoveValue(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.UnitAt(cell);
    if (!unit || unit->IsNyxGhost || IsNyxFrozen(model, unit)) {
        return 0;
    }
    const bool flies = unit->IsSeleneFighter() || unit->IsAircraftTransport();
    // Looks at the road under the unit, whereas the legality checks look at the road on the target
    // cell. Flying units get no bonus in either.
    const bool usesRoad = model.Terrain[cell] == TerrainType::Road && !flies;
    return core::SaturatingAdd(MoveAllowance(model, unit), usesRoad ? RoadBonus : 0);
}

void MoveWithoutCombat(ZentarisModel& model, GridPos from, GridPos to) {
    const UnitPtr& unit = model.Board[from];
    const UnitPtr& passenger = model.Board[to];
    unit->SoldierFortified = false;
    // An empty target cell gives a null passenger, which IsTransportableBy refuses.
    if (unit->IsAircraftTransport() && IsTransportableBy(unit, passenger)) {
        passenger->SoldierFortified = false;
        // `passenger` refers to the board's slot, so loading has to happen before Relocate puts
        // the aircraft there.
        unit->TryLoadCargo(passenger);
    }
    model.Relocate(from, to);
}

int RemainingCombatUnits(const ZentarisModel& model, Player player) {
    return Kept(CombatUnitSlot(model, player), [&] {
        int count = 0;
        for (const GridPos cell : model.Cells()) {
            const UnitPtr& unit = model.Board[cell];
            if (model.HoldsUnitOf(cell, player) && unit->Type != UnitType::HQ && !unit->IsNyxGhost) {
                // Passengers have no cell of their own and are counted through their carrier: an
                // aircraft with two aboard counts as 3.
                count += 1 + (unit->IsAircraftTransport() ? unit->CargoCount() : 0);
            }
        }
        return count;
    });
}

bool CanAttackHQ(const ZentarisModel& model, Player defender) {
    // A single aircraft carrying two units therefore still shields its HQ.
    return RemainingCombatUnits(model, defender) < UnitsThatShieldTheHq;
}

// Does not check that `aircraft` is a transport; the callers here test that first. Aircraft cannot
// carry one another.
bool IsTransportableBy(const UnitPtr& aircraft, const UnitPtr& target) {
    return aircraft && target && target->Owner == aircraft->Owner && target->Type != UnitType::HQ &&
           !target->IsAircraftTransport();
}

bool HasDropFieldAfterMove(const ZentarisModel& model, GridPos from, GridPos to) {
    const auto isDropField = [&](GridPos cell) {
        // The aircraft still stands on `from` in the model, so IsFreeLand would reject that cell.
        // After a move of one cell it is vacated and can take the cargo, unless it is water.
        const bool isVacated = cell == from && model.IsInside(cell) && model.Terrain[cell] != TerrainType::Water;
        return isVacated || model.IsFreeLand(cell);
    };
    return FirstNeighbour(to, isDropField).has_value();
}

bool IsLegalDrop(const ZentarisModel& model, GridPos aircraftPosition, GridPos dropPosition) {
    const UnitPtr& aircraft = model.UnitAt(aircraftPosition);
    return aircraft && aircraft->IsAircraftTransport() && aircraft->HasCargo() &&
           Manhattan(aircraftPosition, dropPosition) == 1 && model.IsFreeLand(dropPosition);
}

std::optional<GridPos> TryFindDropField(const ZentarisModel& model, GridPos aircraftPosition) {
    return FirstNeighbour(aircraftPosition, [&](GridPos cell) { return IsLegalDrop(model, aircraftPosition, cell); });
}

bool TryUnloadAircraft(ZentarisModel& model, GridPos aircraftPosition, GridPos dropPosition) {
    if (!IsLegalDrop(model, aircraftPosition, dropPosition)) {
        return false;
    }
    // Which passenger leaves is up to UnloadNextCargo; the caller chooses only the cell. A refused
    // drop has returned before this point and changed nothing.
    model.Board[dropPosition] = model.Board[aircraftPosition]->UnloadNextCargo();
    model.Board[dropPosition]->SoldierFortified = false;
    return true;
}

} // namespace zentara::rules
