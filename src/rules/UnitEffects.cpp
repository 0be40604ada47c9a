/*
 * Tells which temporary effects act on a unit, and heals units. Effects are kept as round numbers
 * and compared with the current round at each reading, so nothing here has to remove them when
 * they end. The yes-or-no questions mostly rest on the function that gives the rounds remaining,
 * which keeps the two in agreement. A null unit has no effects.
 */
#include "rules/UnitEffects.h"

#include "rules/OfficerCatalog.h"
#include "rules/SteadyBoard.h"

#include <algorithm>

namespace zentara::rules {

int CountActiveTimedEffects(const ZentarisModel& model, const std::vector<int>& expiries) {
    // The expiry round itself no longer counts. In round 5 the entries 5, 7 and 7 give 2, since
    // equal entries stack.
    const auto isActive = [&](int expiry) { return model.Round() < expiry; };
    return static_cast<int>(std::count_if(expiries.begin(), expiries.end(), isActive));
}

void AddTimedEffect(std::vector<int>& expiries, int expiry) {
    expiries.push_back(expiry);
}

int TacticalAttackModifier(const ZentarisModel& model, const UnitPtr& unit) {
    if (!unit) {
        return 0;
    }
    // Two buffs against three debuffs give -1; there is no lower limit here.
    return CountActiveTimedEffects(model, unit->TacticalAttackBuffExpiries) -
           CountActiveTimedEffects(model, unit->TacticalAttackDebuffExpiries);
}

int TacticalDefenceModifier(const ZentarisModel& model, const UnitPtr& unit) {
    if (!unit) {
        return 0;
    }
    // Fortifying counts like one more buff, but without an expiry.
    return CountActiveTimedEffects(model, unit->TacticalDefenceBuffExpiries) + (unit->SoldierFortified ? 1 : 0) -
           CountActiveTimedEffects(model, unit->TacticalDefenceDebuffExpiries);
}

int TacticalMoveModifier(const ZentarisModel& model, const UnitPtr& unit) {
    // There are only debuffs for movement, so the result is 0 or below.
    return unit ? -CountActiveTimedEffects(model, unit->TacticalMoveDebuffExpiries) : 0;
}

bool CanMoveAfterUnitAbility(const ZentarisModel& model, const UnitPtr& unit) {
    // The actor's id is consulted only while the turn's ability is used, so an id left from an
    // earlier turn bars no unit.
    return unit && !(model.UnitAbilityUsedThisTurn() && unit->UnitId == model.UnitAbilityActorId());
}

bool IsNyxFrozen(const ZentarisModel& model, const UnitPtr& unit) {
    return NyxFrozenRoundsRemaining(model, unit) > 0;
}

int NyxFrozenRoundsRemaining(const ZentarisModel& model, const UnitPtr& unit) {
    // A ghost counts as not frozen, whatever round is stored on it.
    return unit && !unit->IsNyxGhost ? model.RoundsUntil(unit->NyxFrozenUntilRound) : 0;
}

bool HasNyxFrozenUnit(const ZentarisModel& model, Player player) {
    return model.Cells().Any(
        [&](GridPos cell) { return model.HoldsUnitOf(cell, player) && IsNyxFrozen(model, model.Board[cell]); });
}

bool IsTaliaHidden(const ZentarisModel& model, const UnitPtr& unit) {
    return TaliaHiddenRoundsRemaining(model, unit) > 0;
}

int TaliaHiddenRoundsRemaining(const ZentarisModel& model, const UnitPtr& unit) {
    // For any other unit the stored round is disregarded and the result is 0.
    return IsOfficer(unit, OfficerCatalog::TaliaRourke) ? model.RoundsUntil(unit->TaliaHiddenUntilRound) : 0;
}

bool IsDroneDefenceDebuffed(const ZentarisModel& model, const UnitPtr& unit) {
    return DroneDebuffRoundsRemaining(model, unit) > 0;
}

int DroneDebuffRoundsRemaining(const ZentarisModel& model, const UnitPtr& unit) {
    return unit ? model.RoundsUntil(unit->DroneDefenceDebuffUntilRound) : 0;
}

bool IsSeleneAttackBuffed(const ZentarisModel& model, const UnitPtr& unit) {
    // Like the timed effects, the buff ends when its round begins: with 6 stored, it still acts in
    // round 5 but not in round 6.
    return unit && !unit->IsNyxGhost && !unit->IsSeleneFighter() && model.Round() < unit->SeleneAttackBuffUntilRound;
}

int TeamBoostCount(const ZentarisModel& model, Player player, BoostType type) {
    // None has no slot among the four kept boosts, so it is answered before one is looked up.
    if (type == BoostType::None) {
        return 0;
    }
    return Kept(TeamBoostSlot(model, player, type), [&] {
        int count = 0;
        for (const GridPos cell : model.Cells()) {
            // The ghost test comes after `HoldsUnitOf`, which ensures that there is a unit to ask.
            // A ghost standing on a boost does not earn it for its side.
            if (model.Boosts[cell] == type && model.HoldsUnitOf(cell, player) && !model.Board[cell]->IsNyxGhost) {
                ++count;
            }
        }
        return count;
    });
}

bool IsHurt(const UnitState& unit) {
    return unit.Hp < static_cast<float>(UnitRules::For(unit).Hp);
}

void Heal(UnitState& unit, int hitPoints) {
    // The cap is the full strength of the unit's rules: 9 of 10 healed by 2 gives 10, not 11.
    unit.Hp = std::min(static_cast<float>(UnitRules::For(unit).Hp), unit.Hp + static_cast<float>(hitPoints));
}

} // namespace zentara::rules
