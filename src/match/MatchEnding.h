#pragma once

#include <string>

namespace zentara::core {
class Preferences;
}

namespace zentara::match {

class MatchAutosave;
struct MatchLinks;
struct MatchState;

/// The player's wins and losses on this device.
struct LocalRecord {
    int wins = 0;
    int losses = 0;
};

/// Closes a finished match: story progress, local record, victory screen and ranked report.
class MatchEnding {
public:
    MatchEnding(MatchState& state, const MatchLinks& links, MatchAutosave& autosave, core::Preferences& preferences)
        : state_(state), links_(links), autosave_(autosave), preferences_(preferences) {}

    void ShowVictory();
    void CompleteChapterOneMission();

    /// Counts the finished match for or against the local player. ShowVictory does this; an online guest, who only
    /// learns of the end from the host, calls it alone.
    void RecordLocalResult();

    /// 1 or 2, read from the rules' German result; 0 for a draw.
    int GetWinningPlayerNumber() const;
    bool LocalPlayerWonMatch() const;

    /// A match with duels against an online or fallback opponent, whose victory screen leads to the rankings.
    bool IsArenaRankingResult() const;

    std::string LocalizedResult() const;

    /// The result, and below it the mission's last words.
    std::string ResultWithCommunication() const;
    LocalRecord Record() const;

private:
    void SettleStoryMission();
    void ReportRankedResult();

    MatchState& state_;
    const MatchLinks& links_;
    MatchAutosave& autosave_;
    core::Preferences& preferences_;
};

} // namespace zentara::match
