/*
 * Runs the first mission's script on top of the board: progress, reinforcements, enemy waves,
 * countdown and result. Start resets the state and builds the board; after that ResolveAfterAction
 * handles what an action can settle at once, and BeginPlayerRound what takes rounds. Progress
 * lives twice, in state_ and in the model's objectives: rescue and evacuations are written from
 * state_ to the model, hold points are copied from the model to state_. Once End has set Ended,
 * both entry points return without doing anything.
 */
#include "missions/ChapterOneMission.h"

#include "core/Math.h"
#include "missions/ChapterOneTexts.h"
#include "missions/MissionBoard.h"
#include "rules/Movement.h"

#include <algorithm>

namespace zentara::missions {

using namespace rules;
namespace Map = ChapterOneMap;
namespace Texts = ChapterOneTexts;

namespace {

constexpr int PlacementRadius = 4;
constexpr int WithdrawalRounds = 5;
constexpr int LatestDiscoveryRound = 14;
// What the progress getters report for a completed point, whatever its streak is.
constexpr int CompletedHoldProgress = 2;

// The pointer to member names the flag in the snapshot, so one loop can serve all three points.
// The index must match the ObjectiveIndex of the Priority objective.
struct PriorityPoint {
    int index;
    GridPos usualCell;
    bool ChapterOneMissionSnapshot::*secured;
    UnitType reserve;
    Bilingual report;
};

constexpr PriorityPoint PriorityPoints[] = {
    {1, Map::SupplyPoint, &ChapterOneMissionSnapshot::SupplySecured, UnitType::Soldier, Texts::Supply},
    {3, Map::Refinery, &ChapterOneMissionSnapshot::RefinerySecured, UnitType::Tank, Texts::Refinery},
    {2, Map::ArtilleryHill, &ChapterOneMissionSnapshot::ArtillerySecured, UnitType::Artillery, Texts::Artillery},
};

// The round is also the key under which SpawnedWaves remembers the wave, so no two waves may share
// one.
struct Wave {
    int round;
    GridPos landingZone;
    UnitType leader;
    std::optional<UnitType> escort;
    Bilingual report;
};

constexpr Wave Waves[] = {
    {3, Map::LandingTwo, UnitType::Scout, UnitType::Soldier, Texts::FirstWave},
    {5, Map::LandingThree, UnitType::Tank, std::nullopt, Texts::SecondWave},
    {7, Map::LandingOne, UnitType::Artillery, std::nullopt, Texts::ThirdWave},
    {9, Map::LandingThree, UnitType::Mech, std::nullopt, Texts::FourthWave},
};

std::vector<Objective> Objectives(const ZentarisModel& model) {
    return ObjectivesOpenTo(model, Player::P1);
}

bool IsEvacuation(const Objective& objective) {
    return objective.settings.ObjectiveLogic == MissionObjectiveLogic::Evacuate;
}

// These gain progress at the start of a round in AdvanceHoldPoints, so ResolveObjectives must
// leave them alone.
bool IsHeldOverRounds(const Objective& objective) {
    const MissionObjectiveLogic logic = objective.settings.ObjectiveLogic;
    return logic == MissionObjectiveLogic::Hold || logic == MissionObjectiveLogic::Defend;
}

// All gates share one count, so the most demanding gate sets the goal: gates asking for 3 and 5
// need 5 units. Without a gate that asks for more than 0, RequiredEvacuations applies.
int EvacuationRequirement(const ZentarisModel& model) {
    int largest = 0;
    for (const Objective& objective : Objectives(model)) {
        if (IsEvacuation(objective))
            largest = std::max(largest, objective.settings.ObjectiveTurns);
    }
    return largest > 0 ? largest : ChapterOneMission::RequiredEvacuations;
}

// The objective with this index decides the place, so a point moved on the board is followed
// there; the usual cell serves when there is no such objective.
GridPos CellOf(const PriorityPoint& point, const ZentarisModel& model) {
    for (const Objective& objective : Objectives(model)) {
        if (objective.settings.ObjectiveType == MissionObjectiveType::Priority &&
            objective.settings.ObjectiveIndex == point.index)
            return objective.cell;
    }
    return point.usualCell;
}

bool HasMissedDeadline(const ZentarisModel& model) {
    const auto objectives = Objectives(model);
    return std::any_of(objectives.begin(), objectives.end(),
                       [&](const Objective& objective) { return objective.IsOverdue(model.Round()); });
}

bool Lists(const std::vector<int>& numbers, int number) {
    return std::count(numbers.begin(), numbers.end(), number) > 0;
}

} // namespace

void ChapterOneMission::Start(ZentarisModel& model) {
    // Every field not named returns to its default, so nothing of an earlier run stays, and
    // WithdrawalTurns is -1 again.
    state_ = {.Active = true};
    for (const GridPos cell : Map::TrappedUnits)
        state_.LockedRescueCoordinates.push_back(CellCode(cell));
    Map::Build(model);
    SetStatus(Texts::Opening);
}

// Status, result and counts stay readable. The locks must go, because IsLocked does not ask
// whether the mission is active.
void ChapterOneMission::Stop() {
    state_.Active = false;
    state_.LockedRescueCoordinates.clear();
}

void ChapterOneMission::SynchronizeConfiguredState(ZentarisModel& model) {
    if (!state_.Active)
        return;
    ShowEvacuationProgress(model);
    for (const Objective& objective : Objectives(model)) {
        if (objective.settings.ObjectiveType == MissionObjectiveType::Rescue)
            SetObjectiveProgress(model, Player::P1, objective.cell, state_.RescueCompleted ? 1 : 0,
                                 state_.RescueCompleted);
        else if (objective.settings.ObjectiveType == MissionObjectiveType::Hold && !IsEvacuation(objective))
            RecordHoldPoint(objective.settings.ObjectiveIndex, objective.progress, objective.completed);
    }
}

// TryEvacuate raises the count but does not touch the objectives, so ShowEvacuationProgress has to
// follow ResolveObjectives. The collapse is checked last: when the last unit leaves through a gate
// and thereby completes the requirements, that is no defeat. Victory is not declared here but when
// the countdown ends.
void ChapterOneMission::ResolveAfterAction(ZentarisModel& model) {
    if (!state_.Active || state_.Ended)
        return;
    ResolveObjectives(model);
    ShowEvacuationProgress(model);
    SecurePriorityPoints(model);
    if (!state_.UlvaneDiscovered && model.HoldsUnitOf(Map::UlvaneMine, Player::P2))
        DiscoverUlvane();
    if (RemainingCombatUnits(model, Player::P1) == 0 && !AllRequiredObjectivesCompleted(model))
        End(false, Texts::Collapse);
}

// Hold points advance first, so one that completes now still counts if the countdown ends in this
// same round. A missed deadline skips the withdrawal, which could otherwise replace the result.
void ChapterOneMission::BeginPlayerRound(ZentarisModel& model) {
    if (!state_.Active || state_.Ended)
        return;
    AdvanceHoldPoints(model);
    ReleaseWaves(model);
    if (HasMissedDeadline(model))
        End(false, Texts::Deadline);
    else
        AdvanceWithdrawal(model);
}

// Hold objectives are counted even if not marked as required, and RequiredHoldPoints of them are
// enough; every other required objective must be complete. With the usual recipes that means two
// hold points, the rescue and both gates, which fill together. Without any other required
// objective the answer is false, however many points are held.
bool ChapterOneMission::AllRequiredObjectivesCompleted(const ZentarisModel& model) {
    int heldPoints = 0;
    int requiredOthers = 0;
    for (const Objective& objective : Objectives(model)) {
        if (objective.settings.ObjectiveType == MissionObjectiveType::Hold) {
            heldPoints += objective.completed ? 1 : 0;
        } else if (objective.settings.ObjectiveRequired) {
            if (!objective.completed)
                return false;
            ++requiredOthers;
        }
    }
    return requiredOthers > 0 && heldPoints >= RequiredHoldPoints;
}

// Both languages are stored and the choice is made on reading, so a restored text is available in
// either.
std::string ChapterOneMission::Status() const {
    return T(state_.StatusGerman, state_.StatusEnglish);
}

std::string ChapterOneMission::Result() const {
    return T(state_.ResultGerman, state_.ResultEnglish);
}

int ChapterOneMission::CompletedHoldPoints() const {
    return int{state_.NorthWallComplete} + int{state_.EnergyPlantComplete} + int{state_.BridgeComplete};
}

int ChapterOneMission::NorthWallProgress() const {
    return state_.NorthWallComplete ? CompletedHoldProgress : state_.NorthWallStreak;
}

int ChapterOneMission::EnergyPlantProgress() const {
    return state_.EnergyPlantComplete ? CompletedHoldProgress : state_.EnergyPlantStreak;
}

int ChapterOneMission::BridgeProgress() const {
    return state_.BridgeComplete ? CompletedHoldProgress : state_.BridgeStreak;
}

// The lock belongs to the cell, not to the unit: whoever stands there counts as locked until the
// list is cleared.
bool ChapterOneMission::IsLocked(GridPos cell) const {
    return Lists(state_.LockedRescueCoordinates, CellCode(cell));
}

std::vector<SharedEvacuationCount> ChapterOneMission::SharedEvacuationCounts(const ZentarisModel& model) const {
    if (!state_.Active)
        return {};
    SharedEvacuationCount gates;
    for (const Objective& objective : Objectives(model)) {
        if (IsEvacuation(objective))
            gates.push_back(objective.code);
    }
    // One group holding the codes of all gates, not one group for each gate.
    return {gates};
}

void ChapterOneMission::RestoreState(const std::optional<ChapterOneMissionSnapshot>& snapshot) {
    if (!snapshot)
        return Stop();
    state_ = *snapshot;
    // Negative counts from a snapshot become 0. WithdrawalTurns is left out because -1 is its
    // proper value before the discovery.
    for (int* count :
         {&state_.EvacuatedUnits, &state_.NorthWallStreak, &state_.EnergyPlantStreak, &state_.BridgeStreak})
        *count = std::max(0, *count);
}

void ChapterOneMission::ResolveObjectives(ZentarisModel& model) {
    // At most one unit leaves per call. With units on both gates, the first goes now and the
    // second waits for the next call.
    bool hasEvacuated = false;
    for (const Objective& objective : Objectives(model)) {
        if (objective.completed)
            continue;
        // The last case completes as soon as a player's unit stands on the cell, and fills the
        // progress at once: a setting of 3 gives 3, a setting of 0 gives 1.
        if (objective.settings.ObjectiveType == MissionObjectiveType::Rescue)
            TryRescue(model, objective.cell);
        else if (IsEvacuation(objective))
            hasEvacuated = hasEvacuated || TryEvacuate(model, objective.cell);
        else if (!IsHeldOverRounds(objective) && model.HoldsUnitOf(objective.cell, Player::P1))
            SetObjectiveProgress(model, Player::P1, objective.cell, std::max(1, objective.settings.ObjectiveTurns),
                                 true);
    }
}

// The rescuer must be free and at most one step away, diagonals excluded. The trapped units
// themselves stand at distance 0 and 1, so without the lock test in HoldsFreeUnit they would
// rescue themselves after the first action.
void ChapterOneMission::TryRescue(ZentarisModel& model, GridPos rescuePoint) {
    const auto holdsRescuer = [&](GridPos cell) {
        return Manhattan(cell, rescuePoint) <= 1 && HoldsFreeUnit(model, cell);
    };
    if (!model.CellsAround(rescuePoint, 1).Any(holdsRescuer))
        return;
    state_.RescueCompleted = true;
    state_.LockedRescueCoordinates.clear();
    SetObjectiveProgress(model, Player::P1, rescuePoint, 1, true);
    SetStatus(Texts::Rescue);
}

// HoldsFreeUnit comes first, so the cell is known to hold a unit before its type is read. The HQ
// cannot be evacuated.
bool ChapterOneMission::TryEvacuate(ZentarisModel& model, GridPos gate) {
    if (!HoldsFreeUnit(model, gate) || model.Board[gate]->Type == UnitType::HQ)
        return false;
    model.Board[gate] = nullptr;
    state_.EvacuatedUnits = core::SaturatingAdd(state_.EvacuatedUnits, 1);
    const int required = EvacuationRequirement(model);
    state_.StatusGerman = fmt::format("Einheit evakuiert ({}/{}).", state_.EvacuatedUnits, required);
    state_.StatusEnglish = fmt::format("Unit evacuated ({}/{}).", state_.EvacuatedUnits, required);
    return true;
}

void ChapterOneMission::ShowEvacuationProgress(ZentarisModel& model) const {
    const bool isComplete = state_.EvacuatedUnits >= EvacuationRequirement(model);
    for (const Objective& objective : Objectives(model)) {
        if (IsEvacuation(objective))
            SetObjectiveProgress(model, Player::P1, objective.cell, state_.EvacuatedUnits, isComplete);
    }
}

// Works from its own flags, not from the objectives' completion, so a point that is lost and taken
// again brings no second reserve. If several points are secured in one pass, the report of the
// last in table order remains.
void ChapterOneMission::SecurePriorityPoints(ZentarisModel& model) {
    for (const PriorityPoint& point : PriorityPoints) {
        const GridPos cell = CellOf(point, model);
        if (state_.*point.secured || !model.HoldsUnitOf(cell, Player::P1))
            continue;
        state_.*point.secured = true;
        TryPlaceUnitNear(model, cell, PlacementRadius, Player::P1, point.reserve);
        SetStatus(point.report);
    }
}

void ChapterOneMission::DiscoverUlvane() {
    state_.UlvaneDiscovered = true;
    state_.WithdrawalTurns = WithdrawalRounds;
    SetStatus(Texts::Discovery);
}

// Counts rounds in a row, judged at the start of the round. With a setting of 2, a unit present at
// two successive starts gives 1, then 2 and completion; an empty cell in between sets it back to
// 0. A completed point is skipped and stays complete after the unit leaves.
void ChapterOneMission::AdvanceHoldPoints(ZentarisModel& model) {
    for (const Objective& objective : Objectives(model)) {
        if (objective.completed || !IsHeldOverRounds(objective))
            continue;
        const int progress =
            model.HoldsUnitOf(objective.cell, Player::P1) ? core::SaturatingAdd(objective.progress, 1) : 0;
        const bool completed = progress >= std::max(1, objective.settings.ObjectiveTurns);
        SetObjectiveProgress(model, Player::P1, objective.cell, progress, completed);
        RecordHoldPoint(objective.settings.ObjectiveIndex, progress, completed);
    }
}

// Only the indices 1 to 3 have fields in the snapshot; others are ignored.
void ChapterOneMission::RecordHoldPoint(int index, int progress, bool completed) {
    const auto record = [&](int& streak, bool& complete) {
        streak = std::max(0, progress);
        complete = completed;
    };
    if (index == 1)
        record(state_.NorthWallStreak, state_.NorthWallComplete);
    else if (index == 2)
        record(state_.EnergyPlantStreak, state_.EnergyPlantComplete);
    else if (index == 3)
        record(state_.BridgeStreak, state_.BridgeComplete);
}

void ChapterOneMission::ReleaseWaves(ZentarisModel& model) {
    for (const Wave& wave : Waves) {
        // A wave whose round was passed over still comes later, and the list keeps it from coming
        // twice. In round 5 the wave of round 3 is already listed, so just the Tank is due.
        if (model.Round() < wave.round || Lists(state_.SpawnedWaves, wave.round))
            continue;
        state_.SpawnedWaves.push_back(wave.round);
        TryPlaceUnitNear(model, wave.landingZone, PlacementRadius, Player::P2, wave.leader);
        if (wave.escort)
            TryPlaceUnitNear(model, wave.landingZone, PlacementRadius, Player::P2, *wave.escort);
        SetStatus(wave.report);
    }
}

void ChapterOneMission::AdvanceWithdrawal(const ZentarisModel& model) {
    if (!state_.UlvaneDiscovered) {
        if (model.Round() >= LatestDiscoveryRound) {
            DiscoverUlvane();
            // Must follow DiscoverUlvane, which sets a status of its own.
            SetStatus(Texts::EnemyFind);
        }
        // The countdown takes its first step in the next round: found in round 14, it goes from 5
        // to 4 in round 15 and reaches 0 in round 19.
        return;
    }
    if (state_.WithdrawalTurns > 0)
        --state_.WithdrawalTurns;
    if (state_.WithdrawalTurns == 0) {
        // The single place where the mission can be won, so requirements met early still wait for
        // the countdown.
        const bool success = AllRequiredObjectivesCompleted(model);
        End(success, success ? Texts::Victory : Texts::WithdrawalDefeat);
    }
}

bool ChapterOneMission::HoldsFreeUnit(const ZentarisModel& model, GridPos cell) const {
    return model.HoldsUnitOf(cell, Player::P1) && !IsLocked(cell);
}

void ChapterOneMission::SetStatus(const Bilingual& status) {
    state_.StatusGerman = status.german;
    state_.StatusEnglish = status.english;
}

// The result also becomes the status, replacing a wave's report from the same round.
void ChapterOneMission::End(bool success, const Bilingual& result) {
    state_.Ended = true;
    state_.Success = success;
    state_.ResultGerman = result.german;
    state_.ResultEnglish = result.english;
    SetStatus(result);
}

} // namespace zentara::missions
