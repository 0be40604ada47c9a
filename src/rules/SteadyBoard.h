#pragma once

#include "rules/Enums.h"
#include "rules/GridPos.h"

#include <array>
#include <optional>
#include <vector>

namespace zentara::rules {

class ZentarisModel;

/// Counts over the whole board that the rules would otherwise take again for every cell a search looks at.
struct BoardCounts {
    std::array<std::optional<int>, 2 * 4> teamBoosts; ///< By side and boost.
    std::array<std::optional<int>, 2> combatUnits;    ///< By side.
    std::array<std::optional<std::vector<GridPos>>, 2> missionObjectives; ///< By side, in reading order.
};

/// The slot of a count while a `SteadyBoard` is held, else none (also for a side or boost out of range).
std::optional<int>* TeamBoostSlot(const ZentarisModel& model, Player player, BoostType type);
std::optional<int>* CombatUnitSlot(const ZentarisModel& model, Player player);
std::optional<std::vector<GridPos>>* MissionObjectiveSlot(const ZentarisModel& model, Player player);

/// The kept value of the slot, taking it first when need be; without a slot, taken afresh.
template <class Value, class Take>
Value Kept(std::optional<Value>* slot, Take take) {
    if (!slot)
        return take();
    if (!*slot)
        *slot = take();
    return **slot;
}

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

} // namespace zentara::rules
