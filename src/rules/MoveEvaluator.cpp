/*
 * Rates one move of a unit as a single number, higher being better. Score looks at the target
 * cell: an empty one is scored as an advance, one held by the same side as loading, and another
 * side's as an attack. Each of the three charges part of the boost on the cell that is left,
 * weighted differently. The goals that draw a unit forward are looked up on the first advance and
 * kept, so an evaluator fits only one starting cell and a board that does not change.
 */
#include "rules/MoveEvaluator.h"

#include "rules/Combat.h"
#include "rules/JumpGates.h"
#include "rules/MoveSearch.h"
#include "rules/Movement.h"
#include "rules/Victory.h"

#include <limits>

namespace zentara::rules {
namespace {

namespace loading {
constexpr float Base = 26;
constexpr float BoostLeft = 0.5f;
} // namespace loading

namespace attack {
// The 64-bit type makes the products with int damage 64-bit too, so large damage values cannot
// overflow.
constexpr int64_t PerDamageDealt = 14;
constexpr int64_t PerDamageTaken = 9;
constexpr float Kill = 90;
constexpr float OwnDeath = 150;
constexpr float PerWound = 8;
constexpr float DropWon = 0.85f;
constexpr float BoostWon = 0.55f;
constexpr float BoostLeft = 0.45f;
} // namespace attack

namespace advance {
constexpr float Base = 12;
constexpr float BoostLeft = 0.7f;
constexpr float GateEntered = 6;
// For each cell by which the move approaches its goal.
constexpr float ToBoost = 13;
constexpr float ToEnemy = 10;
constexpr float ToWorthlessDrop = 5;
constexpr float ToBestDrop = 13;
constexpr float ToUsefulGate = 42;
constexpr float ToAiObjective = 18;
constexpr float ToMissionObjective = 20;
constexpr float ToExposedHq = 14;
constexpr float ThroughGate = 24;
} // namespace advance

// An HQ falls into the default. At 1305 against 139 for the next best type, it outweighs the other
// targets by far.
int TargetValue(UnitType type) {
    switch (type) {
    case UnitType::Mech: return 127;
    case UnitType::Tank: return 133;
    case UnitType::Scout: return 121;
    case UnitType::Artillery: return 139;
    case UnitType::Aircraft: return 130;
    case UnitType::Soldier: return 123;
    default: return 1305;
    }
}

float TerrainValue(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Road: return 4;
    case TerrainType::Forest: return 7;
    case TerrainType::Hill: return 9;
    case TerrainType::Stronghold: return 14;
    default: return 0;
    }
}

// Weight for each cell of approach: 5 for a drop worth nothing, rising to 13 for one worth
// SupplyDropValue.
float DropAttraction(const DropTarget& drop) {
    return core::Lerp(advance::ToWorthlessDrop, advance::ToBestDrop, drop.value / SupplyDropValue);
}

} // namespace

float BoostValue(BoostType boost) {
    switch (boost) {
    case BoostType::Attack: return 105;
    case BoostType::Defence: return 88;
    case BoostType::Speed: return 72;
    default: return 0;
    }
}

// `from` must hold a unit. `unit_` refers to the board's own slot, so the model must outlive the
// evaluator and the unit must stay where it is.
MoveEvaluator::MoveEvaluator(const ZentarisModel& model, Player player, GridPos from, std::optional<GridPos> usefulGate)
    : model_(model), player_(player), from_(from), unit_(model.Board[from]), usefulGate_(usefulGate),
      boostLeft_(BoostValue(model.Boosts[from])) {}

float MoveEvaluator::Score(GridPos to) {
    if (!model_.Board[to]) {
        return ScoreAdvance(to);
    }
    return model_.HoldsUnitOf(to, player_) ? ScoreLoading() : ScoreAttack(to);
}

float MoveEvaluator::ScoreLoading() const {
    if (!unit_->IsAircraftTransport() || !unit_->HasCargoSpace()) {
        // Ranks below every finite score, and added noise leaves it there, but the move is not
        // removed from the list.
        return -std::numeric_limits<float>::infinity();
    }
    // Leaving an Attack boost, worth 105, gives 26 - 52.5 = -26.5.
    return loading::Base - loading::BoostLeft * boostLeft_;
}

