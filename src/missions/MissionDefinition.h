#pragma once

#include "missions/CustomMapDefinition.h"

namespace zentara::core {
class IdSource;
}

namespace zentara::missions {

enum class MissionTriggerType : int32_t {
    MissionStart,
    ObjectiveActivated,
    ObjectiveCompleted,
    ObjectiveFailed,
    RoundReached,
    ReinforcementAppeared,
    EnemyWaveAppeared,
    EventTriggered,
    MissionVictory,
    MissionDefeat,
};

enum class MissionSpeakerSide : int32_t { Alliance, Didurizi };

/// A character whom the mission's texts name by a token.
struct MissionCharacterReference {
    bool IsEnemy = false;
    int CatalogIndex = 0;

    /// "{ALLY:3}" or "{ENEMY:1}".
    std::string Token() const;

    bool operator==(const MissionCharacterReference&) const = default;
};
ZENTARA_RECORD(MissionCharacterReference, IsEnemy, CatalogIndex)

/// Cells whose units cannot be selected until a rescue objective is done.
struct MissionRescueDefinition {
    std::string ObjectiveId;
    rules::Player Side = rules::Player::P1;
    std::vector<int> LockedCoordinates; ///< See CellCode.
};
ZENTARA_RECORD(MissionRescueDefinition, ObjectiveId, Side, LockedCoordinates)

/// Evacuation objectives that share one count.
struct MissionEvacuationGroupDefinition {
    std::string Id;
    std::vector<std::string> ObjectiveIds;
    int RequiredCount = 1;
};
ZENTARA_RECORD(MissionEvacuationGroupDefinition, Id, ObjectiveIds, RequiredCount)

// Waves, events and messages answer a signal of their Trigger from their Round on (0: any round), if it names their
// ObjectiveId and EventId (blank: any).

struct MissionSpawnWaveDefinition {
    std::string Id;
    MissionTriggerType Trigger = MissionTriggerType::RoundReached;
    int Round = 1;
    std::string ObjectiveId;
    std::string EventId;
    int SpawnRow = 0;
    int SpawnColumn = 0;
    rules::UnitType UnitType = rules::UnitType::Soldier;
    int Count = 1;
    rules::Player Side = rules::Player::P2;
    int SpawnRadius = 4;
};
ZENTARA_RECORD(MissionSpawnWaveDefinition, Id, Trigger, Round, ObjectiveId, EventId, SpawnRow, SpawnColumn, UnitType,
               Count, Side, SpawnRadius)

struct MissionEventDefinition {
    std::string Id;
    MissionTriggerType Trigger = MissionTriggerType::ObjectiveCompleted;
    int Round = 0;
    std::string ObjectiveId;
    std::string EventId;
    std::string StatusGerman;
    std::string StatusEnglish;
};
ZENTARA_RECORD(MissionEventDefinition, Id, Trigger, Round, ObjectiveId, EventId, StatusGerman, StatusEnglish)

struct MissionMessageDefinition {
    std::string Id;
    MissionTriggerType Trigger = MissionTriggerType::MissionStart;
    int Round = 0;
    std::string ObjectiveId;
    std::string EventId;
    std::string WaveId; ///< Blank: any wave.
    MissionSpeakerSide SpeakerSide = MissionSpeakerSide::Alliance;
    std::string CharacterReference; ///< A token or a name; blank for the side's name.
    std::string TextGerman;
    std::string TextEnglish;
    int Priority = 0; ///< Higher is shown first.
    bool ShowOnce = true;
};
ZENTARA_RECORD(MissionMessageDefinition, Id, Trigger, Round, ObjectiveId, EventId, WaveId, SpeakerSide,
               CharacterReference, TextGerman, TextEnglish, Priority, ShowOnce)

/// A story or custom mission. Its objectives are special tiles of its map.
struct MissionDefinition {
    static constexpr int CurrentVersion = 2;
    static constexpr std::string_view StandardMapId = "system.standard-map";
    static constexpr std::string_view ChapterOneMissionOneId = "system.chapter-1.mission-1";

    int Version = CurrentVersion;
    std::string Id;
    int Chapter = 1; ///< 0 for the standard map.
    int Mission = 1;
    std::string Name = "New Mission";
    std::string TitleGerman;
    std::string TitleEnglish;
    std::string BriefingGerman;
    std::string BriefingEnglish;
    std::string ObjectivesGerman;
    std::string ObjectivesEnglish;
    std::string StatusGerman;
    std::string StatusEnglish;
    std::string TriggerNotes;
    std::string ChapterStoryGerman;
    std::string ChapterStoryEnglish;
    std::string StoryGerman;
    std::string StoryEnglish;
    std::vector<MissionCharacterReference> Characters;
    std::vector<MissionRescueDefinition> Rescues;
    std::vector<MissionEvacuationGroupDefinition> EvacuationGroups;
    std::vector<MissionSpawnWaveDefinition> SpawnWaves;
    std::vector<MissionEventDefinition> Events;
    std::vector<MissionMessageDefinition> Messages;
    CustomMapDefinition Map;

    static MissionDefinition Create(int chapter, int mission, std::string_view name, CustomMapDefinition map,
                                    core::IdSource& ids);

    /// A completed copy: it has an id, and its objectives are normalised.
    static MissionDefinition Snapshot(MissionDefinition source, core::IdSource& ids);

    /// Makes objectives of the plain goal tiles in maps from before objectives had settings of their own.
    static void NormalizeMissionObjectives(CustomMapDefinition& map);

    std::string DisplayName() const;
    bool IsSystemDefinition() const { return Id == StandardMapId || Id == ChapterOneMissionOneId; }
};
ZENTARA_RECORD(MissionDefinition, Version, Id, Chapter, Mission, Name, TitleGerman, TitleEnglish, BriefingGerman,
               BriefingEnglish, ObjectivesGerman, ObjectivesEnglish, StatusGerman, StatusEnglish, TriggerNotes,
               ChapterStoryGerman, ChapterStoryEnglish, StoryGerman, StoryEnglish, Characters, Rescues,
               EvacuationGroups, SpawnWaves, Events, Messages, Map)

/// The root of every stored list of missions.
struct MissionLibraryData {
    int Version = 1;
    int Revision = 1;
    std::vector<MissionDefinition> Missions;
};
ZENTARA_RECORD(MissionLibraryData, Version, Revision, Missions)

} // namespace zentara::missions
