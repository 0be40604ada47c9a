/*
 * Checks and carries out the abilities of ordinary units. `TryUseUnitAbility` passes through the
 * target check, which in turn asks whether the unit is ready, and changes the model only when both
 * agree. The limit of one use a turn is recorded on the model, the cooldown on the unit. Most
 * effects are stored as expiry rounds in lists on the units, to be counted when a modifier is
 * asked for.
 */
#include "rules/UnitAbilities.h"

#include "rules/UnitEffects.h"

#include <cstdlib>

namespace zentara::rules {
namespace {

constexpr int CooldownRounds = 2;
constexpr int LongRange = 10;

std::vector<UnitPtr> AdjacentFriends(const ZentarisModel& model, GridPos cell) {
    std::vector<UnitPtr> friends;
    for (const GridPos direction : CardinalDirections) {
        const GridPos neighbour = Offset(cell, direction);
        // The cell itself must hold a unit, since its owner decides who is a friend. That unit is
        // not in the result.
        if (model.HoldsUnitOf(neighbour, model.Board[cell]->Owner)) {
            friends.push_back(model.Board[neighbour]);
        }
    }
    return friends;
}

/// Diagonal neighbours included.
bool Touches(GridPos a, GridPos b) {
    // Cells (2, 2) and (3, 3) touch although their Manhattan distance is 2. A cell also touches
    // itself, which does no harm because the target must be an enemy.
    return std::abs(a.Row - b.Row) <= 1 && std::abs(a.Col - b.Col) <= 1;
}

/// Returns the number of units affected.
int ApplyEffects(ZentarisModel& model, GridPos from, GridPos target, UnitAbilityType ability) {
    UnitState& actor = *model.Board[from];
    // Both cells must hold a unit, which the target check has established. For Fortify and
    // SupportFire they are the same cell, so `victim` is then the actor itself.
    UnitState& victim = *model.Board[target];
    const int expiry = model.RoundIn(TacticalEffectRounds);
    switch (ability) {
    case UnitAbilityType::MarkTarget: AddTimedEffect(victim.TacticalDefenceDebuffExpiries, expiry); return 1;
    // A flag instead of an expiry round: it does not stack, and it does not run out by itself as
    // the timed effects do.
    case UnitAbilityType::Fortify: actor.SoldierFortified = true; return 1;
    case UnitAbilityType::Suppression:
        AddTimedEffect(victim.TacticalAttackDebuffExpiries, expiry);
        AddTimedEffect(victim.TacticalMoveDebuffExpiries, expiry);
        return 1;
    case UnitAbilityType::Melee:
        // Melee and Shield change two units, the actor for the better and the enemy for the worse,
        // yet the result counts 1.
        AddTimedEffect(actor.TacticalAttackBuffExpiries, expiry);
        AddTimedEffect(victim.TacticalDefenceDebuffExpiries, expiry);
        return 1;
    case UnitAbilityType::Shield:
        AddTimedEffect(actor.TacticalDefenceBuffExpiries, expiry);
        AddTimedEffect(victim.TacticalAttackDebuffExpiries, expiry);
        return 1;
    case UnitAbilityType::SupportFire: {
        // The bonuses go to the neighbours; the supporting unit gets none. With 3 friends beside
        // it, 6 entries are added and 3 is returned.
        const std::vector<UnitPtr> friends = AdjacentFriends(model, from);
        for (const UnitPtr& supported : friends) {
            AddTimedEffect(supported->TacticalAttackBuffExpiries, expiry);
            AddTimedEffect(supported->TacticalDefenceBuffExpiries, expiry);
        }
        return static_cast<int>(friends.size());
    }
    default: return 0;
    }
}

} // namespace

UnitType RequiredUnitType(UnitAbilityType ability) {
    switch (ability) {
    case UnitAbilityType::MarkTarget: return UnitType::Scout;
    case UnitAbilityType::Fortify: return UnitType::Soldier;
    case UnitAbilityType::SupportFire: return UnitType::Tank;
    case UnitAbilityType::Suppression: return UnitType::Artillery;
    case UnitAbilityType::Melee:
    case UnitAbilityType::Shield: return UnitType::Mech;
    // No ready unit is an HQ, so for an unknown ability the comparison of types in the target
    // check fails.
    default: return UnitType::HQ;
    }
}

bool IsUnitAbilityReady(const ZentarisModel& model, const UnitPtr& unit) {
    if (!unit || model.UnitAbilityUsedThisTurn()) {
        return false;
    }
    const bool hasAbility =
        !unit->IsOfficer() && !unit->IsNyxGhost && unit->Type != UnitType::HQ && unit->Type != UnitType::Aircraft;
    return hasAbility && !IsNyxFrozen(model, unit) && UnitAbilityCooldownRemaining(model, unit) == 0;
}

int UnitAbilityCooldownRemaining(const ZentarisModel& model, const UnitPtr& unit) {
    return unit ? model.RoundsUntil(unit->UnitAbilityReadyRound) : 0;
}

bool IsValidUnitAbilityTarget(const ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& unit,
                              UnitAbilityType ability) {
    // The order matters: `IsUnitAbilityReady` rules out null before the type is read. `StandsOn`
    // ties the unit to the cell, because `ApplyEffects` later fetches the actor from the board by
    // that cell.
    if (!model.StandsOn(unit, from) || !IsUnitAbilityReady(model, unit) || unit->Type != RequiredUnitType(ability)) {
        return false;
    }
    const UnitPtr& victim = model.UnitAt(target);
    // A ghost is no target, although it stands on the board as a unit of the other side.
    const bool isRealEnemy = victim && victim->Owner != unit->Owner && !victim->IsNyxGhost;
    switch (ability) {
    case UnitAbilityType::Fortify: return target == from && !unit->SoldierFortified;
    case UnitAbilityType::SupportFire: return target == from && !AdjacentFriends(model, from).empty();
    case UnitAbilityType::MarkTarget:
    // From (0, 0) the cell (6, 4) is 10 away and in range, (6, 5) is not.
    case UnitAbilityType::Suppression: return isRealEnemy && Manhattan(from, target) <= LongRange;
    case UnitAbilityType::Melee:
    case UnitAbilityType::Shield: return isRealEnemy && Touches(from, target);
    default: return false;
    }
}

std::optional<int> TryUseUnitAbility(ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& unit,
                                     UnitAbilityType ability) {
    if (!IsValidUnitAbilityTarget(model, from, target, unit, ability)) {
        return std::nullopt;
    }
    // From here on the use is spent: this turn allows no second ability, and the actor may no
    // longer move. A refused attempt returns before this and costs nothing.
    model.RecordUnitAbility(*unit);
    unit->UnitAbilityReadyRound = model.RoundIn(CooldownRounds);
    return ApplyEffects(model, from, target, ability);
}

} // namespace zentara::rules
