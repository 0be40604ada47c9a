/*
 * Holds the ability rules for the officers Elara, Marcus, Talia and Jarek. Each ability pairs a
 * question that leaves the model alone with a Try function that asks it first and refuses before
 * it changes anything. Talia and Jarek keep their cooldowns on the unit as the round in which the
 * ability is ready again, so nothing has to be counted down. Elara and Marcus depend on their
 * deployment record, which is found only while the officer is deployed.
 */
#include "rules/AllianceOfficers.h"

#include "core/Random.h"
#include "rules/Combat.h"
#include "rules/Movement.h"
#include "rules/OfficerCatalog.h"
#include "rules/UnitEffects.h"

#include <algorithm>

namespace zentara::rules {
namespace {

constexpr int ElaraDropRadius = 2;
constexpr int MostAirStrikeDamage = 3;
constexpr int TaliaHiddenRounds = 5;
// Counted from the activation, like the hidden rounds. With 5 rounds hidden and a cooldown of 8,
// Talia waits 3 more rounds after the hiding runs out. An attack from hiding replaces what is left
// with TaliaHideCooldownAfterAttack, counted from the attack.
constexpr int TaliaHideCooldown = 8;
constexpr int TaliaHideCooldownAfterAttack = 3;
constexpr int TaliaRetreatRadius = 3;
constexpr int TaliaDroneRadius = 5;
constexpr int JarekOrderRadius = 2;
constexpr int JarekOrderCooldown = 4;

/// The record of a deployed officer; as writable as the model is.
template <class Model>
auto* FindDeployment(Model& model, const UnitPtr& officer) {
    auto& deployments = model.OfficerDeployments;
    // Skips records that are no longer marked as deployed, so an officer who has retreated gives
    // null here even though the record remains.
    const auto found = std::find_if(deployments.begin(), deployments.end(), [&](const OfficerDeployment& deployment) {
        return deployment.Deployed && deployment.Unit == officer;
    });
    return found == deployments.end() ? nullptr : &*found;
}

bool IsFitForDuty(const ZentarisModel& model, const UnitPtr& unit, std::string_view officerId) {
    return IsOfficer(unit, officerId) && !IsNyxFrozen(model, unit) && model.IsUnitOnBoard(unit);
}

// The callers pass the officer's entry cell as reserved, so cargo is never set down there. With 6
// free cells in reach, one of them the entry cell, 5 remain.
std::vector<GridPos> ElaraDropFields(const ZentarisModel& model, GridPos elaraCell, GridPos reserved) {
    std::vector<GridPos> fields = model.FreeLandAround(elaraCell, ElaraDropRadius);
    std::erase(fields, reserved);
    return fields;
}

// Rolls 1 to 3, then caps the roll at the hit points rounded up. A target with 1.5 points takes at
// most 2, which still defeats it. The inner maximum keeps the damage at 1 or more.
int RollAirStrikeDamage(const UnitState& target, core::Random& random) {
    const int rolled = random.Range(1, MostAirStrikeDamage + 1);
    return std::min(rolled, std::max(1, core::CeilToInt(target.Hp)));
}

// Leaves the board alone; the caller removes the target by the flags set here. A ghost or an
// evading target takes no damage, and the retreat is tried only once the hit points have reached
// zero.
AirStrikeResolution StrikeFromTheAir(const UnitPtr& marcus, const UnitPtr& target, GridPos cell, core::Random& random) {
    AirStrikeResolution strike{.Officer = marcus, .Attacker = marcus->Owner, .Target = target, .TargetPosition = cell};
    strike.TargetEvaded = TrySeleneEvade(target, random);
    strike.TargetWasNyxGhost = target->IsNyxGhost;
    if (!strike.TargetEvaded && !strike.TargetWasNyxGhost) {
        strike.Damage = RollAirStrikeDamage(*target, random);
        target->Hp -= static_cast<float>(strike.Damage);
        strike.TargetDefeated = target->Hp <= 0;
        strike.TargetRetreated = strike.TargetDefeated && TryRetreatOfficer(*target);
    }
    return strike;
}

} // namespace

const OfficerDeployment* FindElaraDeployment(const ZentarisModel& model, const UnitPtr& unit) {
    return unit && unit->IsElaraTransport() ? FindDeployment(model, unit) : nullptr;
}

// Judges one cell by itself and does not consider the reserved entry cell, which
// CountElaraDeploymentFields leaves out.
bool IsElaraDeploymentField(const ZentarisModel& model, GridPos candidate, GridPos elaraCell) {
    return candidate != elaraCell && Manhattan(candidate, elaraCell) <= ElaraDropRadius && model.IsFreeLand(candidate);
}

int CountElaraDeploymentFields(const ZentarisModel& model, GridPos elaraCell, GridPos reserved) {
    return static_cast<int>(ElaraDropFields(model, elaraCell, reserved).size());
}

// All the cargo must fit, or nothing is deployed. With 4 units aboard and 4 free cells in reach,
// one of them the entry cell, only 3 count and the answer is no.
bool CanDeployElaraInfantry(const ZentarisModel& model, GridPos elaraCell) {
    const UnitPtr& elara = model.UnitAt(elaraCell);
    const OfficerDeployment* deployment = FindElaraDeployment(model, elara);
    return deployment && !IsNyxFrozen(model, elara) && elara->HasCargo() &&
           CountElaraDeploymentFields(model, elaraCell, deployment->EntryPosition) >= elara->CargoCount();
}

std::optional<GridPos> TryFindDeployableElara(const ZentarisModel& model, Player owner) {
    return model.Cells().First(
        [&](GridPos cell) { return model.HoldsUnitOf(cell, owner) && CanDeployElaraInfantry(model, cell); });
}

std::optional<int> TryDeployElaraInfantry(ZentarisModel& model, GridPos elaraCell) {
    if (!CanDeployElaraInfantry(model, elaraCell)) {
        return std::nullopt;
    }
    // A copy, not a reference to the board cell: the cell is cleared below, and the unit is still
    // needed after that.
    const UnitPtr elara = model.Board[elaraCell];
    // Looked up while the record is still marked as deployed, since FindDeployment would not find
    // it later. CanDeployElaraInfantry has made sure that it exists.
    OfficerDeployment& deployment = *FindDeployment(model, elara);
    // Counted before the loop, which empties the hold.
    const int placed = elara->CargoCount();
    for (const GridPos field : ElaraDropFields(model, elaraCell, deployment.EntryPosition)) {
        // There may be more fields than cargo; those left over stay empty.
        if (elara->HasCargo()) {
            model.Board[field] = elara->UnloadNextCargo();
        }
    }

    model.Board[elaraCell] = nullptr;
    deployment.Deployed = false;
    // A delay of 0 or less still keeps her away for one round.
    deployment.NextEntryRound = model.RoundIn(std::max(1, elara->Officer->ElaraReturnDelay));
    elara->OfficerRetreated = true;
    model.AnnounceOfficerRetreat(elara);
    return placed;
}

const OfficerDeployment* FindMarcusDeployment(const ZentarisModel& model, const UnitPtr& unit) {
    const bool isPresent = IsOfficer(unit, OfficerCatalog::MarcusRhen) && model.IsUnitOnBoard(unit);
    return isPresent ? FindDeployment(model, unit) : nullptr;
}

bool IsMarcusAirStrikeReady(const ZentarisModel& model, const UnitPtr& marcus) {
    const OfficerDeployment* deployment = FindMarcusDeployment(model, marcus);
    if (!deployment || IsNyxFrozen(model, marcus)) {
        return false;
    }
    const int limit = marcus->Officer->AirStrikeLimit;
    // A limit of 0 or less means no limit. With a limit of 2, the strike is gone for this
    // deployment record once AirStrikesUsed is 2, whatever the interval says.
    return (limit <= 0 || deployment->AirStrikesUsed < limit) && MarcusAirStrikeRoundsRemaining(model, marcus) == 0;
}

// Zero also comes back when there is no deployment or no strike so far, so it does not by itself
// mean that he can strike.
int MarcusAirStrikeRoundsRemaining(const ZentarisModel& model, const UnitPtr& marcus) {
    const OfficerDeployment* deployment = FindMarcusDeployment(model, marcus);
    if (!deployment || deployment->LastAirStrikeRound <= 0) {
        return 0;
    }
    const int roundsSince = model.Round() - deployment->LastAirStrikeRound;
    // With an interval of 3 and the last strike in round 5, round 6 gives 2 and round 8 gives 0.
    return std::max(0, core::SaturatingAdd(std::max(1, marcus->Officer->AirStrikeInterval), -roundsSince));
}

// There is no test of distance, so the strike reaches the whole board. The victim is tested for
// null first, because its owner is read next.
bool CanExecuteMarcusAirStrike(const ZentarisModel& model, const UnitPtr& marcus, GridPos target) {
    const UnitPtr& victim = model.UnitAt(target);
    if (!victim || !IsMarcusAirStrikeReady(model, marcus) || victim->Owner == marcus->Owner) {
        return false;
    }
    return !IsTaliaHidden(model, victim) && (victim->Type != UnitType::HQ || CanAttackHQ(model, victim->Owner));
}

std::optional<AirStrikeResolution> TryExecuteMarcusAirStrike(ZentarisModel& model, const UnitPtr& marcus,
                                                             GridPos target, core::Random& random) {
    if (!CanExecuteMarcusAirStrike(model, marcus, target)) {
        return std::nullopt;
    }
    // The strike keeps its own pointer to the target, so the announcements below can still name it
    // after the cell has been cleared.
    const AirStrikeResolution strike = StrikeFromTheAir(marcus, model.Board[target], target, random);
    if (strike.TargetWasNyxGhost || strike.TargetDefeated) {
        model.Board[target] = nullptr;
    }
    if (strike.TargetRetreated) {
        model.AnnounceOfficerRetreat(strike.Target);
    }
    OfficerDeployment& deployment = *FindDeployment(model, marcus);
    // Booked for every strike carried out, so one that the target evades also uses up the limit
    // and starts the interval.
    deployment.AirStrikesUsed = core::SaturatingAdd(deployment.AirStrikesUsed, 1);
    deployment.LastAirStrikeRound = model.Round();
    model.AnnounceAirStrike(strike);
    return strike;
}

// Gives 0 while Talia is hidden, too, which is why CanActivateTaliaHide tests the hiding
// separately.
int TaliaHideCooldownRemaining(const ZentarisModel& model, const UnitPtr& talia) {
    return talia && !IsTaliaHidden(model, talia) ? model.RoundsUntil(talia->TaliaHideReadyRound) : 0;
}

bool CanActivateTaliaHide(const ZentarisModel& model, const UnitPtr& talia) {
    return IsFitForDuty(model, talia, OfficerCatalog::TaliaRourke) && !IsTaliaHidden(model, talia) &&
           TaliaHideCooldownRemaining(model, talia) == 0;
}

bool TryActivateTaliaHide(ZentarisModel& model, const UnitPtr& talia) {
    if (!CanActivateTaliaHide(model, talia)) {
        return false;
    }
    talia->TaliaHiddenAttackAvailable = true;
    talia->TaliaHiddenUntilRound = model.RoundIn(TaliaHiddenRounds);
    talia->TaliaHideReadyRound = model.RoundIn(TaliaHideCooldown);
    return true;
}

bool HasTaliaHiddenAttack(const ZentarisModel& model, const UnitPtr& talia) {
    return IsTaliaHidden(model, talia) && talia->TaliaHiddenAttackAvailable;
}

// The test makes a second call harmless: once the attack is spent, the cooldown is not started
// again.
void EndTaliaHiddenAttack(ZentarisModel& model, const UnitPtr& talia) {
    if (HasTaliaHiddenAttack(model, talia)) {
        talia->TaliaHiddenAttackAvailable = false;
        talia->TaliaHiddenUntilRound = 0;
        talia->TaliaHideReadyRound = model.RoundIn(TaliaHideCooldownAfterAttack);
    }
}

// Does not ask whether Talia is hidden: the retreat follows her attack, and EndTaliaHiddenAttack
// has ended the hiding by then.
bool IsValidTaliaRetreat(const ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& talia) {
    return IsOfficer(talia, OfficerCatalog::TaliaRourke) && model.StandsOn(talia, from) && model.IsFreeLand(target) &&
           Manhattan(from, target) <= TaliaRetreatRadius;
}

bool TryTaliaRetreat(ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& talia) {
    if (!IsValidTaliaRetreat(model, from, target, talia)) {
        return false;
    }
    model.Relocate(from, target);
    return true;
}

bool IsTaliaDroneReady(const ZentarisModel& model, const UnitPtr& talia) {
    return IsFitForDuty(model, talia, OfficerCatalog::TaliaRourke) && TaliaDroneCooldownRemaining(model, talia) == 0;
}

int TaliaDroneCooldownRemaining(const ZentarisModel& model, const UnitPtr& talia) {
    return talia ? model.RoundsUntil(talia->TaliaDroneReadyRound) : 0;
}

std::optional<int> TryExecuteTaliaDroneAttack(ZentarisModel& model, GridPos taliaCell) {
    const UnitPtr& talia = model.UnitAt(taliaCell);
    if (!IsTaliaDroneReady(model, talia)) {
        return std::nullopt;
    }
    const int until = model.RoundIn(std::max(1, talia->Officer->TaliaDroneDebuffDuration));
    int affected = 0;
    for (const GridPos cell : model.Cells()) {
        const UnitPtr& unit = model.Board[cell];
        if (unit && unit->Owner != talia->Owner && Manhattan(taliaCell, cell) <= TaliaDroneRadius) {
            // Keeps the later end, so a new attack never shortens a debuff: one that lasts until
            // round 9 stays at 9 when the new one would end in round 7.
            unit->DroneDefenceDebuffUntilRound = std::max(unit->DroneDefenceDebuffUntilRound, until);
            ++affected;
        }
    }
    // The cooldown starts even if no enemy was in range.
    talia->TaliaDroneReadyRound = model.RoundIn(std::max(1, talia->Officer->TaliaDroneCooldown));
    return affected;
}

bool IsJarekBreachingOrderReady(const ZentarisModel& model, const UnitPtr& jarek) {
    return IsFitForDuty(model, jarek, OfficerCatalog::JarekTal) &&
           JarekBreachingOrderCooldownRemaining(model, jarek) == 0;
}

int JarekBreachingOrderCooldownRemaining(const ZentarisModel& model, const UnitPtr& jarek) {
    return jarek ? model.RoundsUntil(jarek->JarekBreachingOrderReadyRound) : 0;
}

bool IsValidJarekBreachingOrderTarget(const ZentarisModel& model, GridPos origin, GridPos target,
                                      const UnitPtr& jarek) {
    // The order guards what follows: jarek must stand on the origin before his owner is read, and
    // the target must hold a unit before it is dereferenced below. A distance of 0 is allowed.
    if (!model.StandsOn(jarek, origin) || !model.HoldsUnitOf(target, jarek->Owner) ||
        Manhattan(origin, target) > JarekOrderRadius) {
        return false;
    }
    const UnitState& unit = *model.Board[target];
    const bool takesOrders = !unit.IsNyxGhost && unit.Type != UnitType::HQ && unit.Type != UnitType::Aircraft;
    // A unit that still carries an order cannot get a second one, so no cooldown is spent on it.
    return takesOrders && !unit.JarekBreachingOrder && IsJarekBreachingOrderReady(model, jarek);
}

bool HasJarekBreachingOrderTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& jarek) {
    return model.CellsAround(origin, JarekOrderRadius).Any([&](GridPos target) {
        return IsValidJarekBreachingOrderTarget(model, origin, target, jarek);
    });
}

bool TryIssueJarekBreachingOrder(ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& jarek) {
    if (!IsValidJarekBreachingOrderTarget(model, origin, target, jarek)) {
        return false;
    }
    model.Board[target]->JarekBreachingOrder = true;
    // The cooldown belongs to Jarek, while the order stays as a flag on the target, stored here
    // without an end round.
    jarek->JarekBreachingOrderReadyRound = model.RoundIn(JarekOrderCooldown);
    return true;
}

} // namespace zentara::rules
