#pragma once

#include "rules/ZentarisModel.h"

#include <string>

namespace zentara::core {
class IdSource;
}

// The two officers who change the gate network. Every query accepts any cell and a missing unit.
namespace zentara::rules {

// Lyra opens a connection from her cell to any free one and steps through; a board holds one at most.

bool IsLyraGate(const ZentarisModel& model, GridPos cell);
bool HasLyraGateConnection(const ZentarisModel& model);
bool CanPlaceLyraGate(const ZentarisModel& model, GridPos origin, const UnitPtr& lyra);
bool IsValidLyraGateTarget(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& lyra);
bool HasValidLyraGateTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& lyra);
void PlaceLyraGate(ZentarisModel& model, GridPos cell, const std::string& connectionId);
bool TryCreateLyraGateConnection(ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& lyra,
                                 core::IdSource& ids);
bool TryRemoveLyraGateConnection(ZentarisModel& model, GridPos gate);

// Cassian captures or destroys the whole connection of a gate near him.

bool CanCassianAffectGate(const ZentarisModel& model, GridPos origin, GridPos gate, const UnitPtr& cassian);
bool HasCassianGateTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& cassian);
bool TryCassianCaptureGateConnection(ZentarisModel& model, GridPos origin, GridPos gate, const UnitPtr& cassian);
bool TryCassianDestroyGateConnection(ZentarisModel& model, GridPos origin, GridPos gate, const UnitPtr& cassian);
/// Reserves every gate of the connection for P2, or removes them all.
bool ChangeCassianGateConnection(ZentarisModel& model, GridPos gate, bool capture);

} // namespace zentara::rules
