#pragma once

#include "core/Random.h"
#include "rules/MatchActionExecutor.h"

namespace zentara::selfplay {

/// Plays both sides of a match through the executor: mostly the computer's move, now and then an
/// ability, a factory order or a gate, tried blindly so that refusals are exercised too.
class SelfPlayer {
public:
    SelfPlayer(rules::ZentarisModel& model, core::Random& random, core::IdSource& ids)
        : model_(model), random_(random), executor_(model, random, ids) {}

    /// Throws `Breach` as soon as an action breaks an invariant.
    void PlayTurn();

    int AcceptedActions() const { return acceptedActions_; }

private:
    void TryFactoryOrder();
    void TryUnitAbility();
    /// These two tell whether they used up the turn.
    bool TryOfficerAbility();
    bool TryGateTravel();
    void PlaySearchedMove();
    void DropCargo(rules::GridPos aircraft);
    void RetreatTalia(rules::GridPos talia);
    void EndTurn();

    std::optional<rules::GridPos> AnySpecial(rules::SpecialTileType type);
    std::optional<rules::GridPos> AnyOwnUnit(bool officer);
    rules::GridPos AnyTarget(rules::GridPos from);
    rules::MatchAction Action(rules::MatchActionType type, std::optional<rules::GridPos> start = std::nullopt,
                              std::optional<rules::GridPos> target = std::nullopt);
    rules::MatchActionResult Attempt(const rules::MatchAction& action);
    /// For an action that the rules themselves proposed, so that a refusal is a breach.
    rules::MatchActionResult Require(const rules::MatchAction& action);

    rules::ZentarisModel& model_;
    core::Random& random_;
    rules::MatchActionExecutor executor_;
    int acceptedActions_ = 0;
};

} // namespace zentara::selfplay
