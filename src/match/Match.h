#pragma once

#include "match/AbilityCommands.h"
#include "match/ActionGateway.h"
#include "match/CellCommands.h"
#include "match/ChoiceCommands.h"
#include "match/ComputerPlayer.h"
#include "match/MatchAutosave.h"
#include "match/MatchEnding.h"
#include "match/MatchLinks.h"
#include "match/MatchStarter.h"
#include "match/MatchState.h"
#include "match/TargetCommands.h"
#include "match/TurnFlow.h"

namespace zentara::match {

/// The running match without a screen: its state and the objects that work on it, put together. Hand a screen only
/// the members it needs.
struct Match {
    Match(MatchLinks matchLinks, const core::Clock& clock, core::Random& random, core::IdSource& ids,
          core::Preferences& preferences, missions::MissionLibraryStorage& library, const core::Path& dataFolder,
          core::FileWriter* files = nullptr);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    MatchLinks links;
    MatchState state;
    ActionGateway gateway;
    MatchAutosave autosave;
    MatchEnding ending;
    TurnFlow turns;
    MatchStarter starter;
    ComputerPlayer computer;

    // What the player can do.
    TargetCommands targets;
    CellCommands cells;
    AbilityCommands abilities;
    ChoiceCommands choices;
};

} // namespace zentara::match
