/*
 * Plays one turn at a time for whichever side the model says is to move. PlayTurn may first try a
 * factory order and a unit ability, then an officer ability, a gate or a searched move, and ends
 * the turn. Every action goes through Attempt, which checks the match afterwards. Blind tries may
 * be refused, while moves proposed by the rules go through Require, where a refusal is a breach.
 */
#include "SelfPlayer.h"

#include "rules/MoveSearch.h"
#include "rules/Movement.h"
#include "rules/OfficerCatalog.h"
#include "rules/RandomChoice.h"
#include "rules/Snapshot.h"
#include "rules/TacticalDrops.h"
#include "rules/Victory.h"
#include "support/rules/Invariants.h"

namespace zentara::selfplay {

using namespace rules;
using support::Breach;
using support::CheckInvariants;

namespace {

// Each share is compared with a fresh random value. CancellationShare applies within the factory
// orders, so about 0.2 * 0.2 = 0.04 of the turns try to cancel one.
constexpr float FactoryShare = 0.2f;
constexpr float CancellationShare = 0.2f;
constexpr float UnitAbilityShare = 0.4f;
constexpr float OfficerShare = 0.5f;
constexpr float GateShare = 0.3f;
constexpr int NearbyRadius = 2;

std::optional<GridPos> AnyOf(const std::vector<GridPos>& cells, core::Random& random) {
    return cells.empty() ? std::nullopt : std::optional(PickOne(cells, random));
}

// Gathers the abilities that belong to this officer by running through the enumeration's numbers.
// MaraTakeover has to stay the last one, or later abilities are never tried. An officer without a
// match yields None, which is still sent to the executor.
OfficerAbilityType AnyAbilityOf(const UnitState& officer, core::Random& random) {
    std::vector<OfficerAbilityType> abilities;
    for (int number = 1; number <= static_cast<int>(OfficerAbilityType::MaraTakeover); ++number) {
        const auto ability = static_cast<OfficerAbilityType>(number);
        if (officer.IsOfficer(OfficerCatalog::RequiredOfficerId(ability))) {
            abilities.push_back(ability);
        }
    }
    return abilities.empty() ? OfficerAbilityType::None : PickOne(abilities, random);
}

} // namespace

void SelfPlayer::PlayTurn() {
    if (random_.Value() < FactoryShare) {
        TryFactoryOrder();
    }
    if (random_.Value() < UnitAbilityShare) {
        TryUnitAbility();
    }
    // Short-circuiting keeps the gate from being tried once an officer ability has used up the
    // turn. If neither uses it up, the searched move follows.
    const bool turnUsed =
        (random_.Value() < OfficerShare && TryOfficerAbility()) || (random_.Value() < GateShare && TryGateTravel());
    if (!turnUsed) {
        PlaySearchedMove();
    }
    EndTurn();
}

void SelfPlayer::TryFactoryOrder() {
    const bool cancels = random_.Value() < CancellationShare;
    // Without a factory on the board the target is empty, and the order is attempted all the same.
    MatchAction action = Action(cancels ? MatchActionType::CancelFactory : MatchActionType::QueueFactory, std::nullopt,
                                AnySpecial(SpecialTileType::Factory));
    action.UnitParameter = PickOne(TacticalSupplyUnitTypes, random_);
    Attempt(action);
}

void SelfPlayer::TryUnitAbility() {
    const auto from = AnyOwnUnit(false);
    if (!from) {
        return;
    }
    MatchAction action = Action(MatchActionType::UnitAbility, from, AnyTarget(*from));
    // Tries the abilities in order on the same unit and target until one is accepted. One action
    // can be reused because Attempt makes sure that a refusal leaves the match unchanged. Shield
    // must remain the last number.
    for (int number = 1; number <= static_cast<int>(UnitAbilityType::Shield); ++number) {
        action.UnitAbility = static_cast<UnitAbilityType>(number);
        if (Attempt(action).Success) {
            return;
        }
    }
}

bool SelfPlayer::TryOfficerAbility() {
    const auto from = AnyOwnUnit(true);
    if (!from) {
        return false;
    }
    MatchAction action = Action(MatchActionType::OfficerAbility, from, AnyTarget(*from));
    action.Ability = AnyAbilityOf(*model_.Board[*from], random_);
    // Success alone would not do: an accepted ability that does not require the turn to be
    // completed still leaves room for a move.
    return Attempt(action).RequiresTurnCompletion;
}

bool SelfPlayer::TryGateTravel() {
    const auto gate = AnySpecial(SpecialTileType::JumpGate);
    if (!gate) {
        return false;
    }
    const auto isOwn = [&](GridPos cell) { return model_.HoldsUnitOf(cell, model_.Turn()); };
    return Attempt(Action(MatchActionType::TravelThroughGate, model_.Cells().Nearest(*gate, isOwn), gate)).Success;
}

void SelfPlayer::PlaySearchedMove() {
    // A new skill for every move mixes weak and strong play within one match.
    const float skill = random_.Value();
    const auto move = TryFindAiMove(model_, model_.Turn(), skill, random_);
    if (!move) {
        return;
    }
    MatchActionType type = MatchActionType::MoveUnit;
    // The search gives only two cells, so the kind of action is derived from the target: an enemy
    // ghost is removed, another enemy unit is attacked, and otherwise the unit just moves.
    if (model_.HoldsUnitOf(move->To, Opponent(model_.Turn()))) {
        type = model_.Board[move->To]->IsNyxGhost ? MatchActionType::RemoveNyxGhost : MatchActionType::StrategicAttack;
    }
    const MatchActionResult result = Require(Action(type, move->From, move->To));
    // The follow-up actions start from the position the result reports, not from the searched
    // target.
    if (result.RequiresAircraftDrop) {
        DropCargo(result.FinalPosition());
    }
    if (result.RequiresTaliaRetreat) {
        RetreatTalia(result.FinalPosition());
    }
}

void SelfPlayer::DropCargo(GridPos aircraft) {
    if (const auto field = TryFindDropField(model_, aircraft)) {
        Require(Action(MatchActionType::UnloadAircraft, aircraft, field));
    }
}

void SelfPlayer::RetreatTalia(GridPos talia) {
    MatchAction action =
        Action(MatchActionType::OfficerAbility, talia, AnyOf(model_.FreeLandAround(talia, NearbyRadius), random_));
    action.Ability = OfficerAbilityType::TaliaRetreat;
    Require(action);
}

void SelfPlayer::EndTurn() {
    // This call does not pass through Attempt, so the invariants are checked here directly. After
    // a special victory no EndTurn action is sent.
    if (CheckSpecialVictory(model_, model_.Turn())) {
        CheckInvariants(model_);
        return;
    }
    MatchAction action = Action(MatchActionType::EndTurn);
    action.CheckVictory = true;
    action.ResolveRoundSpecials = true;
    Require(action);
}

std::optional<GridPos> SelfPlayer::AnySpecial(SpecialTileType type) {
    return AnyOf(model_.Cells().Where([&](GridPos cell) { return model_.Specials[cell] == type; }), random_);
}

std::optional<GridPos> SelfPlayer::AnyOwnUnit(bool officer) {
    const auto qualifies = [&](GridPos cell) {
        return model_.HoldsUnitOf(cell, model_.Turn()) && model_.Board[cell]->IsOfficer() == officer;
    };
    return AnyOf(model_.Cells().Where(qualifies), random_);
}

GridPos SelfPlayer::AnyTarget(GridPos from) {
    const auto isEnemy = [&](GridPos cell) { return model_.HoldsUnitOf(cell, Opponent(model_.Turn())); };
    // All four candidates are worked out before one is picked with equal odds. An empty pick falls
    // back to the unit's own cell, so with neither an enemy nor a gate that cell has three chances
    // in four.
    const std::array<std::optional<GridPos>, 4> targets{
        from,
        model_.Cells().Nearest(from, isEnemy),
        AnyOf(model_.FreeLandAround(from, NearbyRadius), random_),
        AnySpecial(SpecialTileType::JumpGate),
    };
    return PickOne(targets, random_).value_or(from);
}

MatchAction SelfPlayer::Action(MatchActionType type, std::optional<GridPos> start, std::optional<GridPos> target) {
    // Built from the model as it stands and for the side to move, so an action should be created
    // only when the actions before it have been carried out.
    return MatchAction::Create(model_, type, model_.Turn(), start, target);
}

MatchActionResult SelfPlayer::Attempt(const MatchAction& action) {
    // Taken before every action, because only a comparison with the earlier state can show that a
    // refusal had side effects.
    const ZentarisModelSnapshot before = model_.CaptureState();
    MatchActionResult result = executor_.Execute(action);
    if (result.Success) {
        ++acceptedActions_;
        CheckInvariants(model_);
    } else if (model_.CaptureState() != before) {
        // The refusal itself is normal and goes back to the caller; only a changed state is a
        // breach.
        throw Breach("a refused action changed the match: " + result.Error);
    }
    return result;
}

MatchActionResult SelfPlayer::Require(const MatchAction& action) {
    MatchActionResult result = Attempt(action);
    if (!result.Success) {
        throw Breach("an action the rules proposed was refused: " + result.Error);
    }
    return result;
}

} // namespace zentara::selfplay
