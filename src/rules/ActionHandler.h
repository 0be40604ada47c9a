#pragma once

#include "rules/MatchAction.h"

#include <optional>
#include <string_view>

namespace zentara::core {
class IdSource;
class Random;
} // namespace zentara::core

namespace zentara::rules {

/// Checks and carries out one action whose player, turn and sequence `MatchActionExecutor` has
/// accepted. Every check comes before the first change.
class ActionHandler {
public:
    ActionHandler(ZentarisModel& model, core::Random& random, core::IdSource& ids, const MatchAction& action);

    MatchActionResult Run();

private:
    using Refusal = std::optional<std::string_view>;

    Refusal CheckOperands() const;
    Refusal CheckActingUnit() const;
    Refusal CheckTarget() const;
    Refusal CheckAbilityTarget() const;
    Refusal CheckOfficerAbility() const;

    MatchActionResult MoveUnit();
    MatchActionResult StrategicAttack();
    MatchActionResult OfficerAbility();
    MatchActionResult UnitAbility();
    MatchActionResult QueueFactory();
    MatchActionResult CancelFactory();
    MatchActionResult EndTurn();
    MatchActionResult UnloadAircraft();
    MatchActionResult TravelThroughGate();
    MatchActionResult RemoveNyxGhost();
    MatchActionResult BeginArenaCombat();

    bool TryOfficerAbility(MatchActionResult& result);
    bool TargetsEnemy() const;
    /// Jump gate, supply crate, tactical drop; returns the cell where the unit ends up.
    GridPos Arrive(GridPos cell);
    MatchActionResult Acted() const;
    MatchActionResult CompletedTurnAt(GridPos cell) const;

    ZentarisModel& model_;
    core::Random& random_;
    core::IdSource& ids_;
    const MatchAction& action_;
    GridPos from_;
    GridPos to_; ///< The acting unit's own cell for an action without a target.
    UnitPtr actor_;
    UnitPtr target_; ///< Who stood on the target cell before the action.
};

} // namespace zentara::rules
