/*
 * Moves a running match between the shared state and one stored record for the current player.
 * Capture flattens the state into that record for a save; a load checks the record first and then
 * fills the model, missions, options, statistics and a pending retreat from it. Saves come from
 * direct calls or from SaveIfDue, whose due time moves on with each save attempt and each
 * successful load. The time of the computer's next move is not in the record, so whoever loads a
 * match has to schedule that move again.
 */
#include "match/MatchAutosave.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Math.h"
#include "core/Text.h"
#include "match/MatchLinks.h"
#include "match/MatchState.h"
#include "missions/MissionLibrary.h"
#include "rules/OfficerCatalog.h"

#include <algorithm>

namespace zentara::match {

using namespace rules;
using missions::ActiveMatchData;

namespace {

// Counters from a save are held at zero or above: a stored -3 becomes 0, while 4 stays 4.
SideStatistics NotNegative(int shots, int hits, int losses) {
    return {std::max(0, shots), std::max(0, hits), std::max(0, losses)};
}

} // namespace

MatchAutosave::MatchAutosave(MatchState& state, const MatchLinks& links, const core::Clock& clock,
                             missions::MissionLibraryStorage& library, const core::Path& dataFolder,
                             core::FileWriter* files)
    : state_(state), links_(links), clock_(clock), library_(library), storage_(dataFolder, files) {}

void MatchAutosave::SaveActiveMatch() {
    // The due time moves even when the conditions below forbid writing, so SaveIfDue tests them
    // again after the interval and not on each call. An attempt at second 100 makes the next one
    // due at 105.
    nextActiveMatchAutosaveAt_ = clock_.UnscaledTime() + IntervalSeconds;
    const std::string playerId = links_.player.PlayerId();
    if (!state_.online.onlineMatch && links_.stage.IsBoardShown() && !state_.model.GameOver() &&
        !core::IsBlank(playerId))
        storage_.Save(playerId, Capture());
}

// The due time starts at 0, so the first call already attempts a save.
void MatchAutosave::SaveIfDue() {
    if (clock_.UnscaledTime() >= nextActiveMatchAutosaveAt_)
        SaveActiveMatch();
}

void MatchAutosave::Clear() {
    storage_.Clear(links_.player.PlayerId());
}

bool MatchAutosave::TryLoadIntoState() {
    const auto saved = storage_.TryLoad(links_.player.PlayerId());
    if (!saved)
        return false;
    // The model is overwritten only once the record is known to be a match against the computer. A
    // record that fails either test is deleted, so the next load does not try it again.
    if (!saved->VersusComputer || !state_.model.RestoreState(*saved->Model)) {
        Clear();
        return false;
    }

    // Missions come before options, because RestoreOptions asks whether a mission or a custom map
    // is active.
    RestoreMissions(*saved);
    RestoreOptions(*saved);
    state_.statistics = {NotNegative(saved->ShotsP1, saved->HitsP1, saved->LossesP1),
                         NotNegative(saved->ShotsP2, saved->HitsP2, saved->LossesP2)};
    state_.status = core::IsBlank(saved->Status) ? T("Partie wiederhergestellt.", "Match restored.") : saved->Status;
    // Emptied before RestoreTaliaRetreat, which may put its target into the fresh interaction.
    state_.interaction = {};
    RestoreTaliaRetreat(*saved);
    nextActiveMatchAutosaveAt_ = clock_.UnscaledTime() + IntervalSeconds;
    return true;
}

// The story mission goes in by its id alone and the status as finished text, not as a language
// pair. The retreat square is copied whatever the target kind is; it counts only when
// AwaitingTaliaRetreat is set.
ActiveMatchData MatchAutosave::Capture() {
    const TargetMode& target = state_.interaction.target;
    const MatchStatistics& statistics = state_.statistics;
    return {.Model = state_.model.CaptureState(),
            .ChapterOne = state_.chapterOneMission.CaptureState(),
            .GenericMission = state_.genericMission.CaptureState(),
            .ActiveCustomMap = state_.activeCustomMap,
            .ActiveStoryMissionId = state_.activeStoryMission ? state_.activeStoryMission->Id : "",
            .VersusComputer = state_.options.versusComputer,
            .QuickMatchBotActive = state_.fallback.quickMatchBotActive,
            .QuickMatchBotOpponentName = state_.fallback.quickMatchBotOpponentName,
            .QuickMatchBotRating = state_.fallback.quickMatchBotRating,
            .RankedFallbackMatchId = state_.fallback.rankedFallbackMatchId,
            .ArenaOn = state_.options.arenaOn,
            .ArenaSpeed = state_.options.arenaSpeed,
            .RandomMap = state_.options.randomMap,
            .AiDifficulty = static_cast<int>(state_.options.aiDifficulty),
            .ShotsP1 = statistics.p1.shots,
            .ShotsP2 = statistics.p2.shots,
            .HitsP1 = statistics.p1.hits,
            .HitsP2 = statistics.p2.hits,
            .LossesP1 = statistics.p1.losses,
            .LossesP2 = statistics.p2.losses,
            .AwaitingTaliaRetreat = target.kind == TargetKind::TaliaRetreat,
            .TaliaRetreatRow = target.origin.Row,
            .TaliaRetreatColumn = target.origin.Col,
            .Status = state_.status.Text()};
}

void MatchAutosave::RestoreMissions(const ActiveMatchData& saved) {
    state_.chapterOneMission.RestoreState(saved.ChapterOne);
    // The objectives are set up on the restored model first, and the mission then synchronizes
    // with them, in the same order as when this mission starts.
    if (state_.chapterOneMission.Active()) {
        missions::ChapterOneMap::ConfigureChapterOneObjectives(state_.model);
        state_.chapterOneMission.SynchronizeConfiguredState(state_.model);
    }

    state_.activeCustomMap = saved.ActiveCustomMap;
    state_.activeStoryMission.reset();
    // Only the id was saved, so the mission itself comes from the library. If the library finds
    // none, the match goes on without a story mission and the generic mission is stopped below.
    if (!core::IsBlank(saved.ActiveStoryMissionId))
        state_.activeStoryMission = library_.TryResolveSystemMission(saved.ActiveStoryMissionId);

    // Chapter one can have an active story mission too, but it is tracked by its own object, so
    // the generic mission must not run beside it.
    if (state_.activeStoryMission && !state_.chapterOneMission.Active())
        state_.genericMission.Restore(*state_.activeStoryMission, state_.model, saved.GenericMission);
    else
        state_.genericMission.Stop();
}

void MatchAutosave::RestoreOptions(const ActiveMatchData& saved) {
    state_.fallback = {saved.QuickMatchBotActive, saved.QuickMatchBotOpponentName,
                       std::max<int64_t>(0, saved.QuickMatchBotRating), saved.RankedFallbackMatchId};
    MatchOptions& options = state_.options;
    options.versusComputer = saved.VersusComputer;
    options.arenaOn = saved.ArenaOn;
    options.randomMap = saved.RandomMap;
    // A stored speed of 9 becomes 3, and 0 becomes 1.
    options.arenaSpeed =
        core::Clamp(saved.ArenaSpeed, MatchOptions::SlowestArenaSpeed, MatchOptions::FastestArenaSpeed);
    options.aiDifficulty = ToDifficulty(saved.AiDifficulty);
    // This only ever switches drops on, for a plain skirmish without duels, as StartMatch does. In
    // the other cases the restored model is left as it is.
    if (!options.arenaOn && !state_.IsMission() && !state_.activeCustomMap)
        state_.model.SetTacticalDropsEnabled(true);
}

void MatchAutosave::RestoreTaliaRetreat(const ActiveMatchData& saved) {
    const GridPos origin{saved.TaliaRetreatRow, saved.TaliaRetreatColumn};
    // The record holds only the square, so the unit is looked up again on the restored board. If
    // Talia does not stand there, the flag is ignored and the interaction stays empty.
    const UnitPtr& unit = state_.model.UnitAt(origin);
    if (saved.AwaitingTaliaRetreat && IsOfficer(unit, OfficerCatalog::TaliaRourke))
        state_.interaction.target = {TargetKind::TaliaRetreat, unit, origin};
}

} // namespace zentara::match
