#pragma once

#include "match/MatchLinks.h"
#include "missions/MissionDefinition.h"

namespace zentara::core {
class Preferences;
class Random;
} // namespace zentara::core

namespace zentara::missions {
class MissionLibraryStorage;
}

namespace zentara::match {

class MatchAutosave;
struct MatchState;
class TurnFlow;

/// Every way into a match, and the way back to the menu.
/// A start gives false, and changes nothing, when maintenance blocks it. With `quickMatchBot` it keeps the fallback
/// opponent that the caller has put into the state.
class MatchStarter {
public:
    MatchStarter(MatchState& state, const MatchLinks& links, TurnFlow& turns, MatchAutosave& autosave,
                 missions::MissionLibraryStorage& library, core::Preferences& preferences, core::Random& random)
        : state_(state), links_(links), turns_(turns), autosave_(autosave), library_(library),
          preferences_(preferences), random_(random) {}

    /// A skirmish on the standard or a random map, by the options.
    bool StartMatch(bool quickMatchBot = false);
    bool StartCustomMap(missions::CustomMapDefinition map, int minimumSize = missions::CustomMapDefinition::MinimumSize,
                        bool quickMatchBot = false);
    bool StartStoryMission(missions::MissionDefinition mission);

    /// Maintenance does not block this one.
    void StartChapterOneMission();

    /// Clears the way for an online match whose board the host has just sent.
    void JoinAsGuest();

    /// The same kind of match again, offline.
    void Restart();
    bool TryRestoreActiveMatch();
    void AbandonMatchToMenu(bool leaveOnlineSession);

private:
    bool TryPrepare(bool quickMatchBot);
    void ClearMatchState();
    void Begin(BoardView view, std::string status);

    MatchState& state_;
    const MatchLinks& links_;
    TurnFlow& turns_;
    MatchAutosave& autosave_;
    missions::MissionLibraryStorage& library_;
    core::Preferences& preferences_;
    core::Random& random_;
};

} // namespace zentara::match
