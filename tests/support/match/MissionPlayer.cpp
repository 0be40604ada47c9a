/*
 * Plays one turn for P1 per call, by tapping cells and pressing buttons on the match. A turn goes
 * first to reinforcements when units are short; otherwise every candidate move is scored by the
 * turns of work it saves, plus the worth of an attack and a little chance. Work is estimated by
 * handing the open errands to the nearest units. Travel times come from a copy of the board
 * without units, made from the first model seen and cached with the results, so one player must
 * stay with one mission.
 */
#include "support/match/MissionPlayer.h"

#include "match/Match.h"
#include "missions/MissionBoard.h"
#include "rules/AllianceOfficers.h"
#include "rules/Combat.h"
#include "rules/Factories.h"
#include "rules/JumpGates.h"
#include "rules/Movement.h"
#include "rules/RandomChoice.h"
#include "rules/Snapshot.h"
#include "rules/Victory.h"

#include <deque>

namespace zentara::support {

using namespace rules;
using missions::CellCode;

namespace {

// Values are in turns saved.
constexpr int OutOfReach = 12;
constexpr float KillValue = 1.6f;
constexpr float HitValue = 0.3f;
constexpr float OwnDeathCost = 4;
constexpr float ObjectiveClearedValue = 2;
constexpr float HoldWeight = 1.5f;
constexpr float MostWhim = 0.6f;
constexpr std::size_t SpareUnits = 2;

// Where a unit ends up after stepping on the cell: the exit of an open jump gate, else the cell
// itself.
GridPos Arrival(const ZentarisModel& model, GridPos cell) {
    return TryGetOpenJumpGateExit(model, cell, Player::P1).value_or(cell);
}

std::optional<GridPos> FreeFactory(const ZentarisModel& model) {
    return model.Cells().First(
        [&](GridPos cell) { return !model.Board[cell] && CanOrderFactory(model, cell, Player::P1); });
}

// Both cells must hold a unit when the strike is judged in both directions, as the target's hit
// points are read unchecked. Damage equal to the hit points kills.
bool Kills(const ZentarisModel& model, GridPos from, GridPos to) {
    return model.Board[to]->Hp <= static_cast<float>(StrikeDamage(model, from, to));
}

// Striking for 3 against a reply of 1 is worth 0.3 * 2 = 0.6, or -3.4 if that reply would kill the
// attacker. A kill on an objective is worth 2 + 1.6 = 3.6, and no reply is counted against it.
float AttackValue(const ZentarisModel& model, GridPos from, GridPos to) {
    const float cleared = IsMissionObjective(model, to) ? ObjectiveClearedValue : 0;
    if (Kills(model, from, to))
        return cleared + KillValue;
    const int advantage = StrikeDamage(model, from, to) - StrikeDamage(model, to, from);
    return cleared + HitValue * static_cast<float>(advantage) - (Kills(model, to, from) ? OwnDeathCost : 0);
}

} // namespace

void MissionPlayer::PlayTurn(match::Match& match) {
    if (TryReinforce(match))
        return;
    ZentarisModel& model = match.state.model;
    const std::vector<Mover> movers = FreeUnits(match);
    const std::vector<Errand> errands = OpenErrands(match);
    // The same for every candidate, so subtracting the work after a move gives the turns that move
    // saves.
    const float workLeft = WorkLeft(model, movers, errands);

    std::optional<Move> best;
    float bestValue = 0;
    for (const Mover& mover : movers) {
        for (const GridPos to : LegalTargets(model, mover.cell)) {
            if (model.HoldsUnitOf(to, Player::P1))
                continue;
            const Move move{mover.cell, to};
            const float value = workLeft - WorkLeftAfter(model, movers, errands, move) +
                                (model.Board[to] ? AttackValue(model, move.from, to) : 0) + whim_.Value() * MostWhim;
            // The first candidate is taken even at a negative value, so a turn with any candidate
            // is never left without a move. On a tie the earlier one stays.
            if (!best || value > bestValue) {
                best = move;
                bestValue = value;
            }
        }
    }
    Carry(match, best);
}

void MissionPlayer::WasteTurn(match::Match& match) {
    const ZentarisModel& model = match.state.model;
    std::vector<Move> moves;
    for (const Mover& mover : FreeUnits(match)) {
        for (const GridPos to : LegalTargets(model, mover.cell)) {
            if (!model.Board[to] && !IsMissionObjective(model, to))
                moves.push_back({mover.cell, to});
        }
    }
    // With no harmless move left the turn is played in earnest, which may attack or take an
    // objective.
    if (moves.empty())
        return PlayTurn(match);
    Carry(match, PickOne(moves, whim_));
}

std::vector<MissionPlayer::Mover> MissionPlayer::FreeUnits(match::Match& match) {
    const ZentarisModel& model = match.state.model;
    std::vector<Mover> movers;
    for (const GridPos cell : model.Cells()) {
        // Trapped units are left out, so they neither move nor count as available for errands.
        if (model.HoldsUnitOf(cell, Player::P1) && !match.state.IsTrapped(cell))
            movers.push_back({model.Board[cell], cell});
    }
    return movers;
}

std::vector<MissionPlayer::Errand> MissionPlayer::OpenErrands(match::Match& match) {
    const ZentarisModel& model = match.state.model;
    std::vector<Errand> errands;
    Errand evacuation;
    int evacuationsLeft = 0;
    for (const missions::Objective& objective : missions::ObjectivesOpenTo(model, Player::P1)) {
        const SpecialTileSettings& settings = objective.settings;
        const bool isHold = settings.ObjectiveType == MissionObjectiveType::Hold;
        // Hold points up to the required number count even when they are not marked as required
        // themselves.
        const bool isNeededHold = isHold && settings.ObjectiveIndex <= missions::ChapterOneMission::RequiredHoldPoints;
        if (objective.completed || !(settings.ObjectiveRequired || isNeededHold))
            continue;
        if (settings.ObjectiveLogic == MissionObjectiveLogic::Evacuate) {
            // Any evacuation cell will do for any evacuation, so the cells are pooled in one
            // errand.
            evacuation.cells.push_back(objective.cell);
            evacuationsLeft = settings.ObjectiveTurns - objective.progress;
        } else if (settings.ObjectiveType == MissionObjectiveType::Rescue) {
            // Drops the diagonal neighbours, whose Manhattan distance is 2.
            const auto isBeside = [&](GridPos cell) { return Manhattan(cell, objective.cell) <= 1; };
            errands.push_back({model.CellsAround(objective.cell, 1).Where(isBeside)});
        } else {
            errands.push_back({{objective.cell}, isHold ? HoldWeight : 1});
        }
    }
    // One copy for each evacuation still due: with 3 wanted and 1 done, two copies send two
    // different units. Without evacuations the count is 0 and nothing is added.
    errands.insert(errands.end(), static_cast<std::size_t>(evacuationsLeft), evacuation);
    return errands;
}

// Without a move only a factory keeps the turn open, and closing its popup passes.
void MissionPlayer::Carry(match::Match& match, std::optional<Move> move) {
    const ZentarisModel& model = match.state.model;
    // A selection left from before would give the first tap another meaning.
    match.state.interaction.Deselect();
    if (move) {
        match.cells.OnCell(move->from);
        match.cells.OnCell(move->to);
    } else if (const auto factory = FreeFactory(model)) {
        match.cells.OnCell(*factory);
        match.choices.Close();
    }
    // The move may leave a drop waiting for its field, which takes one more tap. `value()` throws
    // if no field is found.
    if (match.state.interaction.target.kind == match::TargetKind::AircraftDrop)
        match.cells.OnCell(TryFindDropField(model, match.state.interaction.target.origin).value());
}

bool MissionPlayer::TryReinforce(match::Match& match) {
    const ZentarisModel& model = match.state.model;
    // With three errands, reinforcement is considered at five free units or fewer and skipped from
    // six on.
    if (FreeUnits(match).size() > OpenErrands(match).size() + SpareUnits)
        return false;
    match.state.interaction.Deselect();
    if (const auto elara = TryFindDeployableElara(model, Player::P1)) {
        match.cells.OnCell(*elara);
        return match.abilities.Press(match::ButtonSpot::LeftHalf);
    }
    const auto factory = FreeFactory(model);
    // Only the first free factory is looked at; if it already has an order, the turn goes to a
    // move instead.
    if (!factory || model.FactoryHasOrder[*factory])
        return false;
    match.cells.OnCell(*factory);
    match.choices.OrderUnit(UnitType::Mech);
    return true;
}

float MissionPlayer::WorkLeftAfter(ZentarisModel& model, std::vector<Mover> movers, const std::vector<Errand>& errands,
                                   Move move) {
    // A strike that does not kill leaves the unit where it was. `move.from` must be the cell of
    // one of the movers, since the result of the search is not checked.
    if (!model.Board[move.to] || Kills(model, move.from, move.to))
        std::ranges::find(movers, move.from, &Mover::cell)->cell = Arrival(model, move.to);
    // The board itself stays untouched; only this copy of the movers knows of the move.
    return WorkLeft(model, std::move(movers), errands);
}

/// Gives each errand in turn to the nearest unit that has none yet.
float MissionPlayer::WorkLeft(ZentarisModel& model, std::vector<Mover> movers, const std::vector<Errand>& errands) {
    float work = 0;
    for (const Errand& errand : errands) {
        const auto turnsOf = [&](const Mover& mover) { return TurnsTo(model, mover, errand); };
        const auto nearest = std::ranges::min_element(movers, {}, turnsOf);
        // Errands beyond the number of units add nothing. The estimates before and after a move
        // have equally many units, so they remain comparable.
        if (nearest == movers.end())
            break;
        // A hold point 2 turns away and a plain errand 4 turns away make 1.5 * 2 + 4 = 7.
        work += errand.weight * static_cast<float>(turnsOf(*nearest));
        movers.erase(nearest);
    }
    return work;
}

int MissionPlayer::TurnsTo(ZentarisModel& model, const Mover& mover, const Errand& errand) {
    const Distances& distances = DistancesFrom(model, mover);
    // Also the upper limit: a goal that is farther away or cannot be reached counts as 12 turns.
    int turns = OutOfReach;
    for (const GridPos goal : errand.cells) {
        // Another unit on the goal costs one more turn, so 3 turns become 4. Units are compared by
        // pointer, so a mover standing on its own goal pays nothing.
        const bool isTaken = model.Board[goal] && model.Board[goal] != mover.unit;
        if (const auto found = distances.find(CellCode(goal)); found != distances.end())
            turns = std::min(turns, found->second + (isTaken ? 1 : 0));
    }
    return turns;
}

/// Over the same ground without any other unit.
const MissionPlayer::Distances& MissionPlayer::DistancesFrom(ZentarisModel& model, const Mover& mover) {
    Distances& distances = distances_[{mover.unit->Type, mover.unit->IsOfficer(), CellCode(mover.cell)}];
    // A finished search holds at least its starting cell, so an empty map means that this stance
    // is new.
    if (!distances.empty())
        return distances;
    if (!ground_) {
        ground_.emplace().RestoreState(model.CaptureState());
        for (const GridPos cell : ground_->Cells())
            ground_->Board[cell] = nullptr;
    }
    distances[CellCode(mover.cell)] = 0;
    // A breadth-first search in which each step costs one turn. The first time a cell is found is
    // therefore the quickest, and `try_emplace` keeps that entry.
    for (std::deque<GridPos> open{mover.cell}; !open.empty(); open.pop_front()) {
        const int turns = distances[CellCode(open.front())] + 1;
        for (const GridPos next : StepsFrom(open.front(), mover.unit)) {
            if (distances.try_emplace(CellCode(next), turns).second)
                open.push_back(next);
        }
    }
    return distances;
}

const std::vector<GridPos>& MissionPlayer::StepsFrom(GridPos cell, const UnitPtr& unit) {
    const auto [steps, isNew] = steps_.try_emplace({unit->Type, unit->IsOfficer(), CellCode(cell)});
    if (isNew) {
        ground_->Board[cell] = std::make_shared<UnitState>(unit->Owner, unit->Type);
        ground_->Board[cell]->ApplyOfficer(unit->Officer);
        steps->second = LegalTargets(*ground_, cell);
        ground_->Board[cell] = nullptr;
        // Steps into a gate are stored as its exit, so the search goes on from there.
        for (GridPos& step : steps->second)
            step = Arrival(*ground_, step);
    }
    return steps->second;
}

} // namespace zentara::support
