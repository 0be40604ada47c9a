/*
 * Plans supply drops, lands them and hands them to units. The schedule stores a position and a
 * kind on the model as the pending drop, and a later call puts it on the board and clears the
 * pending one. Landing at once offers the drop to a unit on the cell; if that unit cannot use it,
 * it stays lying there. Collecting a Supply drop leads back to the board, where a new unit appears
 * near the HQ.
 */
#include "rules/TacticalDrops.h"

#include "core/Random.h"
#include "rules/RandomChoice.h"
#include "rules/UnitEffects.h"
#include "rules/Victory.h"

#include <algorithm>

namespace zentara::rules {
namespace {

constexpr int DropInterval = 3;
constexpr int HealingDropHp = 2;
// The kinds of drop are the numbers from Ammo to Supply, drawn with equal chance.
constexpr int FirstDropType = static_cast<int>(TacticalDropType::Ammo);
constexpr int LastDropType = static_cast<int>(TacticalDropType::Supply);

bool IsClear(const ZentarisModel& model, GridPos cell) {
    return model.IsFreeLand(cell) && model.TacticalDrops[cell] == TacticalDropType::None;
}

/// Three columns across the band of rows in the middle of the board.
std::vector<GridPos> LandingCandidates(const ZentarisModel& model) {
    // A board of 12 columns gives 3, 6 and 8. On a narrow board columns coincide: 2 columns give
    // 0, 1 and 0.
    const std::array columns{model.Columns() / 4, model.Columns() / 2, 3 * (model.Columns() - 1) / 4};
    const int middleRow = model.Rows() / 2;
    // With 12 rows the middle row is 6 and the band 2, so rows 4 to 8 are looked at. Below 6 rows
    // only the middle row remains.
    const int band = model.Rows() / 6;
    std::vector<GridPos> candidates;
    for (int row = middleRow - band; row <= middleRow + band; ++row) {
        for (const int column : columns) {
            const GridPos cell{row, column};
            // A cell listed twice would be drawn with a greater chance than the others, hence the
            // search for duplicates.
            if (IsClear(model, cell) && std::find(candidates.begin(), candidates.end(), cell) == candidates.end()) {
                candidates.push_back(cell);
            }
        }
    }
    return candidates;
}

std::vector<GridPos> NearestClearCells(const ZentarisModel& model, GridPos origin) {
    const auto isClear = [&](GridPos cell) { return IsClear(model, cell); };
    const auto nearest = model.Cells().Nearest(origin, isClear);
    if (!nearest) {
        return {};
    }
    // The first search serves to learn the smallest distance. The second gathers every clear cell
    // at that distance, so that the caller can draw among them.
    const int distance = Manhattan(origin, *nearest);
    return model.Cells().Where([&](GridPos cell) { return Manhattan(origin, cell) == distance && isClear(cell); });
}

// False means that nothing was changed and the drop should stay: an unhurt unit finds healing, a
// supply unit finds no cell, or there is no drop at all.
bool TryApplyDrop(ZentarisModel& model, TacticalDropType drop, UnitState& unit, core::Random& random) {
    const int expiry = model.RoundIn(TacticalEffectRounds);
    switch (drop) {
    case TacticalDropType::Ammo: AddTimedEffect(unit.TacticalAttackBuffExpiries, expiry); return true;
    case TacticalDropType::Shield: AddTimedEffect(unit.TacticalDefenceBuffExpiries, expiry); return true;
    case TacticalDropType::Supply: return TrySpawnTacticalSupply(model, unit.Owner, random);
    case TacticalDropType::Healing:
        if (!IsHurt(unit)) {
            return false;
        }
        Heal(unit, HealingDropHp);
        return true;
    default: return false;
    }
}

} // namespace

void ResolveTacticalDropSchedule(ZentarisModel& model, core::Random& random) {
    if (!model.TacticalDropsEnabled()) {
        return;
    }
    const bool landsNow = model.Round() % DropInterval == 0;
    const bool landsNextRound = model.Round() % DropInterval == DropInterval - 1;
    // Round 5 leaves remainder 2 and plans; round 6 leaves 0 and lands. If nothing is pending in
    // round 6, planning and landing happen in the same call, without an announcement.
    if (landsNextRound || (landsNow && !model.HasPendingTacticalDrop())) {
        PlanTacticalDrop(model, random);
    }
    if (landsNow) {
        LandTacticalDrop(model, random);
    }
}

void PlanTacticalDrop(ZentarisModel& model, core::Random& random) {
    // Clearing comes first so that an older plan does not survive when no candidate is found.
    model.ClearPendingTacticalDrop();
    const std::vector<GridPos> candidates = LandingCandidates(model);
    if (candidates.empty()) {
        return;
    }
    const GridPos position = PickOne(candidates, random);
    // The upper bound is exclusive, so the + 1 lets Supply be drawn too.
    const auto type = static_cast<TacticalDropType>(random.Range(FirstDropType, LastDropType + 1));
    model.SetPendingTacticalDrop(position, type);
}

void LandTacticalDrop(ZentarisModel& model, core::Random& random) {
    const GridPos position = model.PendingTacticalDropPosition();
    if (!model.HasPendingTacticalDrop() || !model.IsInside(position)) {
        return;
    }
    model.TacticalDrops[position] = model.PendingTacticalDropType();
    model.TacticalDropSpawnRounds[position] = model.Round();
    // The pending position and kind have been read by now; clearing any earlier would lose them.
    model.ClearPendingTacticalDrop();
    // A unit may have moved onto the cell since the planning. The result is ignored because an
    // unused drop may stay.
    TryCollectTacticalDrop(model, position, random);
}

bool TryCollectTacticalDrop(ZentarisModel& model, GridPos position, core::Random& random) {
    const UnitPtr& unit = model.UnitAt(position);
    // The drop is removed only after it has taken effect, so a failed attempt does not use it up.
    if (!unit || !TryApplyDrop(model, model.TacticalDrops[position], *unit, random)) {
        return false;
    }
    model.TacticalDrops[position] = TacticalDropType::None;
    model.TacticalDropSpawnRounds[position] = 0;
    return true;
}

bool TrySpawnTacticalSupply(ZentarisModel& model, Player owner, core::Random& random) {
    const auto hq = FindHQ(model, owner);
    // Without an HQ the list is empty, which ends the same way as a board without a clear cell:
    // false, and no random number is drawn.
    const std::vector<GridPos> cells = hq ? NearestClearCells(model, *hq) : std::vector<GridPos>{};
    if (cells.empty()) {
        return false;
    }
    const GridPos cell = PickOne(cells, random);
    const UnitType type = PickOne(TacticalSupplyUnitTypes, random);
    model.Board[cell] = model.CreateUnit(owner, type);
    return true;
}

} // namespace zentara::rules
