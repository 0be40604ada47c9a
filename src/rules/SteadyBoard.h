#pragma once

#include "rules/Enums.h"
#include "rules/GridPos.h"
#include "rules/ZentarisModel.h"

#include <array>
#include <optional>
#include <vector>

namespace zentara::rules {

/// The cells, for one side, among which the nearest-cell searches look.
enum class CellList : int32_t { MissionObjectives, Enemies, BoostsToTake, Drops };
inline constexpr int CellListCount = 4;
inline constexpr int SideCount = 2;
inline constexpr int BoostCount = 4; ///< None included.

/// Counts over the whole board that the rules would otherwise take again for every cell a search looks at.
struct BoardCounts {
    std::array<std::optional<int>, SideCount * BoostCount> teamBoosts; ///< By side and boost.
    std::array<std::optional<int>, SideCount> combatUnits;
    std::array<std::optional<std::vector<GridPos>>, SideCount * CellListCount> cellLists; ///< By side and list.
};

/// The slot of a count while a `SteadyBoard` is held, else none (also for a side or boost out of range).
std::optional<int>* TeamBoostSlot(const ZentarisModel& model, Player player, BoostType type);
std::optional<int>* CombatUnitSlot(const ZentarisModel& model, Player player);
std::optional<std::vector<GridPos>>* CellListSlot(const ZentarisModel& model, CellList list, Player player);

/// The kept value of the slot, taking it first when need be; without a slot, taken afresh.
template <class Value, class Take>
Value Kept(std::optional<Value>* slot, Take take) {
    if (!slot)
        return take();
    if (!*slot)
        *slot = take();
    return **slot;
}

/// The cells of the board, in reading order, that `qualifies` accepts; kept while a `SteadyBoard` is held.
template <class Qualifies>
std::vector<GridPos> KeptCells(const ZentarisModel& model, CellList list, Player player, Qualifies qualifies);

/// The first of the cells with the smallest distance from the origin, as a scan of the board in reading order finds.
std::optional<GridPos> NearestOf(const std::vector<GridPos>& cells, GridPos origin);

/// While one is held the board must not change: each count is then taken once and kept. The searches hold one, so
/// that an action of the computer counts the board a few times instead of for every move it scores. A second one on
/// the same model leaves the first in charge.
class SteadyBoard {
public:
    explicit SteadyBoard(const ZentarisModel& model);
    ~SteadyBoard();
    SteadyBoard(const SteadyBoard&) = delete;
    SteadyBoard& operator=(const SteadyBoard&) = delete;

private:
    const ZentarisModel& model_;
    BoardCounts counts_;
    bool inCharge_;
};

template <class Qualifies>
std::vector<GridPos> KeptCells(const ZentarisModel& model, CellList list, Player player, Qualifies qualifies) {
    return Kept(CellListSlot(model, list, player), [&] { return model.Cells().Where(qualifies); });
}

} // namespace zentara::rules
