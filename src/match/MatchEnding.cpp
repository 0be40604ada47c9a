/*
 * Turns the result text of the rules into everything that follows a finished match. ShowVictory
 * runs the whole chain; CompleteChapterOneMission first writes its mission's result into the model
 * and then joins that chain. The winner is found by searching the model's German text, so that
 * text must not be translated in place: the local record, the story progress and the ranked report
 * depend on it.
 */
#include "match/MatchEnding.h"

#include "core/Localization.h"
#include "core/Math.h"
#include "core/Preferences.h"
#include "core/Text.h"
#include "match/MatchAutosave.h"
#include "match/MatchLinks.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "missions/StoryProgress.h"

namespace zentara::match {
namespace {

// The record is stored under these names, so a changed key would no longer find the old count.
constexpr std::string_view WinsKey = "Zentaris.Wins";
constexpr std::string_view LossesKey = "Zentaris.Losses";

/// The rules write their result in German; the first phrase found in it gives the English text.
constexpr Bilingual ResultPhrases[] = {
    {"beide HQ", "Draw – both HQs were destroyed."},
    {"Spieler 1 gewinnt", "Player 1 wins!"},
    {"Spieler 2 gewinnt", "Player 2 wins!"},
    {"keine legalen Züge", "Draw – no legal moves remain."},
};

} // namespace

void MatchEnding::ShowVictory() {
    autosave_.Clear();
    // Comes before the status is built, because it fills the communication that
    // ResultWithCommunication appends.
    SettleStoryMission();
    state_.status = ResultWithCommunication();
    links_.sounds.PlayVictory();
    // Counted before the screen opens, so Record() already includes this match.
    RecordLocalResult();
    links_.stage.ShowVictoryScreen();
    ReportRankedResult();
}

void MatchEnding::CompleteChapterOneMission() {
    state_.model.EndMission(state_.chapterOneMission.Result());
    if (state_.chapterOneMission.State().Success) {
        const auto& mission = state_.activeStoryMission;
        // When the library had no entry for the mission, the success is recorded as chapter 1,
        // mission 1.
        missions::StoryProgress(preferences_)
            .RecordStoryMissionCompleted(mission ? mission->Chapter : 1, mission ? mission->Mission : 1);
    }
    ShowVictory();
}

// Each call adds one, so a finished match should pass here once. Draws and the chapter one mission
// leave the record alone, and a count at its upper limit stays there.
void MatchEnding::RecordLocalResult() {
    if (state_.chapterOneMission.Active() || GetWinningPlayerNumber() == 0)
        return;
    const std::string_view key = LocalPlayerWonMatch() ? WinsKey : LossesKey;
    preferences_.SetInt(key, core::SaturatingAdd(preferences_.GetInt(key), 1));
    preferences_.Save();
}

// A loss of player 1 counts as a win for player 2. A text with none of these phrases, even an
// empty one, gives 0.
int MatchEnding::GetWinningPlayerNumber() const {
    const std::string& result = state_.model.Result();
    if (core::Contains(result, "Spieler 1 gewinnt"))
        return 1;
    return core::Contains(result, "Spieler 2 gewinnt") || core::Contains(result, "Spieler 1 verliert") ? 2 : 0;
}

bool MatchEnding::LocalPlayerWonMatch() const {
    return GetWinningPlayerNumber() == rules::PlayerNumber(state_.LocalPlayer());
}

bool MatchEnding::IsArenaRankingResult() const {
    return state_.options.arenaOn && (state_.online.onlineMatch || state_.fallback.quickMatchBotActive);
}

// German shows the whole text of the rules, English only the fixed sentence of the first phrase
// that fits. A text without a known phrase comes back unchanged in either language.
std::string MatchEnding::LocalizedResult() const {
    const std::string& result = state_.model.Result();
    for (const Bilingual& phrase : ResultPhrases) {
        if (core::Contains(result, phrase.german))
            return T(result, phrase.english);
    }
    return result;
}

std::string MatchEnding::ResultWithCommunication() const {
    const std::string& communication = state_.missionResultCommunication;
    return core::IsBlank(communication) ? LocalizedResult() : LocalizedResult() + "\n" + communication;
}

LocalRecord MatchEnding::Record() const {
    return {preferences_.GetInt(WinsKey), preferences_.GetInt(LossesKey)};
}

void MatchEnding::SettleStoryMission() {
    if (!state_.genericMission.Active())
        return;
    const auto& mission = state_.activeStoryMission;
    // Only a win of player 1 completes a story mission. A true value also implies that the mission
    // exists, which the last step relies on.
    const bool won = mission && GetWinningPlayerNumber() == 1;
    state_.genericMission.ResolveOutcome(state_.model, won);
    state_.missionResultCommunication = ConsumeGenericMissionNotices(state_, links_.storyNames);
    if (won)
        missions::StoryProgress(preferences_).RecordStoryMissionCompleted(mission->Chapter, mission->Mission);
}

// An online match reports the player number, with 0 for a draw. A fallback match reports only
// whether player 1 won, so a draw goes out as false.
void MatchEnding::ReportRankedResult() {
    if (!links_.online)
        return;
    if (state_.online.onlineMatch)
        links_.online->ReportOnlineMatchResult(GetWinningPlayerNumber());
    else if (!core::IsBlank(state_.fallback.rankedFallbackMatchId))
        links_.online->ReportFallbackMatchResult(GetWinningPlayerNumber() == 1);
}

} // namespace zentara::match
