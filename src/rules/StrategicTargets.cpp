/*
 * Finds and scores the cells the computer steers towards. The nearest-cell searches and the drop
 * search read their cell lists through `KeptCells`, so a held `SteadyBoard` spares them the scan,
 * while the strategic targets are collected anew on each call. Judging gates and judging plain
 * moves both come down to `ShortcutGain`, which compares distances to those targets. Where nothing
 * is worth the way, the result is none or 0.
 */
#include "rules/StrategicTargets.h"

#include "rules/JumpGates.h"
#include "rules/Movement.h"
#include "rules/SteadyBoard.h"
#include "rules/UnitEffects.h"
#include "rules/Victory.h"

#include <algorithm>

namespace zentara::rules {
namespace {

// A drop worth 28 scores 28 - 7 * 4 = 0 at distance 4, and is then no longer chosen.
constexpr float DropValueLostPerCell = 7;

std::vector<GridPos> StrategicTargets(const ZentarisModel& model, Player player) {
    return model.Cells().Where([&](GridPos cell) { return IsStrategicTarget(model, player, cell); });
}

/// The most cells that going through the gate saves on the way to one of the targets; at least 0.
int ShortcutGain(GridPos origin, GridPos entry, GridPos exit, const std::vector<GridPos>& targets) {
    int best = 0;
    for (const GridPos target : targets) {
        // With the target 10 cells away, an entry 2 cells off and an exit 3 cells from the target
        // gain (10 - 3) - 2 = 5. With an entry 8 cells off the sum is -1, and the 0 in `best`
        // stands. The passage itself costs nothing.
        best = std::max(best, DistanceImprovement(origin, exit, target) - Manhattan(origin, entry));
    }
    return best;
}

} // namespace

int DistanceImprovement(GridPos from, GridPos to, GridPos target) {
    // Going from 7 cells away to 3 gives 4; moving away gives a negative number. The difference is
    // formed from the wide distances and narrowed afterwards.
    return core::Saturate(WideManhattan(from, target) - WideManhattan(to, target));
}

std::optional<GridPos> TryFindNearestStrategicBoost(const ZentarisModel& model, Player player, GridPos origin) {
    // The condition may depend on nothing but the model and the side, because the list it yields
    // can be kept and used again for other origins. The origin therefore comes in afterwards, in
    // `NearestOf`. The same holds for the other kept lists.
    return NearestOf(KeptCells(model, CellList::BoostsToTake, player,
                               [&](GridPos cell) {
                                   return model.Boosts[cell] != BoostType::None && !model.HoldsUnitOf(cell, player);
                               }),
                     origin);
}

std::optional<GridPos> TryFindNearestEnemy(const ZentarisModel& model, Player player, GridPos origin) {
    return NearestOf(KeptCells(model, CellList::Enemies, player,
                               [&](GridPos cell) {
                                   const UnitPtr& unit = model.Board[cell];
                                   // The HQ is left out here without exception, whereas
                                   // `IsStrategicTarget` admits it when `CanAttackHQ` agrees.
                                   return unit && unit->Owner != player && unit->Type != UnitType::HQ;
                               }),
                     origin);
}

std::optional<GridPos> TryFindNearestMissionObjective(const ZentarisModel& model, Player player, GridPos origin) {
    return NearestOf(KeptCells(model, CellList::MissionObjectives, player,
                               [&](GridPos cell) { return IsMissionObjectiveFor(model, cell, player); }),
                     origin);
}

float TacticalDropValue(const ZentarisModel& model, TacticalDropType drop, const UnitPtr& unit) {
    if (drop == TacticalDropType::None || !unit) {
        return 0;
    }
    const UnitStats stats = UnitRules::For(unit);
    const auto fullHp = static_cast<float>(stats.Hp);
    const float missingHp = std::max(0.0f, fullHp - unit->Hp);
    switch (drop) {
    case TacticalDropType::Ammo: {
        // Attack 3 with one running buff gives 43 + 15 - 8 = 50. Each further buff takes off 8
        // until the floor of 28 is reached. The 64-bit arithmetic keeps the product from
        // overflowing.
        const int64_t buffs = CountActiveTimedEffects(model, unit->TacticalAttackBuffExpiries);
        return std::max(28.0f, static_cast<float>(43 + 5 * int64_t{stats.Attack} - 8 * buffs));
    }
    case TacticalDropType::Shield: {
        const auto buffs = static_cast<float>(CountActiveTimedEffects(model, unit->TacticalDefenceBuffExpiries));
        const auto frailty = static_cast<float>(std::max(0, 3 - stats.Defence));
        // With 2 hit points missing, defence 1 and no buff this is 47 + 12 + 8 = 67. Defence of 3
        // or more adds nothing.
        return std::max(30.0f, 47 + 6 * missingHp + 4 * frailty - 8 * buffs);
    }
    case TacticalDropType::Healing: {
        const float officerBonus = unit->IsOfficer() ? 10.0f : 0.0f;
        // Half the hit points missing gives 42 + 29 = 71, or 81 for an officer. An unhurt unit
        // gives 0, which makes the search below pass over the drop.
        return missingHp > 0 ? 42 + 58 * missingHp / fullHp + officerBonus : 0;
    }
    case TacticalDropType::Supply: return SupplyDropValue;
    default: return 0;
    }
}

std::optional<DropTarget> TryFindBestTacticalDropTarget(const ZentarisModel& model, const UnitPtr& unit,
                                                        GridPos origin) {
    std::optional<DropTarget> best;
    float bestScore = 0;
    // The unit must not be null here, because its owner selects the list. The list is shared by
    // the units of a side, so the worth to this particular unit is worked out in the loop and not
    // kept.
    const auto drops = KeptCells(model, CellList::Drops, unit->Owner, [&](GridPos cell) {
        return model.TacticalDrops[cell] != TacticalDropType::None && !model.HoldsUnitOf(cell, unit->Owner);
    });
    for (const GridPos cell : drops) {
        const float value = TacticalDropValue(model, model.TacticalDrops[cell], unit);
        if (value <= 0) {
            continue;
        }
        const float score = value - DropValueLostPerCell * static_cast<float>(Manhattan(origin, cell));
        // As `bestScore` starts at 0, a drop whose distance eats up its value is not chosen. Value
        // 50 at distance 3 scores 29 and beats value 67 at distance 6, which scores 25.
        if (score > bestScore) {
            // The caller receives the value before the deduction for distance, not the score.
            best = DropTarget{cell, value};
            bestScore = score;
        }
    }
    return best;
}

bool IsStrategicTarget(const ZentarisModel& model, Player player, GridPos position) {
    // This comes before the look at the unit, so the objective counts for P2 even when the cell is
    // empty.
    if (player == Player::P2 && model.AiObjective() == position) {
        return true;
    }
    const UnitPtr& unit = model.UnitAt(position);
    if (unit && unit->Owner != player && (unit->Type != UnitType::HQ || CanAttackHQ(model, unit->Owner))) {
        return true;
    }
    return IsMissionObjectiveFor(model, position, player);
}

int BestStrategicDistanceImprovement(const ZentarisModel& model, Player player, GridPos from, GridPos destination) {
    // With the start as the entry, the way to the "gate" is 0 cells, which leaves the plain
    // improvement of the move, at least 0.
    return ShortcutGain(from, from, destination, StrategicTargets(model, player));
}

// The object is a snapshot without a reference to the model: it must be built again once gates,
// units or objectives have changed. Targets are collected only if there is a passage, since
// without one they would not be read.
GateShortcuts::GateShortcuts(const ZentarisModel& model, Player player) {
    for (const GridPos entry : model.Cells()) {
        if (const auto exit = TryGetOpenJumpGateExit(model, entry, player)) {
            passages_.push_back({entry, *exit});
        }
    }
    if (!passages_.empty()) {
        targets_ = StrategicTargets(model, player);
    }
}

std::optional<GridPos> GateShortcuts::UsefulEntryFrom(GridPos origin) const {
    std::optional<GridPos> best;
    int bestGain = 0;
    for (const Passage& passage : passages_) {
        const int gain = ShortcutGain(origin, passage.entry, passage.exit, targets_);
        if (gain > bestGain) {
            best = passage.entry;
            bestGain = gain;
        }
    }
    return best;
}

std::optional<GridPos> TryFindUsefulGateEntry(const ZentarisModel& model, Player player, GridPos origin) {
    // This scans the board for a single question. For several units of one side, keep one
    // `GateShortcuts` and ask it repeatedly.
    return GateShortcuts(model, player).UsefulEntryFrom(origin);
}

int CassianGateStrategicValue(const ZentarisModel& model, GridPos gate, Player player) {
    if (!IsJumpGate(model, gate)) {
        return 0;
    }
    // The gate itself belongs to the list, so the loops below try each pair in both directions. A
    // gate without a connection leaves no pair, and the value is 0.
    const auto connection =
        model.Cells().Where([&](GridPos cell) { return cell == gate || IsConnectedGate(model, gate, cell); });
    const auto travellers = model.Cells().Where(
        [&](GridPos cell) { return model.HoldsUnitOf(cell, player) && UnitRules::For(model.Board[cell]).Move > 0; });
    const std::vector<GridPos> targets = StrategicTargets(model, player);
    int best = 0;
    for (const GridPos entry : connection) {
        for (const GridPos exit : connection) {
            // The exit must be free for the unit to come out on; the entry is not tested for that.
            if (exit == entry || !model.IsFreeLand(exit)) {
                continue;
            }
            for (const GridPos traveller : travellers) {
                best = std::max(best, ShortcutGain(traveller, entry, exit, targets));
            }
        }
    }
    return best;
}

} // namespace zentara::rules
