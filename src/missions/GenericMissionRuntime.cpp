/*
 * Runs the messages, events, spawn waves, rescues and evacuations that a mission definition
 * describes. Whatever happens becomes a signal for `Process`, which shows matching messages, fires
 * matching events and releases matching waves; events and waves send signals of their own, so one
 * can set off the next. Sets of ids remember what has already happened, and `CaptureState` and
 * `Restore` carry them through a saved game. Around the objective check,
 * `ResolveBeforeObjectiveCheck` updates the progress of rescues and evacuations, and
 * `ResolveAfterObjectiveCheck` announces what has been completed. Texts wait in `notices_` until
 * `ConsumeNotices` takes them.
 */
#include "missions/GenericMissionRuntime.h"

#include "core/Text.h"
#include "missions/MissionBoard.h"
#include "rules/Victory.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace zentara::missions {

using namespace rules;

namespace {

/// Far beyond any chain an author writes; an imported mission must not overflow the stack with one.
constexpr int LongestSignalChain = 200;

// A blank filter accepts everything, but a filled one refuses a signal that carries no such id.
bool IsBlankOrEqual(std::string_view wanted, std::string_view named) {
    return core::IsBlank(wanted) || core::EqualsIgnoreCase(wanted, named);
}

template <class Entry, class Signal>
bool Answers(const Entry& entry, const Signal& signal, int round) {
    // The round is a lower bound, not an exact match: an entry for round 3 also answers a signal
    // in round 5. Events and waves therefore need their record of ids, or they would be set off
    // again by every later signal.
    return entry.Trigger == signal.trigger && round >= entry.Round &&
           IsBlankOrEqual(entry.ObjectiveId, signal.objectiveCode) && IsBlankOrEqual(entry.EventId, signal.eventId);
}

/// An entry without an id is known by its place in its list.
template <class Entry>
std::string IdOf(const Entry& entry, const std::vector<Entry>& list, std::string_view kind) {
    // `entry` must be the element of `list` itself, not a copy, because its place comes from its
    // address. The third event without an id becomes "event:2". Such ids end up in saved games, so
    // reordering the list changes what a save refers to.
    return core::IsBlank(entry.Id) ? fmt::format("{}:{}", kind, &entry - list.data()) : entry.Id;
}

std::string GroupId(const MissionEvacuationGroupDefinition& group) {
    return core::IsBlank(group.Id) ? core::Join(group.ObjectiveIds, "+") : group.Id;
}

// At least one, since a group that required 0 would count as complete before anyone had left.
int RequiredCount(const MissionEvacuationGroupDefinition& group) {
    return std::max(1, group.RequiredCount);
}

bool BelongsTo(const MissionEvacuationGroupDefinition& group, const SpecialTileSettings& settings) {
    return settings.ObjectiveLogic == MissionObjectiveLogic::Evacuate &&
           std::count(group.ObjectiveIds.begin(), group.ObjectiveIds.end(), ObjectiveCode(settings)) > 0;
}

// The player is part of the key, so both sides can complete an objective with the same code
// independently.
std::string ObjectiveKey(Player player, const Objective& objective) {
    return fmt::format("{}:{}", static_cast<int>(player), objective.code);
}

std::set<std::string> WithoutBlanks(const std::vector<std::string>& ids) {
    std::set<std::string> kept(ids.begin(), ids.end());
    std::erase_if(kept, core::IsBlank);
    return kept;
}

} // namespace

// Clears the old state, then signals the start of the mission, each objective open to the first
// player, and finally the current round, so that entries for the opening round are answered at
// once.
void GenericMissionRuntime::Start(const MissionDefinition& mission, ZentarisModel& model) {
    Stop();
    mission_ = mission;
    Process(model, {MissionTriggerType::MissionStart});
    for (const Objective& objective : ObjectivesOpenTo(model, Player::P1))
        Process(model, {MissionTriggerType::ObjectiveActivated, objective.code});
    ProcessRound(model);
}

