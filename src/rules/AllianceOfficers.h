#pragma once

#include "rules/ZentarisModel.h"

#include <optional>

namespace zentara::core {
class Random;
}

// The abilities of Elara, Marcus, Talia and Jarek; Lyra's are in OfficerGates.h. Every query accepts
// any cell and a missing unit, and a refused "Try" changes nothing.
namespace zentara::rules {

// Elara sets all her soldiers down within two cells and withdraws for a while.

const OfficerDeployment* FindElaraDeployment(const ZentarisModel& model, const UnitPtr& unit);
bool IsElaraDeploymentField(const ZentarisModel& model, GridPos candidate, GridPos elaraCell);
int CountElaraDeploymentFields(const ZentarisModel& model, GridPos elaraCell, GridPos reserved);
bool CanDeployElaraInfantry(const ZentarisModel& model, GridPos elaraCell);
std::optional<GridPos> TryFindDeployableElara(const ZentarisModel& model, Player owner);
/// Returns the number of soldiers placed.
std::optional<int> TryDeployElaraInfantry(ZentarisModel& model, GridPos elaraCell);

// Marcus strikes any enemy from the air without ending the turn.

const OfficerDeployment* FindMarcusDeployment(const ZentarisModel& model, const UnitPtr& unit);
bool IsMarcusAirStrikeReady(const ZentarisModel& model, const UnitPtr& marcus);
int MarcusAirStrikeRoundsRemaining(const ZentarisModel& model, const UnitPtr& marcus);
bool CanExecuteMarcusAirStrike(const ZentarisModel& model, const UnitPtr& marcus, GridPos target);
std::optional<AirStrikeResolution> TryExecuteMarcusAirStrike(ZentarisModel& model, const UnitPtr& marcus,
                                                             GridPos target, core::Random& random);

// Talia hides, slips away after an attack from hiding, and weakens enemies with her drone.

int TaliaHideCooldownRemaining(const ZentarisModel& model, const UnitPtr& talia);
bool CanActivateTaliaHide(const ZentarisModel& model, const UnitPtr& talia);
bool TryActivateTaliaHide(ZentarisModel& model, const UnitPtr& talia);
bool HasTaliaHiddenAttack(const ZentarisModel& model, const UnitPtr& talia);
void EndTaliaHiddenAttack(ZentarisModel& model, const UnitPtr& talia);
bool IsValidTaliaRetreat(const ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& talia);
bool TryTaliaRetreat(ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& talia);
bool IsTaliaDroneReady(const ZentarisModel& model, const UnitPtr& talia);
int TaliaDroneCooldownRemaining(const ZentarisModel& model, const UnitPtr& talia);
/// Returns the number of enemies weakened.
std::optional<int> TryExecuteTaliaDroneAttack(ZentarisModel& model, GridPos taliaCell);

// Jarek's order strengthens the next attack of a unit near him.

bool IsJarekBreachingOrderReady(const ZentarisModel& model, const UnitPtr& jarek);
int JarekBreachingOrderCooldownRemaining(const ZentarisModel& model, const UnitPtr& jarek);
bool IsValidJarekBreachingOrderTarget(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& jarek);
bool HasJarekBreachingOrderTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& jarek);
bool TryIssueJarekBreachingOrder(ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& jarek);

} // namespace zentara::rules
