// Whatever snapshot a file or a peer supplies, the rules must restore or refuse it and then play on.
#include "core/Json.h"
#include "core/Random.h"
#include "rules/Factories.h"
#include "rules/MatchActionExecutor.h"
#include "rules/MatchStateHasher.h"
#include "rules/MoveSearch.h"
#include "rules/RandomChoice.h"
#include "rules/Snapshot.h"
#include "rules/TurnEnd.h"
#include "rules/Victory.h"

#include <cstdlib>

namespace {

using namespace zentara;
using namespace zentara::rules;

constexpr int Turns = 6;
constexpr int BlindActionsPerTurn = 12;

/// Any named value up to `last`, or one just outside.
template <class Enum>
Enum AnyValue(Enum last, core::Random& random) {
    // The bounds of the draw are -1 and `last` + 2, so a number that names no enum value gets into
    // an action too.
    return static_cast<Enum>(random.Range(-1, static_cast<int>(last) + 2));
}

void TryBlindAction(ZentarisModel& model, MatchActionExecutor& executor, core::Random& random) {
    const auto units = model.Cells().Where([&](GridPos cell) { return model.HoldsUnitOf(cell, model.Turn()); });
    // On a board without a unit of the side to move, the default position stands in, because
    // PickOne would have nothing to choose from.
    const GridPos start = units.empty() ? GridPos{} : PickOne(units, random);
    const GridPos target{random.Range(-1, model.Rows() + 1), random.Range(-1, model.Columns() + 1)};
    // A draw of its own gives officer abilities a fixed share of the tries, however many action
    // types the enum has.
    const bool usesOfficer = random.Range(0, 2) == 0;
    const auto type = usesOfficer ? MatchActionType::OfficerAbility : AnyValue(MatchActionType::UnitAbility, random);
    MatchAction action = MatchAction::Create(model, type, model.Turn(), start, target);
    action.Ability = AnyValue(OfficerAbilityType::MaraTakeover, random);
    action.UnitAbility = AnyValue(UnitAbilityType::Shield, random);
    action.UnitParameter = AnyValue(UnitType::Soldier, random);

    // Taken before the action, so that a refused one can be held against it: whatever Execute does
    // not report as a success must leave the model as it was.
    const ZentarisModelSnapshot before = model.CaptureState();
    if (!executor.Execute(action).Success && model.CaptureState() != before) {
        std::abort();
    }
}

void PlayTurn(ZentarisModel& model, MatchActionExecutor& executor, core::Random& random) {
    for (int tried = 0; tried < BlindActionsPerTurn; ++tried) {
        TryBlindAction(model, executor, random);
    }
    // Read after the blind actions, as one of them may have changed whose turn it is.
    const Player side = model.Turn();
    ShouldSkipFrozenTurn(model, side);
    QueueConfiguredFactories(model, side);
    TryFindBestKaelBlitzkriegMove(model, side, random);
    if (const auto move = TryFindAiMove(model, side, 0.5f, random)) {
        // A target held by a unit that is not this side's makes the move an attack; an empty
        // target leaves it a plain move.
        const bool attacks = model.Board[move->To] && !model.HoldsUnitOf(move->To, side);
        const auto type = attacks ? MatchActionType::StrategicAttack : MatchActionType::MoveUnit;
        executor.Execute(MatchAction::Create(model, type, side, move->From, move->To));
    }
    CheckSpecialVictory(model, side);
    MatchAction endTurn = MatchAction::Create(model, MatchActionType::EndTurn, side);
    // A restored board need not hold an HQ of this side, and without one the turn ends with no
    // check for victory.
    endTurn.CheckVictory = HasHQ(model, side);
    endTurn.ResolveRoundSpecials = true;
    executor.Execute(endTurn);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto snapshot = core::TryFromJson<ZentarisModelSnapshot>({reinterpret_cast<const char*>(data), size});
    if (!snapshot) {
        return 0;
    }
    // The hash itself is dropped. It is computed before the restore, so that snapshots the model
    // will refuse are hashed as well.
    MatchStateHasher::Compute(*snapshot);
    ZentarisModel model;
    if (!model.RestoreState(*snapshot)) {
        return 0;
    }
    // Seeded from the input alone, so that the same input plays the same turns and a crash can be
    // repeated.
    core::SeededRandom random(size);
    core::IdSource ids(size);
    MatchActionExecutor executor(model, random, ids);
    for (int turn = 0; turn < Turns; ++turn) {
        PlayTurn(model, executor, random);
    }
    // The text is dropped; the state that six turns have led to must merely still be one that can
    // be written.
    core::ToJson(model.CaptureState());
    return 0;
}