float MoveEvaluator::ScoreAttack(GridPos to) const {
    const UnitState& target = *model_.Board[to];
    const int dealt = StrikeDamage(model_, from_, to);
    const int taken = StrikeDamage(model_, to, from_);
    // Against a Tank with 4 damage dealt and 3 taken this is 133 + 56 - 27 = 162.
    auto gain =
        static_cast<float>(TargetValue(target.Type) + attack::PerDamageDealt * dealt - attack::PerDamageTaken * taken);
    // The kill is tested first, so a blow that fells the target carries no penalty for the unit's
    // own death, though the damage taken is still deducted above.
    if (target.Hp <= static_cast<float>(dealt)) {
        gain += attack::Kill;
        gain += attack::DropWon * TacticalDropValue(model_, model_.TacticalDrops[to], unit_);
    } else if (unit_->Hp <= static_cast<float>(taken)) {
        gain -= attack::OwnDeath;
    }
    // Favours finishing wounded targets: one that is 6 hit points below its rule value adds 48. A
    // target above that value adds nothing.
    const float wounds = static_cast<float>(UnitRules::For(target).Hp) - target.Hp;
    gain += attack::PerWound * std::max(0.0f, wounds);
    return attack::BoostWon * BoostValue(model_.Boosts[to]) - attack::BoostLeft * boostLeft_ + gain;
}

float MoveEvaluator::ScoreAdvance(GridPos to) {
    const auto gateExit = TryGetOpenJumpGateExit(model_, to, player_);
    // A move into an open gate is judged by the cell where the unit comes out, so terrain, boost,
    // drop and distances below are those of the exit.
    const GridPos destination = gateExit.value_or(to);
    // A unit that only loads or attacks never pays for this search.
    if (!goals_) {
        goals_ = FindGoals();
    }

    float score = advance::Base + BoostValue(model_.Boosts[destination]) - advance::BoostLeft * boostLeft_ +
                  TacticalDropValue(model_, model_.TacticalDrops[destination], unit_) +
                  TerrainValue(model_.Terrain[destination]);
    const auto approach = [&](std::optional<GridPos> goal, float weight) {
        if (goal) {
            score += weight * static_cast<float>(DistanceImprovement(from_, destination, *goal));
        }
    };
    approach(goals_->boost, advance::ToBoost);
    approach(goals_->enemy, advance::ToEnemy);
    // A drop on the destination itself is already in the sum above, so it is not rewarded a second
    // time as a goal.
    if (goals_->drop && goals_->drop->cell != destination) {
        approach(goals_->drop->cell, DropAttraction(*goals_->drop));
    }
    // Past the gate the unit stands at the exit, where closeness to the entry would say nothing
    // useful.
    if (!gateExit) {
        approach(usefulGate_, advance::ToUsefulGate);
    }
    approach(goals_->aiObjective, advance::ToAiObjective);
    approach(goals_->missionObjective, advance::ToMissionObjective);
    approach(goals_->exposedHq, advance::ToExposedHq);
    if (gateExit) {
        // Going through a gate that saves 3 steps adds 3 * 24 + 6 = 78.
        const int shortcut = BestStrategicDistanceImprovement(model_, player_, from_, destination);
        score += advance::ThroughGate * static_cast<float>(shortcut) + advance::GateEntered;
    }
    return score;
}

MoveEvaluator::Goals MoveEvaluator::FindGoals() const {
    const Player enemy = Opponent(player_);
    // Everything is measured from the starting cell, not from a destination, so one set of goals
    // serves all moves. Only P2 follows the AI objective, and the enemy HQ becomes a goal only
    // once it can be attacked.
    return {
        .boost = TryFindNearestStrategicBoost(model_, player_, from_),
        .enemy = TryFindNearestEnemy(model_, player_, from_),
        .drop = TryFindBestTacticalDropTarget(model_, unit_, from_),
        .aiObjective = player_ == Player::P2 ? model_.AiObjective() : std::nullopt,
        .missionObjective = TryFindNearestMissionObjective(model_, player_, from_),
        .exposedHq = CanAttackHQ(model_, enemy) ? FindHQ(model_, enemy) : std::nullopt,
    };
}

} // namespace zentara::rules