void GenericMissionRuntime::ResolveBeforeObjectiveCheck(ZentarisModel& model, Player player) {
    if (!mission_)
        return;
    // The order matters. A rescue unlocks its cells, so a unit freed here can already be evacuated
    // in the loop below, and the deadlines come last, after this pass has recorded its progress.
    ResolveRescues(model, player);
    for (const MissionEvacuationGroupDefinition& group : mission_->EvacuationGroups) {
        EvacuateOneUnit(model, player, group);
        ShowEvacuationProgress(model, player, group);
    }
    ReportMissedDeadlines(model, player);
}

// True for the objectives whose progress is set here: rescues, and exits that belong to an
// evacuation group.
bool GenericMissionRuntime::ManagesObjective(const SpecialTileSettings& settings) const {
    if (!mission_)
        return false;
    const auto& groups = mission_->EvacuationGroups;
    return settings.ObjectiveType == MissionObjectiveType::Rescue ||
           std::any_of(groups.begin(), groups.end(), [&](const auto& group) { return BelongsTo(group, settings); });
}

void GenericMissionRuntime::ResolveAfterObjectiveCheck(ZentarisModel& model, Player player) {
    if (!mission_)
        return;
    for (const Objective& objective : ObjectivesOpenTo(model, player)) {
        // `insert` reports whether the key is new, so each completion is signalled once per
        // player, however often this runs.
        if (objective.completed && completedObjectives_.insert(ObjectiveKey(player, objective)).second)
            Process(model, {MissionTriggerType::ObjectiveCompleted, objective.code});
    }
}

void GenericMissionRuntime::ProcessRound(ZentarisModel& model) {
    Process(model, {MissionTriggerType::RoundReached});
}

void GenericMissionRuntime::ResolveOutcome(ZentarisModel& model, bool success) {
    Process(model, {success ? MissionTriggerType::MissionVictory : MissionTriggerType::MissionDefeat});
}

bool GenericMissionRuntime::IsLocked(GridPos cell, const ZentarisModel& model) const {
    if (!mission_)
        return false;
    // A cell stays locked until the objective of its rescue is completed for the rescue's side. If
    // no open objective has that code, `ObjectiveCompleted` returns false and the cell remains
    // locked.
    return std::any_of(mission_->Rescues.begin(), mission_->Rescues.end(), [&](const MissionRescueDefinition& rescue) {
        const auto& locked = rescue.LockedCoordinates;
        return std::count(locked.begin(), locked.end(), CellCode(cell)) > 0 &&
               !ObjectiveCompleted(model, rescue.ObjectiveId, rescue.Side);
    });
}

bool GenericMissionRuntime::ObjectiveCompleted(const ZentarisModel& model, std::string_view code, Player player) {
    for (const Objective& objective : ObjectivesOpenTo(model, player)) {
        if (core::EqualsIgnoreCase(objective.code, code))
            return objective.completed;
    }
    return false;
}

std::vector<SharedEvacuationCount> GenericMissionRuntime::SharedEvacuationCounts() const {
    std::vector<SharedEvacuationCount> counts;
    if (mission_) {
        for (const MissionEvacuationGroupDefinition& group : mission_->EvacuationGroups)
            counts.push_back(group.ObjectiveIds);
    }
    return counts;
}

std::vector<MissionRuntimeNotice> GenericMissionRuntime::ConsumeNotices() {
    // Higher priorities come first; the stable sort keeps notices of equal priority in the order
    // in which they arose.
    std::stable_sort(notices_.begin(), notices_.end(),
                     [](const auto& left, const auto& right) { return left.Priority > right.Priority; });
    // Leaves the list empty, so each notice is handed out once.
    return std::exchange(notices_, {});
}

std::optional<GenericMissionRuntimeSnapshot> GenericMissionRuntime::CaptureState() const {
    if (!mission_)
        return std::nullopt;
    const auto asList = [](const std::set<std::string>& ids) { return std::vector(ids.begin(), ids.end()); };
    GenericMissionRuntimeSnapshot snapshot{mission_->Id, asList(completedObjectives_), asList(firedEvents_),
                                           asList(spawnedWaves_), asList(shownMessages_)};
    for (const auto& [id, count] : evacuationCounters_)
        snapshot.EvacuationCounters.push_back({id, count});
    return snapshot;
}

