#include "rules/SteadyBoard.h"

#include "rules/ZentarisModel.h"

namespace zentara::rules {
namespace {

constexpr int Sides = 2;
constexpr int Boosts = 4;

std::optional<int> SideIndex(Player player) {
    const auto index = static_cast<int>(player);
    return index >= 0 && index < Sides ? std::optional(index) : std::nullopt;
}

} // namespace

std::optional<int>* TeamBoostSlot(const ZentarisModel& model, Player player, BoostType type) {
    const auto side = SideIndex(player);
    const auto boost = static_cast<int>(type);
    BoardCounts* counts = model.SteadyCounts();
    if (!counts || !side || boost < 0 || boost >= Boosts)
        return nullptr;
    return &counts->teamBoosts[static_cast<std::size_t>(*side * Boosts + boost)];
}

std::optional<int>* CombatUnitSlot(const ZentarisModel& model, Player player) {
    const auto side = SideIndex(player);
    BoardCounts* counts = model.SteadyCounts();
    return counts && side ? &counts->combatUnits[static_cast<std::size_t>(*side)] : nullptr;
}

std::optional<std::vector<GridPos>>* CellListSlot(const ZentarisModel& model, CellList list, Player player) {
    const auto side = SideIndex(player);
    const auto kind = static_cast<int>(list);
    BoardCounts* counts = model.SteadyCounts();
    if (!counts || !side || kind < 0 || kind >= CellListCount)
        return nullptr;
    return &counts->cellLists[static_cast<std::size_t>(*side * CellListCount + kind)];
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
    if (inCharge_)
        model_.SetSteadyCounts(nullptr);
}

} // namespace zentara::rules
