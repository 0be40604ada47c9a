#pragma once

#include "core/FileWriter.h"
#include "missions/ChapterOneMission.h"
#include "missions/GenericMissionRuntime.h"
#include "missions/LeftMatches.h"
#include "rules/Snapshot.h"

namespace zentara::missions {

/// A running offline match as it is saved.
struct ActiveMatchData {
    static constexpr int CurrentVersion = 2;

    int Version = CurrentVersion;
    std::string PlayerId;
    std::optional<rules::ZentarisModelSnapshot> Model;
    std::optional<ChapterOneMissionSnapshot> ChapterOne;
    std::optional<GenericMissionRuntimeSnapshot> GenericMission;
    std::optional<CustomMapDefinition> ActiveCustomMap;
    std::string ActiveStoryMissionId;
    bool VersusComputer = false;
    bool QuickMatchBotActive = false;
    std::string QuickMatchBotOpponentName;
    int64_t QuickMatchBotRating = 0;
    std::string RankedFallbackMatchId;
    bool ArenaOn = false;
    int ArenaSpeed = 0;
    bool RandomMap = false;
    int AiDifficulty = 0;
    int ShotsP1 = 0;
    int ShotsP2 = 0;
    int HitsP1 = 0;
    int HitsP2 = 0;
    int LossesP1 = 0;
    int LossesP2 = 0;
    bool AwaitingTaliaRetreat = false;
    int TaliaRetreatRow = 0;
    int TaliaRetreatColumn = 0;
    std::string Status;
};
ZENTARA_RECORD(ActiveMatchData, Version, PlayerId, Model, ChapterOne, GenericMission, ActiveCustomMap,
               ActiveStoryMissionId, VersusComputer, QuickMatchBotActive, QuickMatchBotOpponentName,
               QuickMatchBotRating, RankedFallbackMatchId, ArenaOn, ArenaSpeed, RandomMap, AiDifficulty, ShotsP1,
               ShotsP2, HitsP1, HitsP2, LossesP1, LossesP2, AwaitingTaliaRetreat, TaliaRetreatRow, TaliaRetreatColumn,
               Status)

/// One saved match for each player. A failure is logged and never thrown; a blank player id has no match.
/// With a writer, saving and clearing only hand the file over; a failure is logged when the writer reports it.
///
/// A match the player left never comes back: a removal that fails is remembered (see LeftMatches), tried again with
/// later writes and at the next load, and a match so remembered is not loaded.
class ActiveMatchStorage {
public:
    explicit ActiveMatchStorage(const core::Path& dataFolder, core::FileWriter* writer = nullptr)
        : folder_(dataFolder / "active-matches"), writer_(writer),
          left_(std::make_shared<LeftMatches>(dataFolder / "left-matches.json", writer)) {}

    core::Path SavePath(std::string_view playerId) const;

    /// A file of another version or player is left where it is. Waits for a save of it that is still on its way.
    std::optional<ActiveMatchData> TryLoad(std::string_view playerId) const;
    /// The match saved is a new one, which a match left before no longer holds back once it is on the disk.
    bool Save(std::string_view playerId, ActiveMatchData match) const;
    void Clear(std::string_view playerId) const;

private:
    core::Path folder_;
    core::FileWriter* writer_;
    /// The memory of the last text written, which the next save fills again.
    std::shared_ptr<std::string> spare_ = std::make_shared<std::string>();
    std::shared_ptr<LeftMatches> left_;
};

} // namespace zentara::missions
