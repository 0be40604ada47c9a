/*
 * Settles an attack between two occupied cells and computes the bonuses behind it. Damage is the
 * attacker's total attack plus a modifier, less the defender's total defence. During the exchange
 * only health changes; the fallen are taken off the board in one step at the end, so every strike
 * still finds both units on their cells. A ghost is the exception and vanishes before any strike.
 */
#include "rules/Combat.h"

#include "core/Random.h"
#include "rules/OfficerCatalog.h"
#include "rules/UnitEffects.h"

#include <utility>

namespace zentara::rules {
namespace {

constexpr float SeleneEvasionChance = 0.5f;
constexpr int BreachingBonus = 1;
constexpr int BreachingBonusInForest = 2;

// The first operand is widened so that the sum is formed in 64 bits; StrikeDamage narrows the
// result only at the end.
int64_t TotalAttack(const ZentarisModel& model, GridPos cell) {
    return int64_t{UnitRules::For(model.Board[cell]).Attack} + AttackBonus(model, cell);
}

int64_t TotalDefence(const ZentarisModel& model, GridPos cell) {
    return int64_t{UnitRules::For(model.Board[cell]).Defence} + DefenceBonus(model, cell);
}

/// -1, 0 or 1.
int Roll(core::Random& random) {
    return random.Range(-1, 2);
}

void Fire(ZentarisModel& model, GridPos from, GridPos to, int modifier, core::Random& random) {
    if (!TrySeleneEvade(model.Board[to], random)) {
        model.Board[to]->Hp -= static_cast<float>(StrikeDamage(model, from, to, modifier));
    }
}

// The rolls are drawn in separate statements because C++ leaves the order of two calls within one
// subtraction open. Their difference shifts the damage by -2 to 2.
void Strike(ZentarisModel& model, GridPos from, GridPos to, int orderBonus, core::Random& random) {
    const int attackRoll = Roll(random);
    const int defenceRoll = Roll(random);
    Fire(model, from, to, orderBonus + attackRoll - defenceRoll, random);
}

// Reading the order also clears it, so it counts for one combat only.
int SpendBreachingOrder(UnitState& attacker, TerrainType targetTerrain) {
    if (!std::exchange(attacker.JarekBreachingOrder, false)) {
        return 0;
    }
    return targetTerrain == TerrainType::Forest ? BreachingBonusInForest : BreachingBonus;
}

void RemoveTheFallen(ZentarisModel& model, GridPos from, GridPos to) {
    // Held by value, not as references to the board's slots, because Relocate changes those slots.
    const UnitPtr attacker = model.Board[from];
    const UnitPtr defender = model.Board[to];
    GridPos attackerCell = from;
    if (defender->Hp <= 0) {
        TryRetreatOfficer(*defender);
        attacker->SoldierFortified = false;
        model.Relocate(from, to);
        attackerCell = to;
    }
    // Return fire needs a surviving defender, so both fall only if the attacker came in without
    // health, as a ghost has. It then stands on the defender's cell and must be cleared there. A
    // retreating officer gets his health back but still leaves the board.
    if (attacker->Hp <= 0) {
        TryRetreatOfficer(*attacker);
        model.Board[attackerCell] = nullptr;
    }
}

} // namespace

int AttackBonus(const ZentarisModel& model, GridPos cell) {
    const TerrainType terrain = model.Terrain[cell];
    int bonus = terrain == TerrainType::Hill || terrain == TerrainType::Stronghold ? 1 : 0;
    if (const UnitPtr& unit = model.Board[cell]) {
        bonus += TeamBoostCount(model, unit->Owner, BoostType::Attack) + TacticalAttackModifier(model, unit);
        bonus += IsSeleneAttackBuffed(model, unit) ? 1 : 0;
    }
    return bonus;
}

int DefenceBonus(const ZentarisModel& model, GridPos cell) {
    int bonus = model.Terrain[cell] == TerrainType::Forest ? 1 : 0;
    if (const UnitPtr& unit = model.Board[cell]) {
        bonus += TeamBoostCount(model, unit->Owner, BoostType::Defence) + TacticalDefenceModifier(model, unit);
        bonus -= IsDroneDefenceDebuffed(model, unit) ? 1 : 0;
    }
    return bonus;
}

// With attack 3, modifier -2 and defence 4 the sum is -3, which becomes 1.
int StrikeDamage(const ZentarisModel& model, GridPos from, GridPos to, int modifier) {
    return std::max(1, core::Saturate(TotalAttack(model, from) + modifier - TotalDefence(model, to)));
}

bool CanReturnFire(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.UnitAt(cell);
    // The attack test matters because StrikeDamage would grant even a unit with no attack 1 point
    // of damage.
    return unit && !unit->IsNyxGhost && !IsNyxFrozen(model, unit) && TotalAttack(model, cell) > 0;
}

bool TrySeleneEvade(const UnitPtr& target, core::Random& random) {
    return target && target->IsSeleneFighter() && random.Value() < SeleneEvasionChance;
}

bool TryRetreatOfficer(UnitState& beaten) {
    if (!beaten.IsOfficer() || beaten.Officer->DefeatMode != OfficerDefeatMode::Retreat) {
        return false;
    }
    beaten.OfficerRetreated = true;
    beaten.Hp = RetreatedOfficerHp;
    return true;
}

void ResolveDirectCombat(ZentarisModel& model, GridPos from, GridPos to, core::Random& random) {
    UnitState& attacker = *model.Board[from];
    const UnitState& defender = *model.Board[to];
    // Taken once, before the ghost check: a ghost uses up the order too, and Varek's second strike
    // gets the same bonus as his first.
    const int orderBonus = SpendBreachingOrder(attacker, model.Terrain[to]);
    model.RecordDirectCombat(false);
    if (defender.IsNyxGhost) {
        model.Board[to] = nullptr;
        return;
    }

    Strike(model, from, to, orderBonus, random);
    if (defender.Hp > 0 && attacker.IsOfficer(OfficerCatalog::VarekThorne)) {
        model.RecordDirectCombat(true);
        Strike(model, from, to, orderBonus, random);
    }
    if (defender.Hp > 0 && CanReturnFire(model, to)) {
        Fire(model, to, from, 0, random);
    }
    RemoveTheFallen(model, from, to);
}

} // namespace zentara::rules
