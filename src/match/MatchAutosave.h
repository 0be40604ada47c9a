#pragma once

#include "missions/ActiveMatchStorage.h"

namespace zentara::core {
class Clock;
}

namespace zentara::missions {
class MissionLibraryStorage;
}

namespace zentara::match {

struct MatchLinks;
struct MatchState;

/// Lets an offline match survive a restart of the game. With a writer the frame only builds the text of the save; the
/// writer's thread puts it on the disk.
class MatchAutosave {
public:
    static constexpr double IntervalSeconds = 5;

    MatchAutosave(MatchState& state, const MatchLinks& links, const core::Clock& clock,
                  missions::MissionLibraryStorage& library, const core::Path& dataFolder,
                  core::FileWriter* files = nullptr);

    /// Writes only while an unfinished offline match is on the board screen.
    void SaveActiveMatch();
    void SaveIfDue();
    void Clear();

    /// Fills the state from the player's saved match. Only one against the computer comes back; any other is deleted.
    bool TryLoadIntoState();

private:
    missions::ActiveMatchData Capture();
    void RestoreMissions(const missions::ActiveMatchData& saved);
    void RestoreOptions(const missions::ActiveMatchData& saved);
    void RestoreTaliaRetreat(const missions::ActiveMatchData& saved);

    MatchState& state_;
    const MatchLinks& links_;
    const core::Clock& clock_;
    missions::MissionLibraryStorage& library_;
    missions::ActiveMatchStorage storage_;
    double nextActiveMatchAutosaveAt_ = 0;
};

} // namespace zentara::match
