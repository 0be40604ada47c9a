#pragma once

#include "missions/MissionBoard.h"
#include "missions/MissionDefinition.h"

#include <map>
#include <set>

namespace zentara::missions {

/// A line for the board's status, waiting to be shown.
struct MissionRuntimeNotice {
    std::string CharacterReference;
    std::string German;
    std::string English;
    int Priority = 0;
    MissionSpeakerSide SpeakerSide = MissionSpeakerSide::Alliance;
    bool HasSpeaker = false;
};

struct MissionCounterSnapshot {
    std::string Id;
    int Value = 0;
};
ZENTARA_RECORD(MissionCounterSnapshot, Id, Value)

struct GenericMissionRuntimeSnapshot {
    std::string MissionId;
    std::vector<std::string> CompletedObjectives;
    std::vector<std::string> FiredEvents;
    std::vector<std::string> SpawnedWaves;
    std::vector<std::string> ShownMessages;
    std::vector<MissionCounterSnapshot> EvacuationCounters;
};
ZENTARA_RECORD(GenericMissionRuntimeSnapshot, MissionId, CompletedObjectives, FiredEvents, SpawnedWaves, ShownMessages,
               EvacuationCounters)

/// Plays a MissionDefinition: it turns the course of the match into signals, which show the mission's messages, fire
/// its events and release its waves, and it completes the rescues and evacuations that the rules leave to it.
/// Without a mission everything does nothing.
class GenericMissionRuntime {
public:
    bool Active() const { return mission_.has_value(); }

    /// The model already holds the mission's map.
    void Start(const MissionDefinition& mission, rules::ZentarisModel& model);
    void Stop() { *this = GenericMissionRuntime(); }

    // After each action these two enclose the rules' objective check, which skips what ManagesObjective.
    void ResolveBeforeObjectiveCheck(rules::ZentarisModel& model, rules::Player player);
    bool ManagesObjective(const rules::SpecialTileSettings& settings) const;
    void ResolveAfterObjectiveCheck(rules::ZentarisModel& model, rules::Player player);

    /// After each end of turn.
    void ProcessRound(rules::ZentarisModel& model);
    void ResolveOutcome(rules::ZentarisModel& model, bool success);

    /// Whether the unit on the cell waits for its rescue.
    bool IsLocked(rules::GridPos cell, const rules::ZentarisModel& model) const;
    static bool ObjectiveCompleted(const rules::ZentarisModel& model, std::string_view code, rules::Player player);

    /// The gates of each evacuation group share the group's count; none without a mission.
    std::vector<SharedEvacuationCount> SharedEvacuationCounts() const;

    /// Empties the queue, highest priority first.
    std::vector<MissionRuntimeNotice> ConsumeNotices();

    std::optional<GenericMissionRuntimeSnapshot> CaptureState() const;

    /// Without a snapshot of this very mission it starts anew.
    void Restore(const MissionDefinition& mission, rules::ZentarisModel& model,
                 const std::optional<GenericMissionRuntimeSnapshot>& snapshot);

private:
    struct Signal {
        MissionTriggerType trigger;
        std::string objectiveCode;
        std::string eventId;
        std::string waveId;
    };

    void Process(rules::ZentarisModel& model, const Signal& signal, int depth = 0);
    void ShowMessages(const Signal& signal, int round);
    void FireEvents(rules::ZentarisModel& model, const Signal& signal, int depth);
    void ReleaseWaves(rules::ZentarisModel& model, const Signal& signal, int depth);

    void ResolveRescues(rules::ZentarisModel& model, rules::Player player);
    void EvacuateOneUnit(rules::ZentarisModel& model, rules::Player player,
                         const MissionEvacuationGroupDefinition& group);
    void ShowEvacuationProgress(rules::ZentarisModel& model, rules::Player player,
                                const MissionEvacuationGroupDefinition& group) const;
    int EvacuatedCount(const MissionEvacuationGroupDefinition& group) const;
    void ReportMissedDeadlines(rules::ZentarisModel& model, rules::Player player);
    bool HoldsFreeUnitOf(const rules::ZentarisModel& model, rules::GridPos cell, rules::Player player) const;

    std::optional<MissionDefinition> mission_;
    std::set<std::string> completedObjectives_;
    std::set<std::string> firedEvents_;
    std::set<std::string> spawnedWaves_;
    std::set<std::string> shownMessages_;
    std::map<std::string, int> evacuationCounters_;
    std::vector<MissionRuntimeNotice> notices_;
};

} // namespace zentara::missions
