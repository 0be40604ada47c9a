#pragma once

#include "rules/MatchAction.h"

#include <string>

// What a match needs of the rest of the game.
namespace zentara::match {

/// Where a board first looks.
enum class BoardView { Skirmish, ChapterOne };

/// The screens on which the match is played.
class MatchStage {
public:
    virtual ~MatchStage() = default;

    virtual bool IsBoardShown() const = 0;
    virtual void ShowBoard() = 0;

    /// For a match that starts: also closes the dialogs over the board and resets its view.
    virtual void ShowNewBoard(BoardView view) = 0;
    virtual void ShowVictoryScreen() = 0;
    virtual void ShowMenu() = 0;

    /// Forgets a press or drag on the board, so that its release does nothing.
    virtual void ReleaseBoardPointer() = 0;
};

class MatchSounds {
public:
    virtual ~MatchSounds() = default;

    virtual void PlayShot(rules::UnitType shooter) = 0;
    virtual void PlayExplosion(rules::UnitType destroyed) = 0;
    virtual void PlayVictory() = 0;

    /// A unit keeps its voice until the memory is reset or `voicePeriod` changes.
    virtual void PlayMovementConfirmation(const rules::UnitState& unit, int voicePeriod) = 0;
    virtual void ResetCommandVoiceMemory() = 0;
};

/// Who is playing, and whether they may.
class MatchPlayer {
public:
    virtual ~MatchPlayer() = default;

    /// Empty before the sign-in, and then nothing is saved.
    virtual std::string PlayerId() const = 0;
    virtual std::string CurrentPlayerDisplayName() const = 0;

    /// True, after showing the notice, while maintenance forbids starting a match.
    virtual bool BlockGameplayIfMaintenance() = 0;
};

/// Knows the characters that mission texts name by tokens.
class StoryNames {
public:
    virtual ~StoryNames() = default;

    virtual std::string ResolveCreatorStoryReferences(std::string_view text) const = 0;
};

/// Fights an attack out in real time. The duel's end writes its outcome to the board and finishes the turn.
class DuelLink {
public:
    virtual ~DuelLink() = default;

    /// With seed 0 the running random source builds the field.
    virtual void StartArena(rules::GridPos from, rules::GridPos to, int seed) = 0;

    /// Forgets a duel, because its match is left or replaced.
    virtual void ClearArena() = 0;
};

/// The session of an online match, and the ranking of results.
class OnlineLink {
public:
    virtual ~OnlineLink() = default;

    virtual bool IsHost() const = 0;
    virtual bool IsClientOnly() const = 0;
    virtual bool HasMatchStarted() const = 0;

    /// The guest sends its action to the host, and gets a pending result or a rejection.
    virtual rules::MatchActionResult SubmitAction(const rules::MatchAction& action) = 0;

    /// The host sends the result and the whole state to the guest, and stamps the result with the hash.
    virtual void PublishAuthoritativeResult(rules::MatchActionResult& result) = 0;

    // These three return at once and go on by themselves.
    virtual void LeaveOnlineSession() = 0;
    virtual void ReportOnlineMatchResult(int winnerPlayerNumber) = 0;
    virtual void ReportFallbackMatchResult(bool playerWon) = 0;
};

/// The first three are always there. The others are built on the match, so they are set after it exists; without them
/// tokens stay as written, attacks are settled on the board, and there is no online play.
struct MatchLinks {
    MatchStage& stage;
    MatchSounds& sounds;
    MatchPlayer& player;
    StoryNames* storyNames = nullptr;
    DuelLink* duel = nullptr;
    OnlineLink* online = nullptr;
};

} // namespace zentara::match
