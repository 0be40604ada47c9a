/*
 * Carries out one action on the match and reports what changed. The action must first fit the
 * current player, turn and sequence number; the handler then applies it. The changes are not
 * collected along the way but found by comparing a digest of the units from before with one from
 * after. On success the sequence number is confirmed and the new state hashed, while a refusal
 * undoes the settings that the checks may have added.
 */
#include "rules/MatchActionExecutor.h"

#include "rules/ActionHandler.h"
#include "rules/MatchStateHasher.h"

#include <map>

namespace zentara::rules {
namespace {

// Holds copies of the values, since a kept `UnitPtr` would follow later changes to the unit
// instead of showing its earlier state.
struct UnitDigest {
    float hp = 0;
    Player owner = Player::P1;
};

/// Ordered by unit id, as the lists of a result are.
using MatchDigest = std::map<int, UnitDigest>;

MatchDigest TakeDigest(const ZentarisModel& model) {
    MatchDigest digest;
    model.ForEachUnit([&](const UnitPtr& unit) { digest.emplace(unit->UnitId, UnitDigest{unit->Hp, unit->Owner}); });
    return digest;
}

// The first pass finds units that vanished or changed, the second those that are new. A unit 4
// that goes from 10 hp to 6 is listed as {4, 10, 6}; one that changes both hp and owner appears in
// both lists.
void ListChanges(const MatchDigest& before, const MatchDigest& after, MatchActionResult& result) {
    for (const auto& [id, was] : before) {
        const auto found = after.find(id);
        if (found == after.end()) {
            result.DestroyedUnitIds.push_back(id);
            continue;
        }
        const UnitDigest& now = found->second;
        if (now.hp != was.hp) {
            result.HpChanges.push_back({id, was.hp, now.hp});
        }
        if (now.owner != was.owner) {
            result.OwnerChanges.push_back({id, was.owner, now.owner});
        }
    }
    for (const auto& [id, now] : after) {
        if (!before.contains(id)) {
            result.CreatedUnitIds.push_back(id);
        }
    }
}

// The first failed check supplies the reason. These checks look only at whose action it is and
// when it was made; the rest is left to the handler.
std::optional<std::string> CheckBelongsToState(const ZentarisModel& model, const MatchAction& action) {
    if (model.GameOver()) {
        return "The match has ended.";
    }
    if (action.Player != model.Turn()) {
        return "The action does not belong to the current player.";
    }
    if (action.TurnId != CurrentTurnId(model)) {
        return "The action belongs to a different turn.";
    }
    if (action.ActionSequence != model.NextActionSequence()) {
        return "The action sequence is out of order.";
    }
    return std::nullopt;
}

void CompleteResult(ZentarisModel& model, const MatchAction& action, const MatchDigest& before,
                    MatchActionResult& result) {
    result.UnitId = action.UnitId;
    result.TurnAfter = model.Turn();
    result.RoundAfter = model.Round();
    // A position set by the handler is kept. Otherwise the acting unit is looked up by id, and if
    // it is no longer found the result has no final position.
    if (!result.HasFinalPosition) {
        if (const auto cell = model.TryFindUnitById(action.UnitId)) {
            result.SetFinalPosition(*cell);
        }
    }
    ListChanges(before, TakeDigest(model), result);
    result.StateHash = MatchStateHasher::Compute(model);
}

} // namespace

MatchActionResult MatchActionExecutor::Execute(const std::optional<MatchAction>& action) {
    if (!action) {
        return MatchActionResult::Rejected("Action is missing.");
    }
    // Must precede the digest, which is keyed by unit id: units sharing a key would collapse into
    // one entry.
    model_.AssignMissingUnitIds();
    if (const auto refusal = CheckBelongsToState(model_, *action)) {
        return MatchActionResult::Rejected(*refusal);
    }
    const MatchDigest before = TakeDigest(model_);
    // Noted before the handler runs, because afterwards a default stored by a check could not be
    // told from settings that were there already.
    const auto cellsWithoutSettings = model_.Cells().Where([&](GridPos cell) { return !model_.SpecialSettings[cell]; });

    MatchActionResult result = ActionHandler(model_, random_, ids_, *action).Run();
    result.ActionSequence = action->ActionSequence;
    if (result.Success) {
        // Confirmed only on success, so a refused action does not use up its sequence number.
        model_.TryConfirmActionSequence(action->ActionSequence);
        CompleteResult(model_, *action, before, result);
    } else {
        // The checks may have stored default settings, which would change the hash.
        for (const GridPos cell : cellsWithoutSettings) {
            model_.SpecialSettings[cell].reset();
        }
    }
    return result;
}

} // namespace zentara::rules
