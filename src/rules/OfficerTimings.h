#pragma once

#include "rules/ZentarisModel.h"

// When officers enter and leave the board.
namespace zentara::rules {

/// Registers the officers on a freshly built board; those who enter later leave it until then.
void InitializeOfficerTimings(ZentarisModel& model);
/// The entries and retreats of a new round. A blocked entry cell postpones the entry.
void ResolveOfficerTimings(ZentarisModel& model);

/// Whether the officer is off the board and may still come.
bool IsStillToArrive(const ZentarisModel& model, const OfficerDeployment& deployment);
/// Takes the officer off their cell, or out of the aircraft that carries them.
bool TryRemoveOfficerFromBoard(ZentarisModel& model, const UnitPtr& officer);
/// Loads Elara's transport with fresh soldiers for an entry.
void PrepareElaraInfantry(ZentarisModel& model, OfficerDeployment& deployment);

} // namespace zentara::rules
