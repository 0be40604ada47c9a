/*
 * Lends a model a set of board counts for as long as a holder object lives, and finds single slots
 * in that set. The constructor hangs its counts on the model, the slot functions reach them
 * through the model, and the destructor takes them off again. Without a holder the slot functions
 * return null, which tells `Kept` to count afresh.
 */
#include "rules/SteadyBoard.h"

#include "rules/ZentarisModel.h"

namespace zentara::rules {
namespace {

/// The slot of the side's count of that kind in `slots`, which holds `kinds` for each side.
template <class Slots>
auto* SlotOf(const ZentarisModel& model, Slots BoardCounts::*slots, Player player, int kind, int kinds) {
    const auto side = static_cast<int>(player);
    BoardCounts* counts = model.SteadyCounts();
    const bool isKnown = side >= 0 && side < SideCount && kind >= 0 && kind < kinds;
    // The kinds of one side lie together: with 4 boosts, side 1 and kind 2 give index 1 * 4 + 2 =
    // 6.
    return counts && isKnown ? &(counts->*slots)[static_cast<std::size_t>(side * kinds + kind)] : nullptr;
}

} // namespace

std::optional<int>* TeamBoostSlot(const ZentarisModel& model, Player player, BoostType type) {
    return SlotOf(model, &BoardCounts::teamBoosts, player, static_cast<int>(type), BoostCount);
}

std::optional<int>* CombatUnitSlot(const ZentarisModel& model, Player player) {
    return SlotOf(model, &BoardCounts::combatUnits, player, 0, 1);
}

std::optional<std::vector<GridPos>>* CellListSlot(const ZentarisModel& model, CellList list, Player player) {
    return SlotOf(model, &BoardCounts::cellLists, player, static_cast<int>(list), CellListCount);
}

std::optional<GridPos> NearestOf(const std::vector<GridPos>& cells, GridPos origin) {
    std::optional<GridPos> nearest;
    for (const GridPos cell : cells) {
        if (!nearest || Manhattan(origin, cell) < Manhattan(origin, *nearest))
            nearest = cell;
    }
    return nearest;
}

SteadyBoard::SteadyBoard(const ZentarisModel& model) : model_(model), inCharge_(!model.SteadyCounts()) {
    if (inCharge_)
        model_.SetSteadyCounts(&counts_);
}

SteadyBoard::~SteadyBoard() {
    // Without this check, the end of a nested holder would take away the counts that the outer one
    // still provides.
    if (inCharge_)
        model_.SetSteadyCounts(nullptr);
}

} // namespace zentara::rules
