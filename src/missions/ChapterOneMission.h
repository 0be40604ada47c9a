#pragma once

#include "core/Record.h"
#include "missions/ChapterOneMap.h"
#include "missions/MissionBoard.h"

#include <string>
#include <vector>

namespace zentara::core {
struct Bilingual;
}

namespace zentara::missions {

/// All that the first mission knows beside the board.
struct ChapterOneMissionSnapshot {
    bool Active = false;
    bool RescueCompleted = false;
    bool SupplySecured = false;
    bool RefinerySecured = false;
    bool ArtillerySecured = false;
    bool UlvaneDiscovered = false;
    int WithdrawalTurns = -1; ///< Rounds left of the countdown, once the discovery has started it.
    int EvacuatedUnits = 0;
    bool Ended = false;
    bool Success = false;
    std::string StatusGerman;
    std::string StatusEnglish;
    std::string ResultGerman;
    std::string ResultEnglish;
    int NorthWallStreak = 0;
    int EnergyPlantStreak = 0;
    int BridgeStreak = 0;
    bool NorthWallComplete = false;
    bool EnergyPlantComplete = false;
    bool BridgeComplete = false;
    std::vector<int> SpawnedWaves;            ///< The rounds whose wave has come.
    std::vector<int> LockedRescueCoordinates; ///< See CellCode.
};
ZENTARA_RECORD(ChapterOneMissionSnapshot, Active, RescueCompleted, SupplySecured, RefinerySecured, ArtillerySecured,
               UlvaneDiscovered, WithdrawalTurns, EvacuatedUnits, Ended, Success, StatusGerman, StatusEnglish,
               ResultGerman, ResultEnglish, NorthWallStreak, EnergyPlantStreak, BridgeStreak, NorthWallComplete,
               EnergyPlantComplete, BridgeComplete, SpawnedWaves, LockedRescueCoordinates)

/// The scripted first mission: hold, rescue and evacuate, until the countdown that the enemy's discovery starts is
/// over.
class ChapterOneMission {
public:
    static constexpr int RequiredHoldPoints = 2;
    static constexpr int RequiredEvacuations = 4;

    /// Builds the mission's board. Configure the objectives next, then call SynchronizeConfiguredState.
    void Start(rules::ZentarisModel& model);
    void Stop();

    /// Writes the rescue and the evacuations to the model's objectives, and takes the hold points from there.
    void SynchronizeConfiguredState(rules::ZentarisModel& model);

    /// After every action of either side, and at the start of every round. Either may end the mission.
    void ResolveAfterAction(rules::ZentarisModel& model);
    void BeginPlayerRound(rules::ZentarisModel& model);

    static bool AllRequiredObjectivesCompleted(const rules::ZentarisModel& model);

    bool Active() const { return state_.Active; }
    const ChapterOneMissionSnapshot& State() const { return state_; }
    std::string Status() const;
    std::string Result() const;

    int CompletedHoldPoints() const;
    int NorthWallProgress() const;
    int EnergyPlantProgress() const;
    int BridgeProgress() const;

    /// Whether the unit on the cell waits for its rescue.
    bool IsLocked(rules::GridPos cell) const;

    /// All the player's gates share the one count of evacuated units; none while the mission is not running.
    std::vector<SharedEvacuationCount> SharedEvacuationCounts(const rules::ZentarisModel& model) const;

    ChapterOneMissionSnapshot CaptureState() const { return state_; }

    /// None stops the mission.
    void RestoreState(const std::optional<ChapterOneMissionSnapshot>& snapshot);

private:
    void ResolveObjectives(rules::ZentarisModel& model);
    void TryRescue(rules::ZentarisModel& model, rules::GridPos rescuePoint);
    bool TryEvacuate(rules::ZentarisModel& model, rules::GridPos gate);
    void ShowEvacuationProgress(rules::ZentarisModel& model) const;
    void SecurePriorityPoints(rules::ZentarisModel& model);
    void DiscoverUlvane();

    void AdvanceHoldPoints(rules::ZentarisModel& model);
    void RecordHoldPoint(int index, int progress, bool completed);
    void ReleaseWaves(rules::ZentarisModel& model);
    void AdvanceWithdrawal(const rules::ZentarisModel& model);

    bool HoldsFreeUnit(const rules::ZentarisModel& model, rules::GridPos cell) const;
    void SetStatus(const core::Bilingual& status);
    void End(bool success, const core::Bilingual& result);

    ChapterOneMissionSnapshot state_;
};

} // namespace zentara::missions
