/*
 * Leads into a match by each route and back out to the menu. A normal start checks for
 * maintenance, saves the options and clears what the last match left behind; it then fills the
 * model and ends in Begin, which shows the board and makes the first save. Story missions build on
 * the custom map start and add their mission afterwards. A restored match takes its state from the
 * autosave instead, and a guest keeps the board already in the model.
 */
#include "match/MatchStarter.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "match/MatchAutosave.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "match/TurnFlow.h"
#include "missions/MissionLibrary.h"
#include "rules/BoardGenerator.h"
#include "rules/OfficerTimings.h"

namespace zentara::match {

using namespace rules;
using missions::MissionDefinition;

namespace {

// The mission's own status is used unless the text for the current language is blank. Otherwise
// chapter 2, mission 3 opens with "Chapter 2 · Mission 3".
core::TextPair OpeningStatus(const MissionDefinition& mission) {
    if (!core::IsBlank(T(mission.StatusGerman, mission.StatusEnglish)))
        return {mission.StatusGerman, mission.StatusEnglish};
    return core::TextPair::Format("Kapitel {0} · Mission {1}", "Chapter {0} · Mission {1}", mission.Chapter,
                                  mission.Mission);
}

} // namespace

bool MatchStarter::StartMatch(bool quickMatchBot) {
    if (!TryPrepare(quickMatchBot))
        return false;
    state_.online.onlineForfeitVictoryUntil.reset();

    const MatchOptions& options = state_.options;
    ZentarisModel& model = state_.model;
    // A random map goes first, then the standard map from the library; the built-in standard game
    // is used only if the library has none.
    if (options.randomMap)
        NewGame(model, true, MapConfig::RuntimeRandom(options.randomMapSize, options.randomMapBiome), random_);
    else if (auto standard = library_.TryResolveSystemMission(MissionDefinition::StandardMapId))
        standard->Map.ApplyTo(model);
    else
        NewStandardGame(model);
    model.SetTacticalDropsEnabled(!options.arenaOn);
    // Officers are placed once the map has filled the board, and their timings are initialized
    // after that so that the chosen officers are included.
    BoardGenerator::ApplySelectedOfficers(model, options.allianceOfficerSelection.OfficerIds(false),
                                          options.diduriziOfficerSelection.OfficerIds(true));
    InitializeOfficerTimings(model);

    Begin(BoardView::Skirmish, T("Neue Partie – Spieler 1 beginnt.", "New match – Player 1 starts."));
    return true;
}

bool MatchStarter::StartCustomMap(missions::CustomMapDefinition map, int minimumSize, bool quickMatchBot) {
    if (!TryPrepare(quickMatchBot))
        return false;
    map.ApplyTo(state_.model, minimumSize);
    InitializeOfficerTimings(state_.model);
    state_.activeCustomMap = std::move(map);
    Begin(BoardView::Skirmish, T("Testkarte: ", "Test map: ") + state_.activeCustomMap->Name);
    return true;
}

bool MatchStarter::StartStoryMission(MissionDefinition mission) {
    // Done before the map is copied into the match, so the board and the stored custom map both
    // get the normalized objectives.
    MissionDefinition::NormalizeMissionObjectives(mission.Map);
    if (!StartCustomMap(mission.Map))
        return false;
    // The mission is set only now, because StartCustomMap clears any active mission on its way. It
    // has also saved once already, without the mission, so the save below is needed to replace
    // that record.
    state_.genericMission.Start(mission, state_.model);
    state_.status = OpeningStatus(mission);
    state_.activeStoryMission = std::move(mission);
    ApplyGenericMissionNotices(state_, links_.storyNames);
    autosave_.SaveActiveMatch();
    return true;
}

void MatchStarter::StartChapterOneMission() {
    ClearMatchState();
    // The autosave brings back only matches against the computer, so this also lets the mission be
    // restored later.
    state_.options.versusComputer = true;

    ZentarisModel& model = state_.model;
    state_.chapterOneMission.Start(model);
    state_.activeStoryMission = library_.TryResolveSystemMission(MissionDefinition::ChapterOneMissionOneId);
    // Start has already been given the model; a map from the library is applied over it. The
    // objectives and the synchronization follow, because they must fit the final board.
    if (state_.activeStoryMission)
        state_.activeStoryMission->Map.ApplyTo(model);
    missions::ChapterOneMap::ConfigureChapterOneObjectives(model);
    state_.chapterOneMission.SynchronizeConfiguredState(model);
    InitializeOfficerTimings(model);

    Begin(BoardView::ChapterOne, state_.chapterOneMission.Status());
}

// The model is not touched, since it already holds the host's board, and no save is made.
void MatchStarter::JoinAsGuest() {
    state_.fallback = {};
    ClearMatchState();
    links_.stage.ShowNewBoard(BoardView::Skirmish);
}

void MatchStarter::Restart() {
    if (state_.online.onlineMatch && links_.online)
        links_.online->LeaveOnlineSession();
    // While this flag is set, the autosave would refuse to write the new offline match.
    state_.online.onlineMatch = false;

    // The order matters: a story mission also sets activeCustomMap, and chapter one can set
    // activeStoryMission, so the more special case is asked first. The starts take their mission
    // or map by value, because clearing the state destroys the original.
    if (state_.chapterOneMission.Active())
        StartChapterOneMission();
    else if (state_.activeStoryMission)
        StartStoryMission(*state_.activeStoryMission);
    else if (state_.activeCustomMap)
        StartCustomMap(*state_.activeCustomMap);
    else
        StartMatch();
}

bool MatchStarter::TryRestoreActiveMatch() {
    if (!autosave_.TryLoadIntoState())
        return false;
    // A due time left from before the load does not belong to this match, so it is dropped and the
    // computer's move is scheduled afresh.
    state_.aiMoveAt.reset();
    turns_.ScheduleComputer();
    links_.stage.ReleaseBoardPointer();
    links_.stage.ShowBoard();
    return true;
}

void MatchStarter::AbandonMatchToMenu(bool leaveOnlineSession) {
    // Remembered here because the next line resets the online state.
    const bool wasOnline = state_.online.onlineMatch;
    state_.online = {};
    state_.fallback = {};
    // Leaving looks at the model to tell whether this is a forfeit, so it comes before the model is cleared.
    if (wasOnline && leaveOnlineSession && links_.online)
        links_.online->LeaveOnlineSession();

    // Without this, the abandoned match could be restored later.
    autosave_.Clear();
    ClearMatchState();
    state_.model.ClearMatch();
    state_.status = core::TextPair::Format("Bereit.", "Ready.");
    links_.stage.ShowMenu();
}

// The maintenance check comes before any change, so a blocked start leaves the running match as it
// was. For a quick match the fallback opponent is kept; otherwise it is wiped, so that its name,
// rating and match id do not leak into the new match.
bool MatchStarter::TryPrepare(bool quickMatchBot) {
    if (links_.player.BlockGameplayIfMaintenance())
        return false;
    if (!quickMatchBot)
        state_.fallback = {};
    state_.fallback.quickMatchBotActive = quickMatchBot;
    state_.options.SaveOptions(preferences_);
    ClearMatchState();
    return true;
}

// Leaves the model, the options, and the online and fallback data to the callers, which treat them
// differently. Anything set for a new match must therefore be set after this call.
void MatchStarter::ClearMatchState() {
    state_.chapterOneMission.Stop();
    state_.genericMission.Stop();
    state_.activeCustomMap.reset();
    state_.activeStoryMission.reset();
    state_.missionResultCommunication.clear();
    state_.pendingOfficerStatus.clear();
    state_.statistics = {};
    state_.aiMoveAt.reset();
    state_.airStrikeImpact.reset();
    turns_.ResetInteraction();
    links_.sounds.ResetCommandVoiceMemory();
    if (links_.duel)
        links_.duel->ClearArena();
}

// The board is shown before the save, because SaveActiveMatch writes only while the board is on
// the screen. The status is set first so that both the board and the save have it.
void MatchStarter::Begin(BoardView view, std::string status) {
    state_.status = std::move(status);
    links_.stage.ShowNewBoard(view);
    autosave_.SaveActiveMatch();
}

} // namespace zentara::match
