/*
 * Runs unit production on factory cells. An order lives in four per-cell grids of the model (flag,
 * unit, owner, turns left) that are written together when it is queued; while the flag is off, the
 * other three mean nothing. Queueing first asks whether the side may use the factory. Resolving
 * counts down the orders of one side, puts a finished unit on the board and turns the flag off,
 * which frees the factory for the next order.
 */
#include "rules/Factories.h"

#include "rules/SpecialTiles.h"

namespace zentara::rules {
namespace {

// The test for the board comes first because the grids may only be indexed with cells that lie on
// it.
bool HasOrderOf(const ZentarisModel& model, GridPos cell, Player player) {
    return model.IsInside(cell) && model.FactoryHasOrder[cell] && model.FactoryOrderOwner[cell] == player;
}

} // namespace

int FactoryProductionTurns(UnitType unit) {
    switch (unit) {
    case UnitType::Scout:
    case UnitType::Soldier: return 2;
    case UnitType::Mech:
    case UnitType::Tank:
    case UnitType::Artillery: return 3;
    case UnitType::Aircraft: return 4;
    default: return 0;
    }
}

bool CanOrderFactory(const ZentarisModel& model, GridPos position, Player player) {
    return IsUsableSpecial(model, position, SpecialTileType::Factory, player);
}

// All checks run before the first write, so a refused order leaves the four grids as they were. HQ
// and unknown unit numbers have a build time of 0 and are refused here.
bool TryQueueFactory(ZentarisModel& model, GridPos position, Player player, UnitType unit) {
    const int turns = FactoryProductionTurns(unit);
    if (turns <= 0 || !CanOrderFactory(model, position, player) || model.FactoryHasOrder[position]) {
        return false;
    }
    model.FactoryHasOrder[position] = true;
    model.FactoryOrderUnit[position] = unit;
    model.FactoryOrderOwner[position] = player;
    model.FactoryTurnsRemaining[position] = turns;
    return true;
}

bool TryCancelFactory(ZentarisModel& model, GridPos position, Player player) {
    if (!HasOrderOf(model, position, player)) {
        return false;
    }
    model.FactoryHasOrder[position] = false;
    model.FactoryTurnsRemaining[position] = 0;
    return true;
}

int QueueConfiguredFactories(ZentarisModel& model, Player player) {
    int orders = 0;
    for (const GridPos cell : model.Cells()) {
        if (model.Specials[cell] != SpecialTileType::Factory || model.FactoryHasOrder[cell]) {
            continue;
        }
        const UnitType configured = model.GetSpecialSettings(cell).FactoryUnit;
        // A configured type that cannot be built, such as HQ with 0 turns, is replaced by a
        // Soldier, which takes 2.
        const UnitType unit = FactoryProductionTurns(configured) > 0 ? configured : UnitType::Soldier;
        orders += TryQueueFactory(model, cell, player, unit) ? 1 : 0;
    }
    return orders;
}

void ResolveFactoryProduction(ZentarisModel& model, Player startingPlayer) {
    for (const GridPos cell : model.Cells()) {
        if (!HasOrderOf(model, cell, startingPlayer)) {
            continue;
        }
        int& turnsRemaining = model.FactoryTurnsRemaining[cell];
        // The count stops at 0, so a blocked order is tried again on each later call for its side.
        // A Scout starts at 2, drops to 1 on the first call and is due on the second.
        if (turnsRemaining > 0) {
            --turnsRemaining;
        }
        // The order of these tests matters: a use is spent only once the unit is due and the cell
        // is free.
        if (turnsRemaining <= 0 && model.IsFreeLand(cell) && TryConsumeSpecialUse(model, cell)) {
            model.Board[cell] = model.CreateUnit(startingPlayer, model.FactoryOrderUnit[cell]);
            model.FactoryHasOrder[cell] = false;
        }
    }
}

} // namespace zentara::rules
