#pragma once

#include "rules/ZentarisModel.h"

#include <optional>
#include <vector>

namespace zentara::core {
class Random;
}

// The abilities of the Didurizi officers, which work for P2 only; Cassian's gate abilities are in
// OfficerGates.h. Every query accepts any cell and a missing unit, and a refused "Try" changes nothing.
namespace zentara::rules {

/// An attempt that was allowed, and how it went.
struct ChanceAttempt {
    bool succeeded = false;
    int chancePercent = 0;
};

/// A probability as it is shown.
int ChancePercent(float chance);

// Cassian converts an Alliance unit: the nearer, the likelier.

bool IsCassianConversionReady(const ZentarisModel& model, const UnitPtr& cassian);
int CassianConversionCooldownRemaining(const ZentarisModel& model, const UnitPtr& cassian);
float CassianConversionChance(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& cassian);
bool HasCassianConversionTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& cassian);
std::optional<ChanceAttempt> TryCassianConvertUnit(ZentarisModel& model, GridPos origin, GridPos target,
                                                   const UnitPtr& cassian, core::Random& random);

// Kael rushes up to five cells.

bool IsKaelBlitzkriegReady(const ZentarisModel& model, const UnitPtr& kael);
int KaelBlitzkriegCooldownRemaining(const ZentarisModel& model, const UnitPtr& kael);
bool IsValidKaelBlitzkriegMove(const ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& kael);
bool HasKaelBlitzkriegTarget(const ZentarisModel& model, GridPos from, const UnitPtr& kael);
bool TryKaelBlitzkriegMove(ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& kael);

// Varek calls in artillery, once.

/// The free cells within two of the centre, nearest first.
std::vector<GridPos> CollectVarekArtilleryFields(const ZentarisModel& model, GridPos centre);
bool CanCallVarekArtillery(const ZentarisModel& model, GridPos origin, const UnitPtr& varek);
/// Returns the number of units placed.
std::optional<int> TryCallVarekArtillery(ZentarisModel& model, GridPos origin, const UnitPtr& varek);

// Nyx freezes the whole Alliance once, and scatters ghosts once.

bool CanActivateNyxFreeze(const ZentarisModel& model, const UnitPtr& nyx);
/// Returns the number of units frozen.
std::optional<int> TryActivateNyxFreeze(ZentarisModel& model, const UnitPtr& nyx);
std::vector<GridPos> CollectNyxGhostFields(const ZentarisModel& model);
bool CanCastNyxGhosts(const ZentarisModel& model, const UnitPtr& nyx);
/// Returns the number of ghosts.
std::optional<int> TryCastNyxGhosts(ZentarisModel& model, const UnitPtr& nyx, core::Random& random);
bool TryRemoveNyxGhost(ZentarisModel& model, GridPos cell);

/// Selene strengthens the attacks of the units around her for the turn that begins.
void ResolveSeleneAttackAura(ZentarisModel& model);

// Mara takes over an Alliance unit or facility.

bool IsMaraTakeoverFacility(SpecialTileType type);
float MaraTakeoverChance(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& mara);
bool HasMaraTakeoverTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& mara);
std::optional<ChanceAttempt> TryMaraTakeover(ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& mara,
                                             core::Random& random);

} // namespace zentara::rules
