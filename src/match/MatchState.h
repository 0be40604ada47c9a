#pragma once

#include "core/LocalizedFailure.h"
#include "match/BoardInteraction.h"
#include "match/MatchOptions.h"
#include "missions/ChapterOneMission.h"
#include "missions/GenericMissionRuntime.h"
#include "rules/ZentarisModel.h"

namespace zentara::match {

/// The board's status line, kept in both languages so that it is drawn in the one on show. Words that came finished,
/// such as a mission's or a server's, are the same in both.
struct StatusLine : core::TextPair {
    StatusLine() = default;
    StatusLine(core::TextPair text) : core::TextPair(std::move(text)) {}
    StatusLine(core::Bilingual text) : core::TextPair(text) {}
    StatusLine(std::string words) : core::TextPair(Untranslated(std::move(words))) {}
    StatusLine(const char* words) : StatusLine(std::string(words)) {}

    bool empty() const { return german.empty() && english.empty(); }
    /// Adds the same words to both, or each language's own.
    StatusLine& operator+=(const core::TextPair& more) {
        german += more.german;
        english += more.english;
        return *this;
    }
};

struct SideStatistics {
    int shots = 0;
    int hits = 0;
    int losses = 0;
};

/// What the victory screen counts.
struct MatchStatistics {
    SideStatistics p1;
    SideStatistics p2;

    SideStatistics& Of(rules::Player side) { return side == rules::Player::P1 ? p1 : p2; }

    /// On the board every shot is a hit.
    void RecordDirectHit(rules::Player side);
    void RecordLoss(rules::Player side);
};

/// The seats of an online match.
struct OnlineSeats {
    bool onlineMatch = false;
    rules::Player onlineLocalPlayer = rules::Player::P1;
    std::string onlinePlayerOneName;
    std::string onlinePlayerTwoName;

    /// The opponent gave up: a notice shows until this unscaled time, and then the match is left.
    std::optional<double> onlineForfeitVictoryUntil;
};

/// The rated computer player who stands in for an online opponent.
struct FallbackOpponent {
    bool quickMatchBotActive = false;
    std::string quickMatchBotOpponentName;
    int64_t quickMatchBotRating = 0;
    std::string rankedFallbackMatchId;
};

/// The last air strike that a player called, for its flash.
struct AirStrikeImpact {
    rules::GridPos cell;
    double until = 0; ///< Game time.
};

/// Everything about the running match. It outlives each match; a start or a restore fills it anew.
struct MatchState {
    rules::ZentarisModel model;
    MatchOptions options;
    MatchStatistics statistics;
    BoardInteraction interaction;
    OnlineSeats online;
    FallbackOpponent fallback;

    // At most one of the two runtimes is active.
    missions::ChapterOneMission chapterOneMission;
    missions::GenericMissionRuntime genericMission;
    std::optional<missions::CustomMapDefinition> activeCustomMap;
    std::optional<missions::MissionDefinition> activeStoryMission;

    StatusLine status;
    /// Texts keep the language in which they were made.
    std::string pendingOfficerStatus; ///< News of one action, which become the status when its turn ends.
    std::string missionResultCommunication;

    std::optional<double> aiMoveAt; ///< Game time of the computer's next action.
    std::optional<AirStrikeImpact> airStrikeImpact;

    bool IsMission() const { return chapterOneMission.Active() || activeStoryMission; }
    bool IsComputersTurn() const { return options.versusComputer && model.Turn() == rules::Player::P2; }

    /// P2 on an online guest, else P1.
    rules::Player LocalPlayer() const { return online.onlineMatch ? online.onlineLocalPlayer : rules::Player::P1; }

    /// An Alliance unit stands on the cell and waits for its rescue.
    bool IsTrapped(rules::GridPos cell) const;

    /// Whether a unit of the side that is not trapped can do something that ends the turn.
    bool CanAnyUnitAct(rules::Player side) const;

    /// The cell that the info card shows: the selected one, else the inspected one.
    std::optional<rules::GridPos> TryGetBoardDetail() const;

    /// From 0 to 1: by the fallback opponent's rating, else by the difficulty.
    float CurrentBotSkill() const;

    void AppendPendingOfficerStatus(std::string_view message);

    /// Appends the officer's parting words; nothing for any other unit.
    void QueueOfficerRetreatStatus(const rules::UnitPtr& unit);
};

} // namespace zentara::match
