#pragma once

#include "rules/ZentarisModel.h"

// A factory builds one ordered unit at a time and delivers it onto its own cell.
namespace zentara::rules {

/// Build time in turns of the ordering side; 0 for what cannot be built.
int FactoryProductionTurns(UnitType unit);

/// Whether the side may use the factory, busy or not.
bool CanOrderFactory(const ZentarisModel& model, GridPos position, Player player);
bool TryQueueFactory(ZentarisModel& model, GridPos position, Player player, UnitType unit);
bool TryCancelFactory(ZentarisModel& model, GridPos position, Player player);
/// Orders its configured unit at every idle factory; returns the number of orders.
int QueueConfiguredFactories(ZentarisModel& model, Player player);

/// Advances the orders of the side whose turn begins. A blocked delivery waits.
void ResolveFactoryProduction(ZentarisModel& model, Player startingPlayer);

} // namespace zentara::rules
