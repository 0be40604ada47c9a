#pragma once

#include "rules/StrategicTargets.h"
#include "rules/ZentarisModel.h"

#include <optional>

namespace zentara::rules {

/// Scores the moves of one unit for the computer. What attracts the unit is looked up once.
class MoveEvaluator {
public:
    MoveEvaluator(const ZentarisModel& model, Player player, GridPos from, std::optional<GridPos> usefulGate);

    /// The move must be legal.
    float Score(GridPos to);

private:
    struct Goals {
        std::optional<GridPos> boost;
        std::optional<GridPos> enemy;
        std::optional<DropTarget> drop;
        std::optional<GridPos> aiObjective;
        std::optional<GridPos> missionObjective;
        std::optional<GridPos> exposedHq;
    };

    float ScoreLoading() const;
    float ScoreAttack(GridPos to) const;
    float ScoreAdvance(GridPos to);
    Goals FindGoals() const;

    const ZentarisModel& model_;
    Player player_;
    GridPos from_;
    const UnitPtr& unit_;
    std::optional<GridPos> usefulGate_;
    float boostLeft_;
    std::optional<Goals> goals_;
};

} // namespace zentara::rules