void GenericMissionRuntime::Restore(const MissionDefinition& mission, ZentarisModel& model,
                                    const std::optional<GenericMissionRuntimeSnapshot>& snapshot) {
    // A snapshot of another mission, or none, means a fresh start with all its signals. A matching
    // one sends no signals, so opening messages and waves are not repeated.
    if (!snapshot || snapshot->MissionId != mission.Id)
        return Start(mission, model);

    Stop();
    mission_ = mission;
    completedObjectives_ = WithoutBlanks(snapshot->CompletedObjectives);
    firedEvents_ = WithoutBlanks(snapshot->FiredEvents);
    spawnedWaves_ = WithoutBlanks(snapshot->SpawnedWaves);
    shownMessages_ = WithoutBlanks(snapshot->ShownMessages);
    for (const MissionCounterSnapshot& counter : snapshot->EvacuationCounters) {
        // A negative count from a snapshot becomes 0.
        if (!core::IsBlank(counter.Id))
            evacuationCounters_[counter.Id] = std::max(0, counter.Value);
    }
    // Needs the counters restored above, from which it sets the exits' progress again for both
    // players.
    for (const MissionEvacuationGroupDefinition& group : mission_->EvacuationGroups) {
        ShowEvacuationProgress(model, Player::P1, group);
        ShowEvacuationProgress(model, Player::P2, group);
    }
}

void GenericMissionRuntime::Process(ZentarisModel& model, const Signal& signal, int depth) {
    // Following signals come one level deeper. Depth 200 is still processed and 201 is dropped,
    // though the event or wave that sent it stays recorded.
    if (!mission_ || depth > LongestSignalChain)
        return;
    ShowMessages(signal, model.Round());
    // Events come before waves, and each event runs its whole chain of signals before the next one
    // is looked at. A wave may thus already have been released by such a chain when its turn comes
    // below.
    FireEvents(model, signal, depth);
    ReleaseWaves(model, signal, depth);
}

void GenericMissionRuntime::ShowMessages(const Signal& signal, int round) {
    for (const MissionMessageDefinition& message : mission_->Messages) {
        // Only signals about a wave are held against the message's `WaveId`; for others it is
        // ignored.
        const bool isForThisWave = signal.waveId.empty() || IsBlankOrEqual(message.WaveId, signal.waveId);
        if (!Answers(message, signal, round) || !isForThisWave)
            continue;
        // A repeatable message skips the record and appears with every matching signal. Show-once
        // messages that share an id count as one, so only the first appears.
        if (!message.ShowOnce || shownMessages_.insert(IdOf(message, mission_->Messages, "message")).second)
            notices_.push_back({message.CharacterReference, message.TextGerman, message.TextEnglish, message.Priority,
                                message.SpeakerSide, true});
    }
}

void GenericMissionRuntime::FireEvents(ZentarisModel& model, const Signal& signal, int depth) {
    for (const MissionEventDefinition& event : mission_->Events) {
        if (!Answers(event, signal, model.Round()))
            continue;
        const std::string id = IdOf(event, mission_->Events, "event");
        // Recorded before the signal below goes out, so an event that is reached again through its
        // own chain does not fire twice.
        if (!firedEvents_.insert(id).second)
            continue;
        if (!core::IsBlank(event.StatusGerman + event.StatusEnglish))
            notices_.push_back({.German = event.StatusGerman, .English = event.StatusEnglish});
        Process(model, {.trigger = MissionTriggerType::EventTriggered, .eventId = id}, depth + 1);
    }
}

