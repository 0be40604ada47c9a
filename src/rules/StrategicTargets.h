#pragma once

#include "rules/ZentarisModel.h"

#include <optional>
#include <vector>

// What the computer steers towards. Of equally good cells the first in reading order wins.
namespace zentara::rules {

/// No drop is worth more to an ordinary unit.
inline constexpr float SupplyDropValue = 120;

struct DropTarget {
    GridPos cell;
    float value = 0;
};

/// How many cells closer to the target the move brings a unit.
int DistanceImprovement(GridPos from, GridPos to, GridPos target);

/// The nearest boost that the side does not hold.
std::optional<GridPos> TryFindNearestStrategicBoost(const ZentarisModel& model, Player player, GridPos origin);
/// The nearest enemy other than the HQ.
std::optional<GridPos> TryFindNearestEnemy(const ZentarisModel& model, Player player, GridPos origin);
std::optional<GridPos> TryFindNearestMissionObjective(const ZentarisModel& model, Player player, GridPos origin);

float TacticalDropValue(const ZentarisModel& model, TacticalDropType drop, const UnitPtr& unit);
/// The drop that is most worth the way, if any is.
std::optional<DropTarget> TryFindBestTacticalDropTarget(const ZentarisModel& model, const UnitPtr& unit,
                                                        GridPos origin);

/// An enemy that can be fought, a mission objective, or the cell a mission sends P2 to.
bool IsStrategicTarget(const ZentarisModel& model, Player player, GridPos position);
int BestStrategicDistanceImprovement(const ZentarisModel& model, Player player, GridPos from, GridPos destination);

/// The gates open to one side and the targets they may lead to, looked up once for all its units.
class GateShortcuts {
public:
    GateShortcuts(const ZentarisModel& model, Player player);

    /// The gate that most shortens the way to a strategic target.
    std::optional<GridPos> UsefulEntryFrom(GridPos origin) const;

private:
    struct Passage {
        GridPos entry;
        GridPos exit;
    };

    std::vector<Passage> passages_;
    std::vector<GridPos> targets_;
};

std::optional<GridPos> TryFindUsefulGateEntry(const ZentarisModel& model, Player player, GridPos origin);
/// The most cells that the gate's connection saves any unit of the side.
int CassianGateStrategicValue(const ZentarisModel& model, GridPos gate, Player player);

} // namespace zentara::rules