void GenericMissionRuntime::ReleaseWaves(ZentarisModel& model, const Signal& signal, int depth) {
    for (const MissionSpawnWaveDefinition& wave : mission_->SpawnWaves) {
        if (!Answers(wave, signal, model.Round()))
            continue;
        const std::string id = IdOf(wave, mission_->SpawnWaves, "wave");
        // Recorded before any unit is placed, so a wave that finds no room is not tried again
        // later.
        if (!spawnedWaves_.insert(id).second)
            continue;
        // A count of 0 or less still brings one unit. Every attempt uses the same centre and
        // radius, so the first failure ends the wave.
        for (int left = std::max(1, wave.Count); left > 0; --left) {
            if (!TryPlaceUnitNear(model, {wave.SpawnRow, wave.SpawnColumn}, wave.SpawnRadius, wave.Side, wave.UnitType))
                break;
        }
        const auto appeared =
            wave.Side == Player::P1 ? MissionTriggerType::ReinforcementAppeared : MissionTriggerType::EnemyWaveAppeared;
        Process(model, {.trigger = appeared, .waveId = id}, depth + 1);
    }
}

void GenericMissionRuntime::ResolveRescues(ZentarisModel& model, Player player) {
    for (const Objective& objective : ObjectivesOpenTo(model, player)) {
        if (objective.completed || objective.settings.ObjectiveType != MissionObjectiveType::Rescue)
            continue;
        const auto holdsRescuer = [&](GridPos cell) {
            // Only the objective's own cell and its four direct neighbours count, as a diagonal
            // one is at distance 2. Units on locked cells are not free, so the trapped formation
            // cannot rescue itself.
            return Manhattan(cell, objective.cell) <= 1 && HoldsFreeUnitOf(model, cell, player);
        };
        if (model.CellsAround(objective.cell, 1).Any(holdsRescuer))
            SetObjectiveProgress(model, player, objective.cell, 1, true);
    }
}

void GenericMissionRuntime::EvacuateOneUnit(ZentarisModel& model, Player player,
                                            const MissionEvacuationGroupDefinition& group) {
    // Once the group has its number, units may stand on the exits without being taken off the
    // board.
    if (EvacuatedCount(group) >= RequiredCount(group))
        return;
    for (const Objective& exit : ObjectivesOpenTo(model, player)) {
        // An HQ is never evacuated, and neither is a unit on a locked cell.
        if (BelongsTo(group, exit.settings) && HoldsFreeUnitOf(model, exit.cell, player) &&
            model.Board[exit.cell]->Type != UnitType::HQ) {
            model.Board[exit.cell] = nullptr;
            ++evacuationCounters_[GroupId(group)];
            // One unit per group and call. With units on both exits of a group, the first leaves
            // now and the second has to wait for the next call.
            return;
        }
    }
}

void GenericMissionRuntime::ShowEvacuationProgress(ZentarisModel& model, Player player,
                                                   const MissionEvacuationGroupDefinition& group) const {
    const int count = EvacuatedCount(group);
    for (const Objective& exit : ObjectivesOpenTo(model, player)) {
        // Every exit of the group shows the shared count. With 4 required, two units through one
        // exit and two through another complete both.
        if (BelongsTo(group, exit.settings))
            SetObjectiveProgress(model, player, exit.cell, count, count >= RequiredCount(group));
    }
}

int GenericMissionRuntime::EvacuatedCount(const MissionEvacuationGroupDefinition& group) const {
    const auto counter = evacuationCounters_.find(GroupId(group));
    return counter == evacuationCounters_.end() ? 0 : counter->second;
}

void GenericMissionRuntime::ReportMissedDeadlines(ZentarisModel& model, Player player) {
    for (const Objective& objective : ObjectivesOpenTo(model, player)) {
        if (objective.IsOverdue(model.Round()) &&
            firedEvents_.insert("failed:" + ObjectiveKey(player, objective)).second)
            Process(model, {MissionTriggerType::ObjectiveFailed, objective.code});
    }
}

bool GenericMissionRuntime::HoldsFreeUnitOf(const ZentarisModel& model, GridPos cell, Player player) const {
    return model.HoldsUnitOf(cell, player) && !IsLocked(cell, model);
}

} // namespace zentara::missions
